/*
 * Puts a yes/no question to the player and keeps the command alive until the dialog closes.
 * Execute retains it and shows the dialog; OnClosed applies the answer and releases it.
 */
#include "app/main/AskForNotificationsCommand.h"

#include "framework/NLog.h"
#include "framework/Scenes.h"
#include "framework/localisation/Translator.h"
#include "framework/views/OwnerLife.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ui/Canvas.h"

#include <any>
#include <memory>

namespace vexa::game::main
{

void AskForNotificationsCommand::Execute()
{
    if (!DialogManager)
    {
        NLog::LogError("The notification question cannot be shown: no dialog manager is bound.");
        return;
    }
    // Retained before Show, because OnClosed ignores an answer that finds the command not
    // retained. The return above comes earlier, so it leaves nothing to release.
    Retain();
    ConfirmationDialogVo dialog;
    dialog.Title = Translator::GetTranslation("label_notifications_permission_request");
    dialog.Message = Translator::GetTranslation("text_notifications_permission_request");
    dialog.PositiveButtonLabel = Translator::ToUpper(Translator::GetTranslation("label_ok"));
    dialog.NegativeButtonLabel = Translator::ToUpper(Translator::GetTranslation("label_ignore"));
    DialogManager->Show(
        {.SceneId = Scenes::ConfirmationDialog,
         .Data = dialog,
         .OnClosed = WhileAlive(this, [this](const ModalResult& returnValue) { OnClosed(returnValue); })});
}

void AskForNotificationsCommand::OnClosed(const ModalResult& returnValue)
{
    if (!IsRetained()) return;
    // The pointer form of any_cast gives null instead of throwing, so a close without a bool
    // counts as no.
    const bool* accepted = std::any_cast<bool>(&returnValue);
    const bool receive = accepted != nullptr && *accepted;
    if (receive && NotificationService) NotificationService->Register();
    // Set before the save is dispatched, so the save finds the new value.
    if (SettingsVo) SettingsVo->ReceiveNotifications = receive;
    if (SaveSettingsSignal) SaveSettingsSignal->Dispatch();
    Release();
}

VEXA_IOC_DECLARE("VEXA.Game.Main.Config")
{
    declare.Fires<AskForNotificationsSignal, AskForNotificationsCommand>();
}

}  // namespace vexa::game::main
