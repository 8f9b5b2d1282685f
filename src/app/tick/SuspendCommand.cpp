/*
 * Sends the suspend call when SuspendSignal fires, with input blocking switched off before the
 * call goes out.
 */
#include "app/tick/SuspendCommand.h"

#include "data/api/ApiCalls.h"
#include "platform/ioc/DeclarationRegistry.h"

namespace vexa::game::tick
{

void SuspendCommand::Execute()
{
    BlockInput = false;
    Call(ApiCalls::Suspend);
}

VEXA_IOC_DECLARE("VEXA.Game.Main.Config") { declare.Fires<SuspendSignal, SuspendCommand>(); }

}  // namespace vexa::game::tick
