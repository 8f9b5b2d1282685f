#include "home/shell/ExitHomeContextCommand.h"

#include "framework/ModalManagers.h"
#include "platform/tween/Tweens.h"

#include <any>

namespace vexa::game::home::shell
{

void ExitHomeContextCommand::DoExecute()
{
    vexa::platform::Tweens::CancelAll();
    if (Injector)
    {
        if (auto popups = Injector->TryGet<IPopupManager>()) popups->Close(ModalResult{});
        if (auto dialogs = Injector->TryGet<IDialogManager>()) dialogs->CloseAll();
    }
    contexts::ExitContextCommand::DoExecute();
}

}  // namespace vexa::game::home::shell
