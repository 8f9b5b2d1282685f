/*
 * Fills the confirmation dialog with the data stored for its scene and translates its events into
 * a close result. OnRegister sets up texts and listeners, and OnRemove undoes the listeners while
 * the view can still be reached. The dialog's answer travels only as the first flag of Close.
 */
#include "app/ConfirmationMediator.h"

#include "data/MainValueObjects.h"
#include "framework/NLog.h"
#include "framework/Scenes.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

#include <memory>

namespace vexa::game
{
namespace
{
// Callers hand the value object itself or a shared pointer to it.
const ConfirmationDialogVo* ReadConfirmation(const std::any& data)
{
    // A pointer any_cast returns null on a type mismatch instead of throwing, so the two forms can
    // be tried in turn.
    if (const auto* vo = std::any_cast<ConfirmationDialogVo>(&data)) return vo;
    if (const auto* shared = std::any_cast<std::shared_ptr<ConfirmationDialogVo>>(&data))
        return shared->get();
    return nullptr;
}
}  // namespace

void ConfirmationMediator::OnRegister()
{
    DialogMediator::OnRegister();
    ConfirmationDialog* view = View.Get();
    if (view == nullptr) return;
    // Never a back button: a confirmation closes only itself anyway.
    view->HideBackButton();
    // Without a dialog manager an empty any stands in, which ends in the warning below. The local
    // also keeps alive what vo points to.
    const std::any data =
        DialogManager ? DialogManager->RetrieveDataForId(Scenes::ConfirmationDialog) : std::any{};
    if (const ConfirmationDialogVo* vo = ReadConfirmation(data))
        view->SetData(vo->Title, vo->Message, vo->PositiveButtonLabel, vo->NegativeButtonLabel);
    else
        NLog::LogWarning("The confirmation dialog opened without its texts.");
    // Each listener checks this weak pointer first, so an event that arrives after the mediator's
    // end does not reach OnCancel or OnConfirm.
    std::weak_ptr<Injectable> life = weak_from_this();
    _cancelListener = view->OnCancel.AddListener([this, life] {
        if (life.lock()) OnCancel();
    });
    _confirmListener = view->OnConfirm.AddListener([this, life] {
        if (life.lock()) OnConfirm();
    });
}

void ConfirmationMediator::OnRemove()
{
    if (ConfirmationDialog* view = View.Get())
    {
        view->OnCancel.RemoveListener(_cancelListener);
        view->OnConfirm.RemoveListener(_confirmListener);
    }
    DialogMediator::OnRemove();
}

void ConfirmationMediator::Close() { Close(false, false); }

// Back gives the same result as cancel, so the two cannot be told apart from the flags.
void ConfirmationMediator::OnBack() { Close(false, false); }

void ConfirmationMediator::OnConfirm() { Close(true, false); }

void ConfirmationMediator::OnCancel() { Close(false, false); }

}  // namespace vexa::game

VEXA_IOC_DECLARE("VEXA.Game.Main.View")
{
    using namespace vexa::game;
    declare.Mediates<ConfirmationMediator, ConfirmationDialog>();
}
