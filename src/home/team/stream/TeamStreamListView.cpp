/*
 * Keeps the rows of the team stream stacked in a scroll area by computing their positions itself.
 * Adding, inserting and removing each move the rows below and change the content's height by the
 * same amount, a row's height plus MessageGap, so positions and height stay in step. _streamItems
 * holds the rows from top to bottom, and when it grows past MaxItems the top row goes. Adding and
 * inserting also scroll to the bottom.
 */
#include "home/team/stream/TeamStreamListView.h"

#include "data/rows/TeamRows.h"

#include <algorithm>

namespace vexa::game::home::team
{
using UiRect = vexa::platform::RectTransform;

float TeamStreamListView::ContentHeight() const { return Parts().ContentRect->Height(); }

// Clamped at zero, so subtracting a removed row can't leave a negative height.
void TeamStreamListView::SetContentHeight(float height)
{
    Parts().ContentRect->SetSizeWithCurrentAnchors(UiRect::Axis::Vertical, std::max(height, 0.0f));
}

float TeamStreamListView::HeightOf(TeamStreamItemView& item)
{
    const UiRect* rect = item.RectTransform();
    return rect != nullptr ? rect->Height() : 0.0f;
}

// A positive dy moves the row up. x is set to 0 as well, which undoes a sideways offset.
void TeamStreamListView::MoveBy(TeamStreamItemView& item, float dy)
{
    if (UiRect* rect = item.RectTransform())
        rect->SetAnchoredPosition({0.0f, rect->AnchoredPosition().y + dy});
}

// Content of 900 in a viewport of 600 is moved to y = 300, which brings its last part into view.
// Content that fits is left where it is.
void TeamStreamListView::ScrollToBottom()
{
    UiRect& content = *Parts().ContentRect;
    const UiRect* viewport = Parts().ScrollRect->Viewport();
    const float viewportHeight = viewport != nullptr ? viewport->Height() : 0.0f;
    if (content.Height() > viewportHeight) content.SetAnchoredPositionY(content.Height() - viewportHeight);
}

// Returns null when the template can't be copied or has no TeamStreamItemView; callers then leave
// the list unchanged.
TeamStreamItemView* TeamStreamListView::MakeItem(std::shared_ptr<TeamStreamEntity> row,
                                                 const vexa::platform::GameObject& itemTemplate)
{
    vexa::platform::GameObject* made =
        vexa::platform::GameObject::Instantiate(itemTemplate, &Parts().ContentRect->GetGameObject());
    auto* item = made != nullptr ? made->GetComponent<TeamStreamItemView>() : nullptr;
    if (item == nullptr)
    {
        // Removes the useless copy at once, so that it doesn't stay behind in the content.
        if (made != nullptr) vexa::platform::GameObject::DestroyImmediate(made);
        return nullptr;
    }
    item->Init(std::move(row));
    return item;
}

void TeamStreamListView::AddTeamStreamItem(std::shared_ptr<TeamStreamEntity> row,
                                           const vexa::platform::GameObject& itemTemplate)
{
    TeamStreamItemView* item = MakeItem(std::move(row), itemTemplate);
    if (item == nullptr) return;
    const float height = HeightOf(*item);
    // Uses the height before it grows: with a gap of 10, a first row of height 60 sits at -10 and
    // makes the content 70 high, so the next one sits at -80.
    if (UiRect* rect = item->RectTransform()) rect->SetAnchoredPositionY(-(MessageGap + ContentHeight()));
    SetContentHeight(ContentHeight() + height + MessageGap);
    ScrollToBottom();
    _streamItems.emplace_back(item);
    if (_streamItems.size() > MaxItems) RemoveAt(0);
}

void TeamStreamListView::InsertTeamStreamItem(std::size_t index, std::shared_ptr<TeamStreamEntity> row,
                                              const vexa::platform::GameObject& itemTemplate)
{
    // An index at or past the end means appending, which also covers an empty list.
    if (index >= _streamItems.size())
    {
        AddTeamStreamItem(std::move(row), itemTemplate);
        return;
    }
    TeamStreamItemView* item = MakeItem(std::move(row), itemTemplate);
    if (item == nullptr) return;
    // The new row takes the place of the one at this index, which then moves down with those after
    // it by the new row's height plus the gap.
    const UiRect* below = _streamItems[index] ? _streamItems[index]->RectTransform() : nullptr;
    const float y = below != nullptr ? below->AnchoredPosition().y : -(MessageGap + ContentHeight());
    if (UiRect* rect = item->RectTransform()) rect->SetAnchoredPosition({0.0f, y});
    const float shift = HeightOf(*item) + MessageGap;
    // Runs before the new row enters the list, so the new row isn't shifted itself.
    for (std::size_t later = index; later < _streamItems.size(); ++later)
        if (TeamStreamItemView* moved = _streamItems[later].Get()) MoveBy(*moved, -shift);
    SetContentHeight(ContentHeight() + shift);
    ScrollToBottom();
    _streamItems.insert(_streamItems.begin() + static_cast<std::ptrdiff_t>(index),
                        vexa::platform::Handle<TeamStreamItemView>(item));
    // The trim comes after the insert, so inserting at index 0 of a full list removes the new row
    // again.
    if (_streamItems.size() > MaxItems) RemoveAt(0);
}

void TeamStreamListView::RemoveTeamStreamItem(const TeamStreamEntity& row)
{
    for (std::size_t index = 0; index < _streamItems.size(); ++index)
    {
        const TeamStreamItemView* item = _streamItems[index].Get();
        if (item == nullptr || item->Item == nullptr) continue;
        // The list mixes rows of several kinds, and an id alone need not tell them apart, so the
        // table name has to match too.
        if (item->Item->id == row.id && item->Item->GetTableName() == row.GetTableName())
        {
            RemoveAt(index);
            return;
        }
    }
}

// The index must be valid. The rows below move up by the removed row's height plus the gap,
// measured while the row still exists; a row that is already gone gives a shift of 0.
void TeamStreamListView::RemoveAt(std::size_t index)
{
    TeamStreamItemView* removed = _streamItems[index].Get();
    const float shift = removed != nullptr ? HeightOf(*removed) + MessageGap : 0.0f;
    for (std::size_t later = index + 1; later < _streamItems.size(); ++later)
        if (TeamStreamItemView* moved = _streamItems[later].Get()) MoveBy(*moved, shift);
    _streamItems.erase(_streamItems.begin() + static_cast<std::ptrdiff_t>(index));
    if (removed != nullptr) vexa::platform::GameObject::Destroy(&removed->GetGameObject());
    SetContentHeight(ContentHeight() - shift);
}

void TeamStreamListView::Clear()
{
    for (const auto& item : _streamItems)
        if (TeamStreamItemView* view = item.Get())
            vexa::platform::GameObject::Destroy(&view->GetGameObject());
    _streamItems.clear();
    SetContentHeight(0.0f);
    // Resets the scroll position too; ScrollToBottom doesn't move short content, so an old offset
    // would otherwise remain for the next rows.
    Parts().ContentRect->SetAnchoredPositionY(0.0f);
}

// The rows stay in place while hidden; turning off raycasts lets taps reach what lies behind.
void TeamStreamListView::ShowChat(bool visible)
{
    vexa::platform::CanvasGroup& group = *Parts().CanvasGroup;
    group.SetAlpha(visible ? 1.0f : 0.0f);
    group.SetInteractable(visible);
    group.SetBlocksRaycasts(visible);
}

// A row whose view is gone gives a null entry, so callers have to check for it.
std::vector<std::shared_ptr<TeamStreamEntity>> TeamStreamListView::ShownRows() const
{
    std::vector<std::shared_ptr<TeamStreamEntity>> rows;
    rows.reserve(_streamItems.size());
    // One entry per item, so that an index means the same in both.
    for (const auto& item : _streamItems)
    {
        const TeamStreamItemView* view = item.Get();
        rows.push_back(view != nullptr ? view->Item : nullptr);
    }
    return rows;
}

}  // namespace vexa::game::home::team
