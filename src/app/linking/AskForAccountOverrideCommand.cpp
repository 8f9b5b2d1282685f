/*
 * Shows a confirmation dialog and, when the player agrees, dispatches the account link again with
 * the stored device id. Execute retains the command until the dialog's answer; OnClosed reads that
 * answer, lets the virtual Resend build and send the link, and releases the command. The Facebook
 * variant replaces only the service name and Resend.
 */
#include "app/linking/AskForAccountOverrideCommand.h"

#include "data/MainValueObjects.h"
#include "framework/NLog.h"
#include "framework/Scenes.h"
#include "framework/localisation/Translator.h"
#include "framework/views/OwnerLife.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ui/Canvas.h"

#include <any>
#include <memory>

namespace vexa::game::linking
{
namespace
{
// The device id the login made.
constexpr std::string_view DeviceIdKey = "uid";
}  // namespace

void AskForAccountOverrideCommand::Execute()
{
    if (!DialogManager)
    {
        NLog::LogError("The account override cannot be asked for: no dialog manager is bound.");
        return;
    }
    // Retained only after the manager check: returning early past this point would leave the
    // command retained with no answer to release it.
    Retain();
    ConfirmationDialogVo dialog;
    dialog.Title = Translator::GetTranslation("label_override_account_connection");
    dialog.Message = Translator::Format(Translator::GetTranslation("text_override_account_connection"),
                                        std::string(ServiceName()));
    dialog.PositiveButtonLabel = Translator::ToUpper(Translator::GetTranslation("label_override"));
    dialog.NegativeButtonLabel = Translator::ToUpper(Translator::GetTranslation("label_cancel"));
    DialogManager->Show(
        {.SceneId = Scenes::ConfirmationDialog,
         .Data = dialog,
         .OnClosed = WhileAlive(this, [this](const ModalResult& returnValue) { OnClosed(returnValue); })});
}

void AskForAccountOverrideCommand::OnClosed(const ModalResult& returnValue)
{
    // A close reported after the release is ignored, so the link is not sent a second time.
    if (!IsRetained()) return;
    // The pointer form of any_cast gives null instead of throwing when the result is empty or
    // holds another type, so a dialog closed without a bool counts as a no.
    const bool* confirmed = std::any_cast<bool>(&returnValue);
    if (confirmed != nullptr && *confirmed)
        Resend(Preferences ? Preferences->GetString(DeviceIdKey) : std::string());
    // Reached on yes and no alike, and also when Resend returned without sending.
    Release();
}

void AskForAccountOverrideCommand::Resend(const std::string& deviceId)
{
    if (!SetGameServicePlayerIdSignal) return;
    auto link = std::make_shared<SetGameServicePlayerIdVo>();
    link->DeviceId = deviceId;
    if (const auto player = GameServiceSignIn ? GameServiceSignIn->LocalPlayer() : std::nullopt)
    {
        link->PlayerId = player->Id;
        link->DisplayName = player->Alias;
    }
    // Without a signed-in player there is nothing to link, and an empty id would unlink.
    if (link->PlayerId.empty())
    {
        NLog::LogWarning("The account override is not sent: no game-service player is signed in.");
        return;
    }
    SetGameServicePlayerIdSignal->Dispatch(link);
}

// Takes the player id from the signal's payload instead of the game-service sign-in, and leaves
// the display name unset.
void AskForFacebookAccountOverrideCommand::Resend(const std::string& deviceId)
{
    if (!SetFacebookIdSignal) return;
    auto link = std::make_shared<SetGameServicePlayerIdVo>();
    link->DeviceId = deviceId;
    link->PlayerId = *PlayerId;
    SetFacebookIdSignal->Dispatch(link);
}

VEXA_IOC_DECLARE("VEXA.Game.Main.Linking")
{
    declare.Fires<AskForAccountOverrideSignal, AskForAccountOverrideCommand>();
    declare.Fires<AskForFacebookAccountOverrideSignal, AskForFacebookAccountOverrideCommand>();
}

}  // namespace vexa::game::linking
