#include "home/shop/SpecialOfferItemMediator.h"

#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::shop
{

void SpecialOfferItemMediator::OnRegister()
{
    ScreenMediator::OnRegister();
    if (SpecialShopOfferItem* view = View.Get())
        Listen(view->OnPurchase, &SpecialOfferItemMediator::OnPurchase);
}

void SpecialOfferItemMediator::OnPurchase()
{
    SpecialShopOfferItem* view = View.Get();
    if (view == nullptr || view->Offer() == nullptr || !view->Offer()->BillingProduct) return;
    if (PurchasePremiumOfferSignal) PurchasePremiumOfferSignal->Dispatch(*view->Offer()->BillingProduct);
}

}  // namespace vexa::game::home::shop

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game::home::shop;
    declare.Mediates<SpecialOfferItemMediator, SpecialShopOfferItem>();
}
