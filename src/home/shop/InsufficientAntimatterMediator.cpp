/*
 * Decides on registration whether the antimatter shortfall dialog may lead to the shop, and if so
 * answers its button by closing the dialogs and changing the screen.
 */
#include "home/shop/InsufficientAntimatterMediator.h"

#include "data/rows/AccountRows.h"
#include "framework/views/StoreRows.h"
#include "home/shell/HomeEnums.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

#include <any>

namespace vexa::game::home::shop
{

void InsufficientAntimatterMediator::OnRegister()
{
    DialogMediator::OnRegister();
    InsufficientAntimatterDialog* view = View.Get();
    if (view == nullptr) return;
    auto config = RowOf<UserConfigEntity>(AccountModel);
    // A start equal to the server's time no longer blocks: with a start at 500 the button goes at
    // 499 and stays at 500. Without a config row it stays too.
    if (config && ServerModel && config->RematchStartTime > ServerModel->GetTime())
    {
        view->HideAction();
        return;
    }
    Listen(view->OnOpenShop, WhileAlive(this, [this] { OnOpenShop(); }));
}

void InsufficientAntimatterMediator::OnOpenShop()
{
    // Locals first: closing the stack ends this dialog, and with it this mediator's injections.
    auto changeScreen = ChangeScreenSignal.Shared();
    auto shopScreen = ShopScreenVo.Shared();
    Close(true, true);
    // Written before the dispatch, so the section is already set when the screen change is
    // handled.
    if (shopScreen) shopScreen->ShopContentType = ShopContentType::Antimatter;
    if (changeScreen) changeScreen->Dispatch(shell::HomeScreens::Shop, std::any(ShopContentType::Antimatter));
}

}  // namespace vexa::game::home::shop

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game::home::shop;
    declare.Mediates<InsufficientAntimatterMediator, InsufficientAntimatterDialog>();
}
