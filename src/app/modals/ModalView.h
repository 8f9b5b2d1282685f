#pragma once

#include "framework/views/GameView.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiEvent.h"

namespace vexa::game::modals
{

// A dialog's or popup's view: a full-screen background behind it ("ImgModal", an image with a button)
// reports a tap as a request to close.
class ModalView : public GameView
{
public:
    // The player asked the modal to close.
    vexa::platform::UiEvent<> OnClosed;

protected:
    // Subclasses find and bind their parts first and call this step last: it registers the view, and the
    // mediator may use every part at once.
    void Awake() override;
    // Subclasses unbind first and call this step last.
    void OnDestroy() override;

    void OnClose();

private:
    vexa::platform::Handle<vexa::platform::Button> _imgModal;
    vexa::platform::UiListenerId _imgModalListener = 0;
};

}  // namespace vexa::game::modals
