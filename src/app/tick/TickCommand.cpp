/*
 * Sends one tick call per TickSignal, blocking input only if the signal's payload asks for it.
 */
#include "app/tick/TickCommand.h"

#include "data/api/ApiCalls.h"
#include "platform/ioc/DeclarationRegistry.h"

namespace vexa::game::tick
{

void TickCommand::Execute()
{
    // Set on every run, since a pooled command may be reused.
    BlockInput = *MakeExclusive;
    Call(ApiCalls::Tick);
}

VEXA_IOC_DECLARE("VEXA.Game.Main.Config")
{
    using vexa::platform::CommandOptions;
    declare.Fires<TickSignal, TickCommand>(CommandOptions::Pooled | CommandOptions::CrossContext);
}

}  // namespace vexa::game::tick
