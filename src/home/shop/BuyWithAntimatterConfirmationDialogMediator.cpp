#include "home/shop/BuyWithAntimatterConfirmationDialogMediator.h"

#include "data/rows/AccountRows.h"
#include "framework/Scenes.h"
#include "framework/views/StoreRows.h"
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
    const auto* info = ModalVo ? std::any_cast<BuyWithAntimatterInfoVo>(&ModalVo->Data) : nullptr;
    _hardCost = info != nullptr ? info->Antimatter : 0;
    view->SetData(info != nullptr ? info->Info : std::string(), _hardCost);
    Listen(view->ConfirmClicked, WhileAlive(this, [this] { OnConfirm(); }));
    Listen(view->CancelClicked, WhileAlive(this, [this] { Close(false, false); }));
}

void BuyWithAntimatterConfirmationDialogMediator::OnConfirm()
{
    // The balance is read at the click: antimatter that arrived while the dialog was open counts.
    auto bank = RowOf<BankEntity>(AccountModel);
    if (bank == nullptr || bank->hard < _hardCost)
    {
        if (DialogManager)
            DialogManager->Show({.SceneId = Scenes::InsufficientAntimatterDialog,
                                 .ContextView = ModalVo ? ModalVo->ContextView.Get() : nullptr});
        return;
    }
    Close(true, false);
}

}  // namespace vexa::game::home::shop

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game::home::shop;
    declare.Mediates<BuyWithAntimatterConfirmationDialogMediator, BuyWithAntimatterConfirmationDialog>();
}
