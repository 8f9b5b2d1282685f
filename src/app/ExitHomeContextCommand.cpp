/*
 * Cancels the tweens, then closes popups and dialogs, and only after that runs the shared exit
 * step. A manager without a binding is skipped.
 */
#include "app/ExitHomeContextCommand.h"

#include "framework/ModalManagers.h"
#include "platform/tween/Tweens.h"

#include <any>

namespace vexa::game
{

void ExitHomeContextCommand::DoExecute()
{
    vexa::platform::Tweens::CancelAll();
    if (Injector)
    {
        if (auto popups = Injector->TryGet<IPopupManager>()) popups->Close(ModalResult{});
        if (auto dialogs = Injector->TryGet<IDialogManager>()) dialogs->CloseAll();
    }
    ExitContextCommand::DoExecute();
}

}  // namespace vexa::game
