/*
 * Sends the id of one reward slot to the server and passes the answer on to the reward card
 * overlay. The id arrives with the signal that fires the command.
 */
#include "home/progression/challenges/CollectChallengeRewardCommand.h"

#include "data/api/ApiCalls.h"
#include "data/api/EntityParamKeys.h"
#include "home/progression/quests/RewardCardOverlayRequest.h"
#include "home/shell/HomeSignals.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

#include <string>

namespace vexa::game::home::progression
{

void CollectChallengeRewardCommand::Execute()
{
    CallParameters parameters = CallParameters::object();
    parameters[std::string(EntityParamKeys::ChallengeRewardSlotId)] = *ChallengeRewardSlotId;
    Call(ApiCalls::CollectChallengeReward, parameters);
}

void CollectChallengeRewardCommand::OnCompleted(const EntityList& entities)
{
    // The overlay request gets the answer's rows first; the base class then finishes the command
    // as it does for other calls.
    RewardCardOverlayRequest::Show(entities, ModalVo.Get(), ContextView.Get(), OverlayManager.Get());
    RemoteCommand::OnCompleted(entities);
}

}  // namespace vexa::game::home::progression

VEXA_IOC_DECLARE("VEXA.Game.Home.Config")
{
    using namespace vexa::game::home;
    declare.Fires<shell::CollectChallengeRewardSignal, progression::CollectChallengeRewardCommand>();
}
