/*
 * Passes language changes on to the price tag while the view exists; the first fill takes the same
 * path, so both write identical text.
 */
#include "home/shop/ShopOfferPriceItemViewMediator.h"

#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::shop
{

void ShopOfferPriceItemViewMediator::UpdateLocalization()
{
    if (ShopOfferPriceItemView* view = View.Get()) view->UpdateLocalization();
}

}  // namespace vexa::game::home::shop

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game::home::shop;
    declare.Mediates<ShopOfferPriceItemViewMediator, ShopOfferPriceItemView>();
}
