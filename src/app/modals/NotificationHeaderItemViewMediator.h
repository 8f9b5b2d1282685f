#pragma once

#include "app/modals/NotificationHeaderItemView.h"
#include "data/rows/EntityList.h"
#include "framework/views/ItemMediator.h"

#include <type_traits>

namespace vexa::game::modals
{

// The mediator of a header notification item: when the item has its rows, it first decides whether they
// are worth showing, and the header drops the item when they are not.
template <typename TView>
class NotificationHeaderItemViewMediator : public ItemMediator<TView, EntityPtr>
{
public:
    static_assert(std::is_base_of_v<NotificationHeaderItemView<EntityPtr>, TView>,
                  "a header item mediator serves a header notification item");

    void OnViewInitialized() override
    {
        if (TView* view = this->View.Get()) view->isValid = IsValid();
    }

    // Whether the view's pair (Item, Item2) makes an item worth showing.
    virtual bool IsValid() = 0;
};

}  // namespace vexa::game::modals
