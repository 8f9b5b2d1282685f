/*
 * Shows a rating dialog at most until the player accepts it for the running version. Execute
 * compares the stored version with the current one and returns once the dialog is requested; the
 * close handler does the rest with what it captured.
 */
#include "app/main/AskForReviewCommand.h"

#include "app/main/StorePage.h"
#include "data/MainSignals.h"
#include "data/MainValueObjects.h"
#include "framework/NLog.h"
#include "framework/Scenes.h"
#include "framework/localisation/Translator.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ui/Canvas.h"

#include <any>
#include <memory>
#include <string>

namespace vexa::game::main
{

void AskForReviewCommand::Execute()
{
    const std::string version = DeviceInfo ? DeviceInfo->AppVersion : std::string();
    // Any difference in the text asks again: with "1.4" stored, "1.4" returns here and "1.5" goes
    // on to the dialog.
    if (Preferences && Preferences->HasKey(LastRatedVersionKey) &&
        Preferences->GetString(LastRatedVersionKey) == version)
        return;
    if (!DialogManager)
    {
        NLog::LogError("The rating request cannot be shown: no dialog manager is bound.");
        return;
    }
    ConfirmationDialogVo dialog;
    dialog.Title = Translator::GetTranslation("label_rate_us");
    dialog.Message = Translator::GetTranslation("text_rate_us");
    dialog.PositiveButtonLabel = Translator::ToUpper(Translator::GetTranslation("label_rate"));
    dialog.NegativeButtonLabel = Translator::ToUpper(Translator::GetTranslation("label_later"));
    const std::string applicationId = DeviceInfo ? DeviceInfo->ApplicationId : std::string();
    // The command is not retained, so the handler captures shared services and copied strings;
    // capturing this could leave it with a dangling pointer.
    DialogManager->Show({.SceneId = Scenes::ConfirmationDialog,
                         .Data = dialog,
                         .OnClosed = [preferences = Preferences.Shared(), opener = UrlOpener.Shared(),
                                      version, applicationId](const ModalResult& returnValue) {
                             const bool* rate = std::any_cast<bool>(&returnValue);
                             // The negative button or a close without a bool stores nothing, so
                             // the next signal asks again.
                             if (rate == nullptr || !*rate) return;
                             if (preferences)
                             {
                                 // Stored on acceptance, before the store page opens, so it does
                                 // not show that a rating was given. A failed save is only logged
                                 // and the page still opens.
                                 preferences->SetString(LastRatedVersionKey, version);
                                 if (!preferences->Save())
                                     NLog::LogError("The preferences could not be saved after rating.");
                             }
                             StorePage::Open(opener.get(), applicationId);
                         }});
}

VEXA_IOC_DECLARE("VEXA.Game.Main.Config") { declare.Fires<AskForReviewSignal, AskForReviewCommand>(); }

}  // namespace vexa::game::main
