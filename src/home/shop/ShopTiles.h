#pragma once

#include "platform/math/Vector2.h"

namespace vexa::platform
{
class GameObject;
}  // namespace vexa::platform

namespace vexa::game::home::shop
{

class BoosterOfferItemView;
class ConsumableItem;
class ShopBoosterView;
class CreditOfferItem;
class DailyOffersItemView;
class DailyShopOfferItemContainerView;
class PremiumOfferItem;
class SpecialShopOfferItem;
class ToolboxOfferItem;

// The shop's offer tiles, built in code under a parent at a position (the tile's centre).
class ShopTiles
{
public:
    static constexpr vexa::platform::Vector2 TileSize{300.0f, 400.0f};
    static constexpr vexa::platform::Vector2 BannerSize{1000.0f, 700.0f};

    static ConsumableItem& BuildConsumableItem(vexa::platform::GameObject& parent,
                                               vexa::platform::Vector2 position);
    static SpecialShopOfferItem& BuildSpecialShopOfferItem(vexa::platform::GameObject& parent,
                                                           vexa::platform::Vector2 position);
    static ToolboxOfferItem& BuildToolboxOfferItem(vexa::platform::GameObject& parent,
                                                   vexa::platform::Vector2 position);
    static PremiumOfferItem& BuildPremiumOfferItem(vexa::platform::GameObject& parent,
                                                   vexa::platform::Vector2 position);
    static DailyShopOfferItemContainerView& BuildDailyShopOfferItemContainerView(
        vexa::platform::GameObject& parent, vexa::platform::Vector2 position);
    // The block's width spans three tiles with two gaps of 30.
    static DailyOffersItemView& BuildDailyOffersItemView(vexa::platform::GameObject& parent,
                                                         vexa::platform::Vector2 position);
    static BoosterOfferItemView& BuildBoosterOfferItemView(vexa::platform::GameObject& parent,
                                                           vexa::platform::Vector2 position);
    static ShopBoosterView& BuildShopBoosterView(vexa::platform::GameObject& parent,
                                                 vexa::platform::Vector2 position);
    static CreditOfferItem& BuildCreditOfferItem(vexa::platform::GameObject& parent,
                                                 vexa::platform::Vector2 position);
};

}  // namespace vexa::game::home::shop
