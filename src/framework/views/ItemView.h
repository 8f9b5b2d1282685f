#pragma once

#include "framework/views/GameView.h"
#include "platform/ui/UiEvent.h"

#include <concepts>
#include <cstdint>
#include <functional>
#include <type_traits>

namespace vexa::game
{

// Items are integers or nullable references (shared pointers, pointers, handles, optionals): a reference
// row counts as given its item only once the reference is set.
template <typename TItem>
concept RowItem = std::is_integral_v<TItem> || std::constructible_from<bool, const TItem&>;

// A list row showing one item. The row usually gets its item right after it is made from a template,
// while its mediator exists only once the view has registered with its context; which comes first is not
// fixed. The two meet by a hand-shake: the mediator's OnViewInitialized runs as soon as both are there,
// whichever came last, and again on every later Init.
template <RowItem TItem>
class ItemView : public GameView
{
public:
    ItemView() = default;
    // A copy keeps the item but neither the listeners nor a pending hand-shake: those belong to the
    // original's mediator.
    ItemView(const ItemView& other)
        : GameView(other)
        , Item(other.Item)
    {
    }

    TItem Item{};
    // Raised when the item is there and the mediator listens.
    vexa::platform::UiEvent<> OnViewInitialized;
    // The hand-shake parked by InitializedView while no mediator listens; the mediator runs it when it
    // registers. Empty when nothing is pending.
    std::function<void()> OnMediatorReady;

    virtual void Init(TItem item)
    {
        Item = std::move(item);
        InitializedView();
    }

    // Tells the mediator now, or parks one hand-shake for it: several Inits before it registers leave one
    // pending action, which then sees the last item.
    void InitializedView()
    {
        if (OnViewInitialized.ListenerCount() > 0)
        {
            OnViewInitialized.Invoke();
            return;
        }
        if (OnMediatorReady) return;
        OnMediatorReady = [this] {
            // Clearing the slot destroys this very closure when it is called in place: keep the view in a
            // local first.
            ItemView* view = this;
            view->OnMediatorReady = nullptr;
            if (view->OnViewInitialized.ListenerCount() > 0) view->OnViewInitialized.Invoke();
        };
    }

protected:
    // Registration first (a ready context makes the mediator at once), then the item: an integer row
    // always, with whatever it holds, a reference row only when it was given one before it woke.
    void Awake() override
    {
        GameView::Awake();
        if (IsDestroying()) return;
        if constexpr (std::is_integral_v<TItem>)
            Init(Item);
        else if (static_cast<bool>(Item))
            Init(Item);
    }
};

extern template class ItemView<std::int32_t>;
extern template class ItemView<std::uint32_t>;

}  // namespace vexa::game
