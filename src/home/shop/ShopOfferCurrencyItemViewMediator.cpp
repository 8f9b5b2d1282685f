/*
 * Fills a currency slot with an icon prefab looked up by the slot's sub_type, and forwards
 * language changes to the view. A sub_type of "gold" asks for currency_icon_gold.
 */
#include "home/shop/ShopOfferCurrencyItemViewMediator.h"

#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

#include <string>

namespace vexa::game::home::shop
{

void ShopOfferCurrencyItemViewMediator::OnViewInitialized()
{
    ShopOfferCurrencyItemView* view = View.Get();
    if (view == nullptr || view->Item == nullptr) return;
    const vexa::platform::GameObject* icon =
        AssetManager ? AssetManager->GetShopOfferPrefab("currency_icon_" + view->Item->sub_type) : nullptr;
    // Without an asset manager the icon is null, yet SetData still runs with the chosen scale.
    view->SetData(icon, view->PurchaseContent ? PurchaseScale : TileScale);
}

void ShopOfferCurrencyItemViewMediator::UpdateLocalization()
{
    if (ShopOfferCurrencyItemView* view = View.Get()) view->UpdateLocalization();
}

}  // namespace vexa::game::home::shop

VEXA_IOC_DECLARE("VEXA.Game.Home.View")
{
    using namespace vexa::game::home::shop;
    declare.Mediates<ShopOfferCurrencyItemViewMediator, ShopOfferCurrencyItemView>();
}
