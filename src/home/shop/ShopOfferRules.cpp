/*
 * Calculates what the shop's tile blocks show, with no state kept between calls: tile positions,
 * card progress, booster state and text type, and picture keys. Both card functions take a null
 * card as a valid input.
 */
#include "home/shop/ShopOfferRules.h"

#include "framework/localisation/Translator.h"

#include <algorithm>

namespace vexa::game::home::shop
{

ShopOfferRules::GridPlacement ShopOfferRules::Grid(std::size_t count, float width,
                                                   vexa::platform::Vector2 tile)
{
    GridPlacement placement;
    // With width 900 and tiles of 280 by 260 the gap is 30, so the columns start at 0, 310 and
    // 620.
    const float gap = (width - static_cast<float>(Columns) * tile.x) * 0.5f;
    float x = 0.0f;
    float y = 0.0f;
    for (std::size_t index = 0; index < count; ++index)
    {
        placement.Positions.push_back({x, -y});
        x += gap + tile.x;
        // The second test opens no row after the last tile: 3 tiles of that size stay 260 high, 4
        // make 550.
        if ((index + 1) % Columns == 0 && index + 1 < count)
        {
            x = 0.0f;
            y += gap + tile.y;
        }
    }
    placement.Height = tile.y + y;
    return placement;
}

ShopOfferRules::CardProgress ShopOfferRules::Progress(const CollectionCardEntity* card)
{
    if (card == nullptr) return {"0", 0.0f};
    // Without an upgrade amount the bar is full; the test also keeps the division below from a
    // zero divisor.
    if (card->v_card_upgrade_amount <= 0) return {Translator::Format("{0:n0}", card->amount), 1.0f};
    // 15 copies of 10 read "15/10" but fill only 1.0.
    const float fill = static_cast<float>(std::min(card->amount, card->v_card_upgrade_amount)) /
                       static_cast<float>(card->v_card_upgrade_amount);
    return {std::to_string(card->amount) + "/" + std::to_string(card->v_card_upgrade_amount),
            std::max(fill, 0.0f)};
}

bool ShopOfferRules::IsActive(const ActiveBoostEntity* active, DateTime serverNow)
{
    return active != nullptr && active->ExpiresDateTime > serverNow;
}

std::string ShopOfferRules::BoostTextType(const std::string& type)
{
    if (type == BoostEntity::BOOST_TYPE_VICTORY_CREDISTS_REWARD) return "victory_credits_reward";
    return type;
}

std::optional<CardAssetKey> ShopOfferRules::CardKey(const CollectionCardEntity* card)
{
    if (card == nullptr) return std::nullopt;
    // An id of 0 in a linked row counts as that part being absent.
    return CardAssetKey{.Type = card->type,
                        .IconName = card->GetIconName(),
                        .HasPowerUp = card->v_power_up->id != 0,
                        .HasPerk = card->v_perk->id != 0,
                        .HasComponent = card->v_component->id != 0,
                        .HasCar = card->v_car->id != 0};
}

}  // namespace vexa::game::home::shop
