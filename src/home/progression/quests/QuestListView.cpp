/*
 * Stacks quest rows from the top down, with y starting at 0 and falling by each row's height plus
 * GapY. AddItem copies the template, places the copy and returns the y for the next row; SetData
 * and UpdateView chain those values and then size the content, which AddItem leaves to them. Rows
 * are held through handles, and Items passes over those whose row is gone.
 */
#include "home/progression/quests/QuestListView.h"

#include <string>

namespace vexa::game::home::progression
{
namespace
{
float HeightOf(const QuestListItemContainerView& row)
{
    const auto* rect = row.GetGameObject().GetComponent<vexa::platform::RectTransform>();
    // A row without a RectTransform counts as 0 high and takes up just the gap.
    return rect != nullptr ? rect->Height() : 0.0f;
}
}  // namespace

QuestListView::Layout QuestListView::Place(const std::vector<float>& heights)
{
    Layout layout;
    float y = 0.0f;
    for (float height : heights)
    {
        layout.Positions.push_back(y);
        y -= height + GapY;
    }
    // The gap below the last row is included: heights 100 and 80 give positions 0 and -112 and a
    // content height of 204.
    layout.ContentHeight = -y;
    return layout;
}

std::vector<QuestListItemContainerView*> QuestListView::Items() const
{
    std::vector<QuestListItemContainerView*> items;
    for (const auto& item : _items)
        if (auto* live = item.Get()) items.push_back(live);
    return items;
}

// Meant for an empty list: y starts at 0 and rows are added to _items without clearing it, so a
// second call would lay new rows over the old ones.
void QuestListView::SetData(const std::vector<std::shared_ptr<QuestSlotEntity>>& slots)
{
    float y = 0.0f;
    for (const auto& slot : slots) y = AddItem(slot, y);
    vexa::platform::RectTransform& content = *Parts().Content;
    content.SetSizeDelta({content.SizeDelta().x, -y});
}

float QuestListView::AddItem(const std::shared_ptr<QuestSlotEntity>& slot, float y)
{
    const QuestListViewParts& parts = Parts();
    vexa::platform::GameObject* copy = vexa::platform::GameObject::Instantiate(
        parts.RowTemplate->GetGameObject(), &parts.Content->GetGameObject());
    // Named by its slot, so that each row has a path of its own.
    copy->SetName(parts.RowTemplate->GetGameObject().Name() + std::to_string(slot != nullptr ? slot->id : 0));
    copy->SetActive(true);
    auto* row = copy->GetComponent<QuestListItemContainerView>();
    row->Init(slot);
    _items.emplace_back(row);
    if (auto* rect = copy->GetComponent<vexa::platform::RectTransform>())
        rect->SetAnchoredPosition({0.0f, y});
    // Measured after Init.
    return y - (HeightOf(*row) + GapY);
}

void QuestListView::UpdateView(const std::shared_ptr<QuestSlotEntity>& slot)
{
    if (slot == nullptr) return;
    float y = 0.0f;
    for (QuestListItemContainerView* row : Items())
    {
        // That row follows its own slot.
        if (row->Item != nullptr && row->Item->id == slot->id) return;
        y -= HeightOf(*row) + GapY;
    }
    y = AddItem(slot, y);
    vexa::platform::RectTransform& content = *Parts().Content;
    content.SetSizeDelta({content.SizeDelta().x, -y});
}

}  // namespace vexa::game::home::progression
