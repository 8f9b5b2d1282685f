/*
 * Finds the won card in a collect answer and opens the overlay with it, doing nothing without a
 * card or an overlay manager.
 */
#include "home/progression/quests/RewardCardOverlayRequest.h"

#include "framework/Scenes.h"
#include "home/progression/quests/QuestRules.h"

#include <memory>

namespace vexa::game::home::progression
{

void RewardCardOverlayRequest::Show(const EntityList& answer, LoadModalVo* modal,
                                    vexa::platform::GameObject* contextView, IOverlayManager* overlays)
{
    std::shared_ptr<ResultRewardCardEntity> card = QuestRules::FirstRewardCardRow(answer);
    if (card == nullptr || overlays == nullptr) return;
    // A modal with a non-zero SceneId picks the scene; a null modal or an id of 0 falls back to
    // RewardCardOverlay.
    const std::int32_t scene =
        modal != nullptr && modal->SceneId != 0 ? modal->SceneId : Scenes::RewardCardOverlay;
    if (modal != nullptr) modal->Data = card;
    overlays->Show(scene, contextView, true, EntityPtr(card), nullptr);
}

}  // namespace vexa::game::home::progression
