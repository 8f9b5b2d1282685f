#pragma once

#include "data/rows/ToolboxQuestRows.h"
#include "framework/views/GameView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "home/progression/quests/QuestListItemContainerView.h"
#include "platform/core/RectTransform.h"

#include <memory>
#include <vector>

namespace vexa::game::home::progression
{

// What the quest list's builder hands over.
struct QuestListViewParts
{
    ViewPart<vexa::platform::RectTransform> Content;
    ViewPart<QuestListItemContainerView> RowTemplate;
};

// The quest rows, top-down, one per slot; a slot not yet shown is appended, none is removed or moved.
class QuestListView : public ViewWithParts<GameView, QuestListViewParts>
{
public:
    static constexpr float GapY = 12.0f;

    struct Layout
    {
        std::vector<float> Positions;
        float ContentHeight = 0.0f;
    };
    // Where rows of these heights go, and the content's height.
    static Layout Place(const std::vector<float>& heights);

    using ViewWithParts::ViewWithParts;

    void SetData(const std::vector<std::shared_ptr<QuestSlotEntity>>& slots);
    float AddItem(const std::shared_ptr<QuestSlotEntity>& slot, float y);
    void UpdateView(const std::shared_ptr<QuestSlotEntity>& slot);

    std::vector<QuestListItemContainerView*> Items() const;

private:
    std::vector<vexa::platform::Handle<QuestListItemContainerView>> _items;
};

}  // namespace vexa::game::home::progression
