/*
 * Reads the price and text from the descriptor, shows them, and closes the dialog with the
 * player's answer. Confirm goes through the shared spending helper, and cancel checks that same
 * helper, so the two buttons agree on whether the request was already answered.
 */
#include "home/shop/BuyWithAntimatterConfirmationDialogMediator.h"

#include "framework/NLog.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

#include <any>

namespace vexa::game::home::shop
{

void BuyWithAntimatterConfirmationDialogMediator::OnRegister()
{
    DialogMediator::OnRegister();
    BuyWithAntimatterConfirmationDialog* view = View.Get();
    if (view == nullptr) return;
    // Null both without a descriptor and when the payload has another type, because the pointer
    // form of any_cast does not throw.
    const auto* info = ModalVo ? std::any_cast<BuyWithAntimatterInfoVo>(&ModalVo->Data) : nullptr;
    if (info == nullptr)
    {
        // Nothing to confirm: a confirmation would buy at a price no one stated.
        NLog::LogError("The antimatter confirmation was opened without its price; it closes");
        _spending.Answer();
        Close(ModalResult{}, false);
        return;
    }
    // Kept as a copy, so a click spends the amount that was shown even if the descriptor's payload
    // changes meanwhile.
    _hardCost = info->Antimatter;
    view->SetData(info->Info, _hardCost);
    Listen(view->ConfirmClicked, WhileAlive(this, [this] { OnConfirm(); }));
    Listen(view->CancelClicked, WhileAlive(this, [this] { OnCancel(); }));
}

void BuyWithAntimatterConfirmationDialogMediator::OnConfirm()
{
    // The balance is read at the click: antimatter that arrived while the dialog was open counts.
    if (_spending.Spend(AccountModel.Get(), DialogManager.Get(),
                        ModalVo ? ModalVo->ContextView.Get() : nullptr, _hardCost))
        Close(true, false);
}

void BuyWithAntimatterConfirmationDialogMediator::OnCancel()
{
    // Once the request counts as answered, a cancel click neither answers nor closes a second
    // time.
    if (_spending.Answered()) return;
    _spending.Answer();
    Close(false, false);
}

}  // namespace vexa::game::home::shop

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game::home::shop;
    declare.Mediates<BuyWithAntimatterConfirmationDialogMediator, BuyWithAntimatterConfirmationDialog>();
}
