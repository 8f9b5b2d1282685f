/*
 * Passes the ready-for-rematch signal on to the server as a remote call, with no handling of the
 * reply here; the binding is cross-context, so the signal works from other contexts too.
 */
#include "race/logic/commands/ReadyForRematchCommand.h"

#include "data/api/ApiCalls.h"
#include "data/MainSignals.h"
#include "platform/ioc/CommandOptions.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::race::logic
{

void ReadyForRematchCommand::Execute() { Call(ApiCalls::ReadyForRematch); }

}  // namespace vexa::game::race::logic

VEXA_IOC_DECLARE("VEXA.Game.Main.Race")
{
    using namespace vexa::game::race::logic;
    declare.Fires<vexa::game::ReadyForRematchSignal, ReadyForRematchCommand>(
        vexa::platform::CommandOptions::CrossContext);
}
