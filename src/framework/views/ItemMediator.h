#pragma once

#include "framework/views/ItemView.h"
#include "framework/localisation/Translator.h"
#include "platform/ioc/Mediator.h"
#include "platform/ui/UiEvent.h"

#include <functional>
#include <optional>
#include <type_traits>

namespace vexa::game
{

// The mediator of a list row. It listens to the language for its whole registered life, and completes
// the hand-shake with its row: OnViewInitialized runs once the row has its item, and again on every
// later Init.
template <typename TView, typename TItem>
class ItemMediator : public vexa::platform::Mediator<TView>
{
public:
    static_assert(std::is_base_of_v<ItemView<TItem>, TView>,
                  "an item mediator serves an ItemView of its item");

    ~ItemMediator() override { Unsubscribe(); }

    void OnRegister() override
    {
        vexa::platform::Mediator<TView>::OnRegister();
        _languageSubscription.Start([this] { UpdateLocalization(); });
        TView* view = this->View.Get();
        if (view == nullptr) return;
        _subscribedView = view;
        _viewInitializedListener = view->OnViewInitialized.AddListener([this] { OnViewInitialized(); });
        if (view->OnMediatorReady)
        {
            // Run a copy: the action clears the view's own slot while it runs.
            std::function<void()> pending = view->OnMediatorReady;
            pending();
        }
    }

    void OnRemove() override
    {
        Unsubscribe();
        vexa::platform::Mediator<TView>::OnRemove();
    }

    void OnEnabled() override { vexa::platform::Mediator<TView>::OnEnabled(); }
    void OnDisabled() override { vexa::platform::Mediator<TView>::OnDisabled(); }

    // Rows that show texts set them again here.
    virtual void UpdateLocalization() {}
    // Reads View->Item and fills the row.
    virtual void OnViewInitialized() = 0;

private:
    void Unsubscribe()
    {
        _languageSubscription.Stop();
        if (_viewInitializedListener)
        {
            if (TView* view = _subscribedView.Get())
                view->OnViewInitialized.RemoveListener(*_viewInitializedListener);
            _viewInitializedListener.reset();
        }
        _subscribedView.Reset();
    }

    LanguageSubscription _languageSubscription;
    std::optional<vexa::platform::UiListenerId> _viewInitializedListener;
    vexa::platform::Handle<TView> _subscribedView;
};

}  // namespace vexa::game
