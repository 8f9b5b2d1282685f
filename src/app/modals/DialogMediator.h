#pragma once

#include "app/modals/DialogView.h"
#include "app/modals/ModalMediator.h"
#include "data/MainSignals.h"
#include "framework/views/ModalManagers.h"
#include "framework/views/OwnerLife.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/SignalBase.h"

#include <type_traits>

namespace vexa::game::modals
{

// Base of every dialog mediator. The background and the close button close the whole stack; the back
// button (shown only over another dialog) and the device back key close only this dialog. Only the top
// dialog is active, so only it listens to the back key.
template <typename TView>
class DialogMediator : public ModalMediator<TView>
{
    static_assert(std::is_base_of_v<DialogView, TView>, "dialog mediators mediate dialog views");

public:
    vexa::platform::Inject<IDialogManager> DialogManager{this};
    vexa::platform::Inject<::vexa::game::GoBackSignal> GoBackSignal{this};

    void OnRegister() override
    {
        ModalMediator<TView>::OnRegister();
        // The dialog itself already counts while it loads: more than one means another lies beneath.
        TView* view = this->View.Get();
        if (view == nullptr || !DialogManager || DialogManager->Count() <= 1) return;
        view->ShowBackButton();
        this->Listen(view->OnBack(), WhileAlive(this, [this] { OnBack(); }));
    }

    void OnRemove() override
    {
        _onGoBack.Disconnect();
        ModalMediator<TView>::OnRemove();
    }

    void OnEnabled() override
    {
        ModalMediator<TView>::OnEnabled();
        if (GoBackSignal && !_onGoBack)
            _onGoBack = GoBackSignal->AddListener(this, &DialogMediator::HandleGoBack);
    }

    void OnDisabled() override
    {
        _onGoBack.Disconnect();
        ModalMediator<TView>::OnDisabled();
    }

    // Closes this dialog and every dialog beneath it, with no value.
    void Close() override { Close(ModalResult{}, true); }

    // Closes this dialog, not whichever is on top: another may be loading above it.
    void Close(const ModalResult& returnValue, bool closeAll)
    {
        OnClosing();
        TView* view = this->View.Get();
        if (DialogManager && view != nullptr)
            DialogManager->CloseDialogOf(view->GetGameObject(), returnValue, closeAll);
    }

    // Closes only this dialog, with no value; the one beneath shows again.
    virtual void OnBack() { Close(ModalResult{}, false); }

    // Runs first on every close request this mediator makes.
    virtual void OnClosing() {}

private:
    void HandleGoBack()
    {
        // A dialog closed earlier in this frame lingers until the frame ends; it no longer answers.
        TView* view = this->View.Get();
        if (view == nullptr || view->GetGameObject().IsDestroying()) return;
        OnBack();
    }

    // Only while the dialog is enabled.
    vexa::platform::SignalConnection _onGoBack;
};

}  // namespace vexa::game::modals
