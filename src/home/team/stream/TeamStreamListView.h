#pragma once

#include "framework/views/GameView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "home/team/stream/TeamStreamItemView.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ScrollRect.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace vexa::game
{
class TeamStreamEntity;
}

namespace vexa::game::home::team
{

struct TeamStreamListParts
{
    ViewPart<vexa::platform::ScrollRect> ScrollRect;
    // The scroll view's content, the parent of every item.
    ViewPart<vexa::platform::RectTransform> ContentRect;
    ViewPart<vexa::platform::CanvasGroup> CanvasGroup;
};

// The team stream, oldest at the top: items stack downwards MessageGap apart, the content is as high as
// they are, and a growing list scrolls to its newest item. At most MaxItems items stand; a new one past
// them takes the oldest's place.
class TeamStreamListView : public ViewWithParts<GameView, TeamStreamListParts>
{
public:
    static constexpr float MessageGap = 20.0f;
    static constexpr std::size_t MaxItems = 200;

    using ViewWithParts::ViewWithParts;

    // Each makes the item from the template, gives it its row and places it. The item's mediator sets its
    // height and horizontal place when it is given the row.
    void AddTeamStreamItem(std::shared_ptr<TeamStreamEntity> row,
                           const vexa::platform::GameObject& itemTemplate);
    // Before the item at `index`; an index past the end appends.
    void InsertTeamStreamItem(std::size_t index, std::shared_ptr<TeamStreamEntity> row,
                              const vexa::platform::GameObject& itemTemplate);
    // The first item of the same id and table as `row`; none, nothing changes.
    void RemoveTeamStreamItem(const TeamStreamEntity& row);
    void Clear();
    void ShowChat(bool visible);

    // The rows shown, top to bottom.
    std::vector<std::shared_ptr<TeamStreamEntity>> ShownRows() const;
    const std::vector<vexa::platform::Handle<TeamStreamItemView>>& Items() const { return _streamItems; }

private:
    TeamStreamItemView* MakeItem(std::shared_ptr<TeamStreamEntity> row,
                                 const vexa::platform::GameObject& itemTemplate);
    void RemoveAt(std::size_t index);
    void ScrollToBottom();
    float ContentHeight() const;
    void SetContentHeight(float height);
    static float HeightOf(TeamStreamItemView& item);
    static void MoveBy(TeamStreamItemView& item, float dy);

    std::vector<vexa::platform::Handle<TeamStreamItemView>> _streamItems;
};

}  // namespace vexa::game::home::team
