#pragma once

#include "data/rows/ToolboxQuestRows.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "home/progression/quests/QuestListItemView.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace vexa::game::home::progression
{

// What a multiple-reward quest item's builder hands over: the strip and its tile template.
struct QuestListCollectMultipleRewardItemViewParts
{
    ViewPart<vexa::platform::RectTransform> ContentContainer;
    ViewPart<vexa::platform::GameObject> TileTemplate;
};

// A quest of several sub-quests: a strip of tiles, spread with equal gaps, one per sub-quest (at most
// QuestRules::MaxSubQuestTiles).
class QuestListCollectMultipleRewardItemView
    : public ViewWithParts<QuestListItemView, QuestListCollectMultipleRewardItemViewParts>
{
public:
    using ViewWithParts::ViewWithParts;

    void SetData(const std::shared_ptr<QuestSlotEntity>& slot);
    std::size_t TileCount() const { return _rewardItems.size(); }
    vexa::platform::GameObject* Tile(std::size_t index) const;

protected:
    virtual void InitSubQuestItem(vexa::platform::GameObject& tile, std::size_t index,
                                  const std::vector<std::shared_ptr<SubQuestEntity>>& subQuests);

private:
    std::vector<vexa::platform::Handle<vexa::platform::GameObject>> _rewardItems;
};

// The login-bonus strip: each tile is labelled with its day.
class QuestListCollectLoginBonusItemView : public QuestListCollectMultipleRewardItemView
{
public:
    using QuestListCollectMultipleRewardItemView::QuestListCollectMultipleRewardItemView;

protected:
    void InitSubQuestItem(vexa::platform::GameObject& tile, std::size_t index,
                          const std::vector<std::shared_ptr<SubQuestEntity>>& subQuests) override;
};

}  // namespace vexa::game::home::progression
