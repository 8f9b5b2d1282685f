#pragma once

#include "data/rows/EntityList.h"
#include "framework/views/ItemView.h"

#include <utility>

namespace vexa::game::modals
{

// A header notification item: the actual (newest) row in Item, the retained (last shown) one in Item2. Its
// mediator decides whether the pair is worth showing; the header shows only items found valid.
template <RowItem TItem>
class NotificationHeaderItemView : public ItemView<TItem>
{
public:
    NotificationHeaderItemView() = default;
    NotificationHeaderItemView(const NotificationHeaderItemView& other)
        : ItemView<TItem>(other)
        , Item2(other.Item2)
    {
    }

    TItem Item2{};
    // Set by the mediator's validity check; false until it has run for the current pair.
    bool isValid = false;

    using ItemView<TItem>::Init;
    // Sets both rows, then hands the view to its mediator (now, when it is registered).
    virtual void Init(TItem item1, TItem item2)
    {
        isValid = false;
        Item2 = std::move(item2);
        ItemView<TItem>::Init(std::move(item1));
    }

    // Runs when the item starts sliding in.
    virtual void StartAnimation() = 0;
};

extern template class NotificationHeaderItemView<EntityPtr>;

}  // namespace vexa::game::modals
