#include "home/shop/CreditOfferPurchaseMediator.h"

#include "framework/NLog.h"
#include "home/shell/HomeValueObjects.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

#include <any>

namespace vexa::game::home::shop
{

void CreditOfferPurchaseMediator::OnRegister()
{
    DialogMediator::OnRegister();
    CreditOfferPurchaseDialog* view = View.Get();
    if (view == nullptr) return;
    const auto* offer = ModalVo ? std::any_cast<std::shared_ptr<ShopOfferEntity>>(&ModalVo->Data) : nullptr;
    if (offer == nullptr || *offer == nullptr)
    {
        NLog::LogError("The credit pack dialog was opened without its offer; it closes");
        _spending.Answer();
        Close(ModalResult{}, false);
        return;
    }
    _shopOffer = *offer;
    view->SetData(*_shopOffer, AssetManager ? AssetManager->GetShopSprite(_shopOffer->name) : std::nullopt);
    Listen(view->OnPurchase, WhileAlive(this, [this] { OnPurchase(); }));
}

void CreditOfferPurchaseMediator::OnPurchase()
{
    if (!_spending.Spend(AccountModel.Get(), DialogManager.Get(),
                         ModalVo ? ModalVo->ContextView.Get() : nullptr, _shopOffer->price_hard))
        return;
    auto purchase = std::make_shared<shell::PurchaseShopOfferVo>();
    purchase->ShopOffer = _shopOffer;
    if (PurchaseShopOfferSignal) PurchaseShopOfferSignal->Dispatch(purchase);
    Close(ModalResult{}, false);
}

}  // namespace vexa::game::home::shop

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game::home::shop;
    declare.Mediates<CreditOfferPurchaseMediator, CreditOfferPurchaseDialog>();
}
