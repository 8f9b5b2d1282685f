#pragma once

#include "app/modals/ModalView.h"
#include "platform/ioc/Mediator.h"
#include "platform/ui/UiEvent.h"

#include <memory>
#include <type_traits>

namespace vexa::game::modals
{

// Base of the dialog and popup mediators: the view's close request runs the mediator's Close, so that a
// subclass's override decides what closing means.
template <typename TView>
class ModalMediator : public vexa::platform::Mediator<TView>
{
    static_assert(std::is_base_of_v<ModalView, TView>, "modal mediators mediate modal views");

public:
    void OnRegister() override
    {
        vexa::platform::Mediator<TView>::OnRegister();
        std::weak_ptr<vexa::platform::Injectable> life = this->weak_from_this();
        if (TView* view = this->View.Get())
            _closedListener = view->OnClosed.AddListener([this, life] {
                if (auto alive = life.lock()) Close();
            });
    }

    void OnRemove() override
    {
        if (TView* view = this->View.Get()) view->OnClosed.RemoveListener(_closedListener);
        _closedListener = 0;
        vexa::platform::Mediator<TView>::OnRemove();
    }

    virtual void Close() = 0;

private:
    vexa::platform::UiListenerId _closedListener = 0;
};

}  // namespace vexa::game::modals
