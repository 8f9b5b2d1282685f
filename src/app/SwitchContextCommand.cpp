/*
 * Announces the coming scene to the overlay, dialog and popup managers, in that order, and only
 * then has the controller load it. A manager that is not bound is skipped, and the load still
 * happens.
 */
#include "app/SwitchContextCommand.h"

#include "framework/ModalManagers.h"
#include "platform/ioc/CommandOptions.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game
{

void SwitchContextCommand::Execute()
{
    // Read once, so the managers and the load get the same id.
    const std::int32_t sceneId = *ContextSceneId;
    if (Injector)
    {
        if (auto overlays = Injector->TryGet<IOverlayManager>()) overlays->OnSwitchContext(sceneId);
        if (auto dialogs = Injector->TryGet<IDialogManager>()) dialogs->OnSwitchContext(sceneId);
        if (auto popups = Injector->TryGet<IPopupManager>()) popups->OnSwitchContext(sceneId);
    }
    ContextController->LoadContext(sceneId);
}

}  // namespace vexa::game

VEXA_IOC_DECLARE("VEXA.Game.Main.Config")
{
    using namespace vexa::game;
    declare.Fires<SwitchContextSignal, SwitchContextCommand>(vexa::platform::CommandOptions::CrossContext);
}
