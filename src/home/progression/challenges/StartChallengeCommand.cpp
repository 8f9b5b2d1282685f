/*
 * Sends the chosen challenge slot's id in a remote call and, on completion, stores the returned
 * run rows before announcing the change. The declaration at the end makes StartChallengeSignal run
 * this command.
 */
#include "home/progression/challenges/StartChallengeCommand.h"

#include "data/api/ApiCalls.h"
#include "data/api/EntityParamKeys.h"
#include "home/progression/challenges/ChallengeRules.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

#include <string>

namespace vexa::game::home::progression
{

void StartChallengeCommand::Execute()
{
    CallParameters parameters = CallParameters::object();
    parameters[std::string(EntityParamKeys::ChallengeSlotId)] = *ChallengeSlotId;
    Call(ApiCalls::StartChallenge, parameters);
}

void StartChallengeCommand::OnCompleted(const EntityList& entities)
{
    // Rows are stored before the signal goes out, so a listener that reads the account model finds
    // the new run.
    ChallengeRules::StoreRunRows(entities, AccountModel.Get());
    if (RunningChallengeUpdatedSignal) RunningChallengeUpdatedSignal->Dispatch();
    RemoteCommand::OnCompleted(entities);
}

}  // namespace vexa::game::home::progression

VEXA_IOC_DECLARE("VEXA.Game.Home.Config")
{
    using namespace vexa::game::home;
    declare.Fires<shell::StartChallengeSignal, progression::StartChallengeCommand>();
}
