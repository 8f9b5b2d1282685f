/*
 * Turns the rematch request signal into a remote call and leaves the reply to the base class; the
 * cross-context binding lets the signal be fired outside the Main context.
 */
#include "race/logic/commands/RequestRematchCommand.h"

#include "data/api/ApiCalls.h"
#include "data/MainSignals.h"
#include "platform/ioc/CommandOptions.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::race::logic
{

void RequestRematchCommand::Execute() { Call(ApiCalls::RequestRematch); }

}  // namespace vexa::game::race::logic

VEXA_IOC_DECLARE("VEXA.Game.Main.Race")
{
    using namespace vexa::game::race::logic;
    declare.Fires<vexa::game::RequestRematchSignal, RequestRematchCommand>(
        vexa::platform::CommandOptions::CrossContext);
}
