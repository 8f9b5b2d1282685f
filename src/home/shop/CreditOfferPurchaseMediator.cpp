/*
 * Connects the credit pack dialog to the shared offer purchase logic, adding only the pack's icon
 * lookup and its antimatter price.
 */
#include "home/shop/CreditOfferPurchaseMediator.h"

#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::shop
{

void CreditOfferPurchaseMediator::OnRegister()
{
    OfferPurchaseMediator::OnRegister();
    CreditOfferPurchaseDialog* view = View.Get();
    if (view == nullptr) return;
    // On failure no listener is attached, so OnPurchase cannot run without an offer.
    if (!TakeOffer("The credit pack dialog was opened without its offer; it closes")) return;
    view->SetData(*_shopOffer, AssetManager ? AssetManager->GetShopSprite(_shopOffer->name) : std::nullopt);
    Listen(view->OnPurchase, WhileAlive(this, [this] { OnPurchase(); }));
}

// Relies on the offer taken in OnRegister.
void CreditOfferPurchaseMediator::OnPurchase() { Purchase(_shopOffer->price_hard); }

}  // namespace vexa::game::home::shop

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game::home::shop;
    declare.Mediates<CreditOfferPurchaseMediator, CreditOfferPurchaseDialog>();
}
