#pragma once

#include "app/ConfirmationDialog.h"
#include "app/DialogMediator.h"
#include "platform/ui/UiEvent.h"

namespace vexa::game
{

// Fills the confirmation dialog from its ConfirmationDialogVo and closes only this dialog: with true for
// the confirm button, with false for every other way (cancel, background, close button, back key).
class ConfirmationMediator : public DialogMediator<ConfirmationDialog>
{
public:
    using DialogMediator<ConfirmationDialog>::Close;

    void OnRegister() override;
    void OnRemove() override;
    void Close() override;
    void OnBack() override;

private:
    void OnConfirm();
    void OnCancel();

    vexa::platform::UiListenerId _cancelListener = 0;
    vexa::platform::UiListenerId _confirmListener = 0;
};

}  // namespace vexa::game
