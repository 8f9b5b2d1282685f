#pragma once

namespace vexa::platform
{
class GameObject;
}  // namespace vexa::platform

namespace vexa::game::home::shop
{

// The shop bundle's templates of the daily offers, built in code: the tile contents by slot type, the
// currency icons, the price tags by currency and the purchase dialog's contents.
class ShopOfferTemplates
{
public:
    static void BuildCardContent(vexa::platform::GameObject& root);
    static void BuildCurrencyContent(vexa::platform::GameObject& root);
    static void BuildPurchaseCurrencyContent(vexa::platform::GameObject& root);
    static void BuildToolboxContent(vexa::platform::GameObject& root);
    static void BuildPurchaseCardContent(vexa::platform::GameObject& root);
    static void BuildPurchaseToolboxContent(vexa::platform::GameObject& root);
    static void BuildCurrencyIcon(vexa::platform::GameObject& root);
    static void BuildPriceTag(vexa::platform::GameObject& root);
};

}  // namespace vexa::game::home::shop
