#pragma once

#include "framework/localisation/Translator.h"
#include "framework/views/ItemView.h"
#include "framework/views/ScreenMediator.h"

#include <functional>
#include <type_traits>

namespace vexa::game
{

// The mediator of a list row. It listens to the language for its whole registered life, and completes
// the hand-shake with its row: OnViewInitialized runs once the row has its item, and again on every
// later Init.
template <typename TView, typename TItem>
class ItemMediator : public ScreenMediator<TView>
{
public:
    static_assert(std::is_base_of_v<ItemView<TItem>, TView>,
                  "an item mediator serves an ItemView of its item");

    void OnRegister() override
    {
        ScreenMediator<TView>::OnRegister();
        _languageSubscription.Start([this] { UpdateLocalization(); });
        TView* view = this->View.Get();
        if (view == nullptr) return;
        this->Listen(view->OnViewInitialized, [this] { OnViewInitialized(); });
        if (view->OnMediatorReady)
        {
            // Run a copy: the action clears the view's own slot while it runs.
            std::function<void()> pending = view->OnMediatorReady;
            pending();
        }
    }

    void OnRemove() override
    {
        _languageSubscription.Stop();
        ScreenMediator<TView>::OnRemove();
    }

    void OnEnabled() override { ScreenMediator<TView>::OnEnabled(); }
    void OnDisabled() override { ScreenMediator<TView>::OnDisabled(); }

    // Rows that show texts set them again here.
    virtual void UpdateLocalization() {}
    // Reads View->Item and fills the row.
    virtual void OnViewInitialized() = 0;

private:
    // Its destructor stops it too.
    LanguageSubscription _languageSubscription;
};

}  // namespace vexa::game
