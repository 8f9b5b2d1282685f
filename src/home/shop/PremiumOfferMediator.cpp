/*
 * Turns a tap on an antimatter pack tile into a signal that carries the offer's store product.
 */
#include "home/shop/PremiumOfferMediator.h"

#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::shop
{

void PremiumOfferMediator::OnRegister()
{
    ScreenMediator::OnRegister();
    if (PremiumOfferItem* view = View.Get()) Listen(view->OnClick, &PremiumOfferMediator::OnClicked);
}

void PremiumOfferMediator::OnClicked()
{
    PremiumOfferItem* view = View.Get();
    // Reads the offer at the tap, so the purchase follows what the tile holds now; the product
    // must be present because the dispatch dereferences it.
    if (view == nullptr || view->ShopOffer == nullptr || !view->ShopOffer->BillingProduct) return;
    if (PurchasePremiumOfferSignal) PurchasePremiumOfferSignal->Dispatch(*view->ShopOffer->BillingProduct);
}

}  // namespace vexa::game::home::shop

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game::home::shop;
    declare.Mediates<PremiumOfferMediator, PremiumOfferItem>();
}
