/*
 * Passes a completed answer to the reward card overlay first and then lets RemoteCommand finish
 * the command with the same entities.
 */
#include "home/progression/quests/QuestRewardCommand.h"

#include "home/progression/quests/RewardCardOverlayRequest.h"

namespace vexa::game::home::progression
{

void QuestRewardCommand::OnCompleted(const EntityList& entities)
{
    RewardCardOverlayRequest::Show(entities, ModalVo.Get(), ContextView.Get(), OverlayManager.Get());
    RemoteCommand::OnCompleted(entities);
}

}  // namespace vexa::game::home::progression
