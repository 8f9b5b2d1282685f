/*
 * Decides whether a restart request is ignored, put to the player or carried out by ending the
 * session's traffic and switching to the login scene. The decision rests on flags in
 * ApplicationState, which outlive the single command. The retry dialog leads back here: its button
 * sets RestartAskedByPlayer and dispatches RestartAppSignal again.
 */
#include "app/main/RestartAppCommand.h"

#include "data/ApplicationState.h"
#include "data/socket/ISocketService.h"
#include "data/MainValueObjects.h"
#include "framework/views/ModalManagers.h"
#include "framework/NLog.h"
#include "framework/Scenes.h"
#include "framework/localisation/Translator.h"
#include "platform/ioc/CommandOptions.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"
#include "platform/ui/Canvas.h"

#include <any>
#include <memory>

namespace vexa::game::main
{
namespace
{
// Main or Login: the client has not reached a context of the logged-in player since the login began.
bool StillAtTheLogin()
{
    return ApplicationState::ActiveContext == ContextType::Main ||
           ApplicationState::ActiveContext == ContextType::Login;
}
}  // namespace

void RestartAppCommand::Execute()
{
    // Read and cleared before any return, so one press of the button allows one restart, even if
    // that request is then ignored.
    const bool askedByPlayer = ApplicationState::RestartAskedByPlayer;
    ApplicationState::RestartAskedByPlayer = false;
    // The waiting server commands hear the restart after this command and read what it decided.
    ApplicationState::RestartIgnored = ApplicationState::CurrentLoginState == LoginState::LoggingIn;
    if (ApplicationState::RestartIgnored) return;
    // Repeating a refused login at once would ask the server again and again without end.
    if (ApplicationState::CurrentLoginState == LoginState::LoginFailed && StillAtTheLogin() &&
        !askedByPlayer && AskBeforeLoggingInAgain())
        return;
    // The tick, the socket and the open requests are stopped before the login state changes, so
    // the old session's traffic does not run on into the new login.
    NLog::Log("restarting: logging in again");
    if (TickController) TickController->StopTicking();
    if (auto socket = Injector ? Injector->TryGet<ISocketService>() : nullptr) socket->Disconnect();
    if (RemoteService) RemoteService->AbortAll();
    ApplicationState::IsPurchasing = false;
    ApplicationState::IsWatchingAd = false;
    // Set before the switch is dispatched: another restart request raised from here on finds
    // LoggingIn and is ignored.
    ApplicationState::CurrentLoginState = LoginState::LoggingIn;
    if (SwitchContextSignal) SwitchContextSignal->Dispatch(Scenes::Login);
}

// Returns true only when the dialog is shown. On false, Execute carries on with the restart
// without asking.
bool RestartAppCommand::AskBeforeLoggingInAgain()
{
    const auto dialogs = Injector ? Injector->TryGet<IDialogManager>() : nullptr;
    if (dialogs == nullptr || !RestartAppSignal) return false;
    NLog::Log("the login failed: waiting for the player's retry");
    if (TickController) TickController->StopTicking();
    ShowRetryDialog(*dialogs, RestartAppSignal.Shared());
    return true;
}

// The command is not retained while the dialog is open, so the callback captures only a weak
// pointer to the signal and nothing of the command.
void RestartAppCommand::ShowRetryDialog(IDialogManager& dialogs,
                                        std::weak_ptr<vexa::game::RestartAppSignal> restart)
{
    ConfirmationDialogVo dialog;
    dialog.Title = Translator::GetTranslation("label_connection_lost");
    dialog.Message = Translator::GetTranslation("text_connection_lost");
    dialog.PositiveButtonLabel = Translator::ToUpper(Translator::GetTranslation("label_retry"));
    dialogs.Show({.SceneId = Scenes::ConfirmationDialog,
                  .Data = std::move(dialog),
                  .OnClosed =
                      [restart = std::move(restart)](const ModalResult& returnValue) {
                          // Only the button gives a result; closing the dialog otherwise does nothing.
                          if (!returnValue.has_value()) return;
                          if (auto signal = restart.lock())
                          {
                              // Must precede the dispatch. The state is still LoginFailed, so
                              // without the flag Execute would show this dialog again instead of
                              // logging in.
                              ApplicationState::RestartAskedByPlayer = true;
                              signal->Dispatch();
                          }
                      },
                  .RenderMode = vexa::platform::RenderMode::ScreenSpaceOverlay});
}

}  // namespace vexa::game::main

VEXA_IOC_DECLARE("VEXA.Game.Main.Config")
{
    using namespace vexa::game;
    declare.Fires<RestartAppSignal, main::RestartAppCommand>(vexa::platform::CommandOptions::CrossContext);
}
