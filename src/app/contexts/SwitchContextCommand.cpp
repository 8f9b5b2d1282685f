/*
 * Handles a request to switch context: the overlay, dialog and popup managers that are bound hear
 * of the target scene first, then the controller starts or queues the switch.
 */
#include "app/contexts/SwitchContextCommand.h"

#include "framework/views/ModalManagers.h"
#include "platform/ioc/CommandOptions.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::contexts
{

void SwitchContextCommand::Execute()
{
    const std::int32_t sceneId = *ContextSceneId;
    if (Injector)
    {
        // The managers are told even when the controller only queues the request because another
        // switch is pending.
        if (auto overlays = Injector->TryGet<IOverlayManager>()) overlays->OnSwitchContext(sceneId);
        if (auto dialogs = Injector->TryGet<IDialogManager>()) dialogs->OnSwitchContext(sceneId);
        if (auto popups = Injector->TryGet<IPopupManager>()) popups->OnSwitchContext(sceneId);
    }
    ContextController->LoadContext(sceneId);
}

}  // namespace vexa::game::contexts

VEXA_IOC_DECLARE("VEXA.Game.Main.Config")
{
    using namespace vexa::game;
    declare.Fires<SwitchContextSignal, contexts::SwitchContextCommand>(
        vexa::platform::CommandOptions::CrossContext);
}
