/*
 * Watches for the Escape key once per frame in a routine and turns its release into a back step or
 * an exit question. PostConstruct starts the routine and Dispose stops it; quitting happens only
 * when the confirmation's result reaches OnExitConfirmed.
 */
#include "home/shell/BackButtonController.h"

#include "data/MainValueObjects.h"
#include "framework/Scenes.h"
#include "framework/localisation/Translator.h"
#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Input.h"
#include "platform/ui/KeyCode.h"

#include <any>

namespace vexa::game::home::shell
{

// Poll runs on this object, so the routine must not outlive it.
BackButtonController::~BackButtonController() { Dispose(); }

void BackButtonController::PostConstruct()
{
    if (RoutineRunner) _routine = RoutineRunner->StartRoutine(Poll());
}

void BackButtonController::Dispose()
{
    if (RoutineRunner && _routine.IsRunning()) RoutineRunner->StopRoutine(_routine);
    // Clearing the handle lets Dispose run twice, as it does when the Home exit calls it and the
    // destructor follows.
    _routine = {};
}

vexa::platform::Routine BackButtonController::Poll()
{
    while (true)
    {
        if (vexa::platform::Input::GetKeyUp(vexa::platform::KeyCode::Escape)) OnBackReleased();
        // Yields until the next frame; without it the loop would never hand back control.
        co_await vexa::platform::NextFrame{};
    }
}

void BackButtonController::OnBackReleased()
{
    if (!DialogManager) return;
    // The exit question is itself a dialog, so a further press while it is open goes back instead
    // of stacking a second question.
    if (DialogManager->Count() > 0)
    {
        if (GoBackSignal) GoBackSignal->Dispatch();
        return;
    }
    ConfirmationDialogVo confirmation;
    confirmation.Title = Translator::GetTranslation("label_exit_game");
    confirmation.Message = Translator::GetTranslation("text_exit_game");
    confirmation.PositiveButtonLabel = Translator::ToUpper(Translator::GetTranslation("label_ok"));
    confirmation.NegativeButtonLabel = Translator::ToUpper(Translator::GetTranslation("label_cancel"));
    // The dialog outlives nothing of this controller: the Home exit closes every dialog after Dispose.
    DialogManager->Show({.SceneId = Scenes::ConfirmationDialog,
                         .Data = confirmation,
                         .OnClosed = [this](const ModalResult& result) { OnExitConfirmed(result); }});
}

void BackButtonController::OnExitConfirmed(const ModalResult& returnValue)
{
    // The pointer form of any_cast gives null for an empty or differently typed result instead of
    // throwing, so such a result keeps the game running.
    const bool* confirmed = std::any_cast<bool>(&returnValue);
    if (confirmed == nullptr || !*confirmed) return;
    if (QuitApplication)
        QuitApplication();
    else if (auto* engine = vexa::platform::Engine::TryCurrent())
        engine->Quit();
}

}  // namespace vexa::game::home::shell
