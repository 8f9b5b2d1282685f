/*
 * Decides what a purchase tap leads to. Registration takes the challenge from the shared modal
 * value object, fills the view and starts listening, or closes the dialog when there is no
 * challenge. The first tap then either starts the challenge and closes, or opens the shortfall
 * dialog and closes once that one has closed.
 */
#include "home/progression/challenges/BaseChallengeConfirmationDialogMediator.h"

#include "data/rows/AccountRows.h"
#include "framework/NLog.h"
#include "framework/Scenes.h"
#include "framework/views/OwnerLife.h"
#include "framework/views/StoreRows.h"
#include "home/progression/challenges/ChallengeRules.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

#include <any>

namespace vexa::game::home::progression
{

template <typename TView>
void BaseChallengeConfirmationDialogMediator<TView>::OnRegister()
{
    modals::DialogMediator<TView>::OnRegister();
    TView* view = this->View.Get();
    if (view == nullptr) return;
    // The pointer form of any_cast gives null instead of throwing, and it matches the stored type
    // exactly: anything but a shared_ptr<ChallengeEntity> is ignored and Challenge keeps its
    // value.
    if (ModalVo)
        if (const auto* challenge = std::any_cast<std::shared_ptr<ChallengeEntity>>(&ModalVo->Data))
            Challenge = *challenge;
    if (Challenge == nullptr)
    {
        NLog::LogWarning("The challenge confirmation was opened without a challenge: it closes");
        CloseOwn();
        return;
    }
    view->SetData(*Challenge);
    this->Listen(view->OnPurchase, WhileAlive(this, [this] { OnPurchase(); }));
}

template <typename TView>
void BaseChallengeConfirmationDialogMediator<TView>::OnPurchase()
{
    // A second tap would close the dialog beneath.
    if (_decided || Challenge == nullptr) return;
    _decided = true;
    // A missing bank row counts as a balance of 0, so a cost of 50 leads to the shortfall dialog
    // and a cost of 0 does not.
    if (ChallengeRules::LacksAntimatter(RowOf<BankEntity>(AccountModel).get(), Challenge->hard_costs))
    {
        if (!this->DialogManager) return;
        // The confirmation stays open beneath and closes only when the shortfall dialog reports
        // that it was closed.
        this->DialogManager->Show({.SceneId = Scenes::InsufficientAntimatterDialog,
                                   .ContextView = ContextView.Get(),
                                   .OnClosed = WhileAlive(this, [this](const ModalResult&) { CloseOwn(); })});
        return;
    }
    if (StartChallengeSignal) StartChallengeSignal->Dispatch(Challenge->id, false);
    CloseOwn();
}

template <typename TView>
void BaseChallengeConfirmationDialogMediator<TView>::CloseOwn()
{
    // Closes nothing once the dialog has left the stack (the shortfall dialog closed it all).
    modals::DialogMediator<TView>::Close(ModalResult{}, false);
}

// The member templates are defined in this .cpp, so each further dialog type needs its own
// instantiation here or it will not link.
template class BaseChallengeConfirmationDialogMediator<ChallengeDefaultConfirmationDialog>;

}  // namespace vexa::game::home::progression

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game::home::progression;
    declare.Mediates<ChallengeDefaultConfirmationDialogMediator, ChallengeDefaultConfirmationDialog>();
}
