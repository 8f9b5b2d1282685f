/*
 * Sends one call without parameters when the PvE signal fires; the waiting overlay is left alone
 * here, its buttons having been locked by its mediator.
 */
#include "home/shell/matchmaking/StartPveMatchmakingCommand.h"

#include "data/api/ApiCalls.h"
#include "home/shell/HomeSignals.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::shell
{

void StartPveMatchmakingCommand::Execute() { Call(ApiCalls::StartPveMatchmaking); }

}  // namespace vexa::game::home::shell

VEXA_IOC_DECLARE("VEXA.Game.Home.Config")
{
    using namespace vexa::game::home::shell;
    declare.Fires<StartPveMatchmakingSignal, StartPveMatchmakingCommand>();
}
