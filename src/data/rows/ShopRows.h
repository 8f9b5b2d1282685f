#pragma once

#include "data/rows/CardRows.h"
#include "data/rows/Entity.h"
#include "platform/device/IStoreBilling.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexa::game
{

// An offer of the shop catalogue. Not final: the special offers are offers too.
class ShopOfferEntity : public Entity
{
    VEXA_ENTITY(ShopOfferEntity, "ShopOffer")

public:
    std::int32_t hard = 0;  // antimatter granted
    // Also the platform store's product id of an offer bought with real money.
    std::string name;
    std::string package_id;
    std::int32_t price_hard = 0;
    std::vector<std::int32_t> price_hard_by_league;
    std::int32_t soft = 0;  // credits granted
    std::string toolbox_type;
    std::int32_t toolbox_level = 0;
    // Not sent: the purchase controller sets the store's product whose id is `name`.
    std::optional<vexa::platform::StoreProduct> BillingProduct;
};

class SpecialShopOfferEntity final : public ShopOfferEntity
{
    VEXA_ENTITY(SpecialShopOfferEntity, "SpecialShopOffer")

public:
    std::uint32_t card_id = 0;
    std::int32_t card_amount = 0;
    std::string discount;
    // Not sent: the shop screens set the player's card for card_id and the league.
    std::shared_ptr<CollectionCardEntity> CollectionCard;
    std::int32_t League = 0;
};

class SpecialShopOfferSlotEntity final : public Entity
{
    VEXA_ENTITY(SpecialShopOfferSlotEntity, "SpecialShopOfferSlot")

public:
    std::int32_t purchased = 0;
    std::int32_t special_shop_offer_id = 0;
    std::string stamp_expires;
    bool show_in_popup = false;
    std::shared_ptr<SpecialShopOfferEntity> v_special_shop_offer = std::make_shared<SpecialShopOfferEntity>();

    DateTime ExpiresDateTime;

    void AfterRead() override;
};

// A daily offer.
class OfferSlotEntity final : public Entity
{
    VEXA_ENTITY(OfferSlotEntity, "OfferSlot")

public:
    std::int32_t slot = 0;
    std::string type;
    std::string sub_type;
    std::int32_t amount = 0;
    std::int32_t value = 0;
    std::string price_type;
    std::int32_t price_amount = 0;
    bool purchased = false;
    std::string stamp_expires;
    std::shared_ptr<CardEntity> v_card = std::make_shared<CardEntity>();

    DateTime ExpiresDateTime;

    void AfterRead() override;
};

class CardOfferSlotEntity final : public Entity
{
    VEXA_ENTITY(CardOfferSlotEntity, "CardOfferSlot")

public:
    std::int32_t amount = 0;
    std::int32_t max_amount = 0;
    std::int32_t price = 0;
    std::string stamp_expires;
    std::shared_ptr<CardEntity> v_card = std::make_shared<CardEntity>();
    std::shared_ptr<PowerUpEntity> v_power_up = std::make_shared<PowerUpEntity>();

    DateTime ExpiresDateTime;

    void AfterRead() override;
};

class BoostEntity final : public Entity
{
    VEXA_ENTITY(BoostEntity, "Boost")

public:
    static constexpr std::string_view BOOST_TYPE_TOOLBOX_UNLOCKING = "toolbox_unlocking";
    static constexpr std::string_view BOOST_TYPE_VICTORY_CREDISTS_REWARD = "victory_credist_reward";
    static constexpr std::string_view BOOST_TYPE_TOKEN_TOOLBOX_CONTENT = "token_toolbox_content";

    std::string type;
    float value = 0.0f;
    std::int32_t hard = 0;
    std::int32_t lifetime = 0;
    std::string v_value_label;
};

// A boost the player has bought and that still runs.
class ActiveBoostEntity final : public Entity
{
    VEXA_ENTITY(ActiveBoostEntity, "ActiveBoost")

public:
    std::string stamp_expired;
    std::shared_ptr<BoostEntity> v_boost = std::make_shared<BoostEntity>();

    DateTime ExpiresDateTime;

    void AfterRead() override;
};

}  // namespace vexa::game
