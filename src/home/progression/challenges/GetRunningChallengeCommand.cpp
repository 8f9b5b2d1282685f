/*
 * Asks the server for the player's challenges, stores the run rows from the answer and announces
 * them.
 */
#include "home/progression/challenges/GetRunningChallengeCommand.h"

#include "data/api/ApiCalls.h"
#include "home/progression/challenges/ChallengeRules.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::progression
{

void GetRunningChallengeCommand::Execute() { Call(ApiCalls::GetChallenges); }

void GetRunningChallengeCommand::OnCompleted(const EntityList& entities)
{
    // Has to come before the signal: the dialog's mediator reads the run from the account model
    // when notified, and would otherwise find the old row or none.
    ChallengeRules::StoreRunRows(entities, AccountModel.Get());
    if (RunningChallengeUpdatedSignal) RunningChallengeUpdatedSignal->Dispatch();
    RemoteCommand::OnCompleted(entities);
}

}  // namespace vexa::game::home::progression

VEXA_IOC_DECLARE("VEXA.Game.Home.Config")
{
    using namespace vexa::game::home;
    declare.Fires<shell::GetRunningChallengeSignal, progression::GetRunningChallengeCommand>();
}
