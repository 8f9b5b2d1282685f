#pragma once

#include "app/modals/NotificationHeaderItemView.h"
#include "data/rows/EntityList.h"
#include "framework/views/LocalizedGameView.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

#include <cstddef>
#include <vector>

namespace vexa::game::modals
{

// The strip at the top of the screen that slides notification items in and out, one at a time. Items that
// arrive while one slides wait, and the newest of them comes next.
class NotificationHeaderView final : public LocalizedGameView
{
public:
    static constexpr float ShownY = -150.0f;
    static constexpr float GoneY = 150.0f;
    static constexpr float SlideInSeconds = 0.5f;
    static constexpr float HoldSeconds = 1.0f;
    static constexpr float SlideOutSeconds = 1.0f;

    void UpdateLocalization() override {}

    // Makes an item from `itemTemplate` under the strip with the two rows; it slides in unless its
    // mediator found the rows not worth showing, in which case it is destroyed at once.
    void CreateNotification(EntityPtr actual, EntityPtr retained,
                            const vexa::platform::GameObject& itemTemplate);
    void SlideDown();
    void OnComplete();

    bool IsAnimating() const { return _animating; }
    std::size_t WaitingCount() const { return _itemList.size(); }

private:
    using Item = NotificationHeaderItemView<EntityPtr>;

    // Waiting items, the newest last: a stack.
    std::vector<vexa::platform::Handle<Item>> _itemList;
    bool _animating = false;
};

}  // namespace vexa::game::modals
