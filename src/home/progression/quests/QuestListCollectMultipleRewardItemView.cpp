/*
 * Rebuilds a strip of reward tiles from a quest slot: old tiles are destroyed, the usable
 * sub-quests gathered and capped, and one tile per sub-quest is made, placed and initialised.
 * InitSubQuestItem is the step a subclass replaces, which is how the login-bonus strip adds its
 * day numbers.
 */
#include "home/progression/quests/QuestListCollectMultipleRewardItemView.h"

#include "framework/NLog.h"
#include "home/progression/quests/QuestRules.h"
#include "home/progression/quests/SubQuestRewardItemView.h"

#include <algorithm>
#include <string>

namespace vexa::game::home::progression
{

// Null for an index past the end, and also when the handle no longer leads to a live tile.
vexa::platform::GameObject* QuestListCollectMultipleRewardItemView::Tile(std::size_t index) const
{
    return index < _rewardItems.size() ? _rewardItems[index].Get() : nullptr;
}

void QuestListCollectMultipleRewardItemView::SetData(const std::shared_ptr<QuestSlotEntity>& slot)
{
    using vexa::platform::GameObject;
    const QuestListCollectMultipleRewardItemViewParts& parts = Parts();
    // Clearing comes before the null check, so a null slot leaves an empty strip and a repeated
    // call does not add to the old tiles.
    for (auto& tile : _rewardItems)
        if (GameObject* live = tile.Get()) GameObject::DestroyImmediate(live);
    _rewardItems.clear();
    if (slot == nullptr) return;
    std::vector<std::shared_ptr<SubQuestEntity>> subQuests;
    // Null rows are dropped before the cap, so they take up no tile and leave no gap.
    for (const auto& subQuest : slot->v_sub_quests)
        if (subQuest != nullptr) subQuests.push_back(subQuest);
    if (subQuests.size() > QuestRules::MaxSubQuestTiles)
    {
        NLog::LogWarningFormat("Quest slot {0} has {1} sub-quests: the first {2} are shown", slot->id,
                               subQuests.size(), QuestRules::MaxSubQuestTiles);
        subQuests.resize(QuestRules::MaxSubQuestTiles);
    }
    vexa::platform::RectTransform& container = *parts.ContentContainer;
    const auto* tileRect = parts.TileTemplate->GetComponent<vexa::platform::RectTransform>();
    const float tileWidth = tileRect != nullptr ? tileRect->Width() : 0.0f;
    const float tileHeight = tileRect != nullptr ? tileRect->Height() : 0.0f;
    // Uses the count after the cap, because the loop reads positions with the same index as
    // subQuests.
    const std::vector<float> positions =
        QuestRules::StripPositions(container.Width(), tileWidth, subQuests.size());
    for (std::size_t index = 0; index < subQuests.size(); ++index)
    {
        GameObject* tile = GameObject::Instantiate(*parts.TileTemplate, &container.GetGameObject());
        tile->SetName(parts.TileTemplate->Name() + std::to_string(index));
        _rewardItems.emplace_back(tile);
        tile->SetActive(false);
        tile->SetActive(true);
        // The y is half the spare height, negated: a container 100 high with tiles 60 high gives
        // -20.
        if (auto* rect = tile->GetComponent<vexa::platform::RectTransform>())
            rect->SetAnchoredPosition({positions[index], -(container.Height() - tileHeight) / 2.0f});
        InitSubQuestItem(*tile, index, subQuests);
    }
}

void QuestListCollectMultipleRewardItemView::InitSubQuestItem(
    vexa::platform::GameObject& tile, std::size_t index,
    const std::vector<std::shared_ptr<SubQuestEntity>>& subQuests)
{
    if (auto* item = tile.GetComponent<SubQuestRewardItemView>()) item->Init(subQuests[index]);
}

void QuestListCollectLoginBonusItemView::InitSubQuestItem(
    vexa::platform::GameObject& tile, std::size_t index,
    const std::vector<std::shared_ptr<SubQuestEntity>>& subQuests)
{
    // Days count from 1, so index 0 is day 1. A tile without the login-bonus view is filled as an
    // ordinary sub-quest tile.
    if (auto* item = tile.GetComponent<QuestRewardLoginBonusItemView>())
        item->Init(static_cast<int>(index) + 1, subQuests[index]);
    else
        QuestListCollectMultipleRewardItemView::InitSubQuestItem(tile, index, subQuests);
}

}  // namespace vexa::game::home::progression
