/*
 * Stops the tick, then runs a dialog loop that renews itself. Execute starts it; after that
 * ShowDialog and OnDialogClosed take turns, linked by the dialog's close callback and a timer. A
 * Hold component on the root context's view object owns the command, marks that a loop exists and
 * ends it when the object is destroyed.
 */
#include "app/main/OutdatedClientCommand.h"

#include "app/main/StorePage.h"
#include "data/MainSignals.h"
#include "data/MainValueObjects.h"
#include "framework/NLog.h"
#include "framework/Scenes.h"
#include "framework/localisation/Translator.h"
#include "framework/views/OwnerLife.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/CommandOptions.h"
#include "platform/ioc/Context.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"
#include "platform/ui/Canvas.h"

#include <any>

namespace vexa::game::main
{

void OutdatedClientCommand::Execute()
{
    if (TickController) TickController->StopTicking();
    const std::shared_ptr<vexa::platform::Context> root = vexa::platform::Context::Root();
    vexa::platform::GameObject* host = root != nullptr ? root->ContextViewObject() : nullptr;
    if (host == nullptr) return;
    // One dialog loop per run.
    if (host->GetComponent<Hold>() != nullptr) return;
    Retain();
    // Retain keeps the command from ending when Execute returns, and the component's shared
    // pointer keeps it in memory. The component is also what the check above finds when the signal
    // fires again.
    host->AddComponent<Hold>().Command = SharedFromThis<OutdatedClientCommand>();
    NLog::Log("the client is outdated: holding the player on the update dialog");
    ShowDialog();
}

void OutdatedClientCommand::ShowDialog()
{
    if (HasEnded() || !DialogManager) return;
    ConfirmationDialogVo dialog;
    dialog.Title = Translator::GetTranslation("label_update_available");
    dialog.Message = Translator::GetTranslation("text_update_available");
    dialog.PositiveButtonLabel = Translator::ToUpper(Translator::GetTranslation("label_update"));
    DialogManager->Show({.SceneId = Scenes::ConfirmationDialog,
                         .Data = std::move(dialog),
                         .OnClosed = WhileAlive(this, [this](const ModalResult&) { OnDialogClosed(); })});
}

void OutdatedClientCommand::OnDialogClosed()
{
    // A callback can still arrive after Hold has released the command, so both halves of the loop
    // test for that first.
    if (HasEnded()) return;
    StorePage::Open(UrlOpener.Get(), DeviceInfo ? DeviceInfo->ApplicationId : std::string());
    if (!TimerController) return;
    TimerController->AddTimer(tick::Time::FromSeconds(ShowAgainDelaySeconds),
                              WhileAlive(this, [this] { ShowDialog(); }), false);
}

void OutdatedClientCommand::Hold::OnDestroy()
{
    // Release runs only while the command is still retained, so one that has already ended is not
    // ended twice.
    if (Command != nullptr && Command->IsRetained()) Command->Release();
    Command.reset();
}

}  // namespace vexa::game::main

VEXA_IOC_DECLARE("VEXA.Game.Main.Config")
{
    using namespace vexa::game;
    declare.Fires<OutdatedClientSignal, main::OutdatedClientCommand>(
        vexa::platform::CommandOptions::CrossContext);
}
