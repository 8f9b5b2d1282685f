#pragma once

#include "app/modals/ModalView.h"
#include "framework/views/OwnerLife.h"
#include "framework/views/ScreenMediator.h"

#include <type_traits>

namespace vexa::game::modals
{

// Base of the dialog and popup mediators: the view's close request runs the mediator's Close, so that a
// subclass's override decides what closing means.
template <typename TView>
class ModalMediator : public ScreenMediator<TView>
{
    static_assert(std::is_base_of_v<ModalView, TView>, "modal mediators mediate modal views");

public:
    void OnRegister() override
    {
        ScreenMediator<TView>::OnRegister();
        // Held through the call: closing may end the dialog's objects, and with them this mediator.
        if (TView* view = this->View.Get())
            this->Listen(view->OnClosed, WhileAlive(this, [this] { Close(); }));
    }

    virtual void Close() = 0;
};

}  // namespace vexa::game::modals
