/*
 * Sends the timer check without parameters whenever CheckChallengeTimerSignal fires, and leaves
 * the answer to RemoteCommand, since the class adds no handling of its own.
 */
#include "home/progression/challenges/CheckChallengeTimerCommand.h"

#include "data/api/ApiCalls.h"
#include "home/shell/HomeSignals.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::progression
{

void CheckChallengeTimerCommand::Execute() { Call(ApiCalls::CheckChallengeTimer); }

}  // namespace vexa::game::home::progression

VEXA_IOC_DECLARE("VEXA.Game.Home.Config")
{
    using namespace vexa::game::home;
    declare.Fires<shell::CheckChallengeTimerSignal, progression::CheckChallengeTimerCommand>();
}
