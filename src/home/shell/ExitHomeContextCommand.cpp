/*
 * Shuts down Home's running work before the base command leaves the context. The back key stops
 * first, so it can't open an exit question while the dialogs are being closed.
 */
#include "home/shell/ExitHomeContextCommand.h"

#include "framework/views/ModalManagers.h"
#include "home/shell/IInAppPurchaseController.h"
#include "home/shell/TimerManager.h"
#include "platform/tween/Tweens.h"

#include <any>

namespace vexa::game::home::shell
{

void ExitHomeContextCommand::DoExecute()
{
    if (BackButtonController) BackButtonController->Dispose();
    if (auto purchases = Injector ? Injector->TryGet<IInAppPurchaseController>() : nullptr)
        if (purchases->Initialized()) purchases->Dispose();
    // The cast reaches the concrete TimerManager; a different ITimerManager is skipped.
    if (auto* timers = dynamic_cast<shell::TimerManager*>(TimerManager.Get())) timers->Dispose();
    vexa::platform::Tweens::CancelAll();
    if (Injector)
    {
        if (auto popups = Injector->TryGet<IPopupManager>()) popups->Close(ModalResult{});
        if (auto dialogs = Injector->TryGet<IDialogManager>()) dialogs->CloseAll();
    }
    contexts::ExitContextCommand::DoExecute();
}

}  // namespace vexa::game::home::shell
