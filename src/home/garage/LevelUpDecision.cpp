/*
 * Works out from a card, the credits held and the server configuration what a tap on upgrade leads
 * to and what buying the level-up costs. Nothing is stored between calls. Decide looks at the
 * copies first and at credits only when the copies suffice, while BuyLevelUpPrice::Of prices both
 * shortfalls together.
 */
#include "home/garage/LevelUpDecision.h"

#include "home/shop/AntimatterPrice.h"

#include <array>
#include <cmath>
#include <string_view>

namespace vexa::game::home::garage
{

LevelUpDecision LevelUpDecision::Decide(const CollectionCardEntity& card, const BankEntity* bank,
                                        const GeneralConfigEntity* config)
{
    LevelUpDecision decision;
    if (card.amount < card.v_card_upgrade_amount)
    {
        const bool compensation =
            config != nullptr && config->card_compensation_config && config->card_compensation_config->active;
        decision.Choice = compensation ? Step::BuyLevelUp : Step::Nothing;
        return decision;
    }
    // For a cost of 1000 with 400 credits held, 600 are missing; with 1000 or more held the result
    // is 0 or below and the level-up goes out at once.
    const std::int64_t missing =
        static_cast<std::int64_t>(card.v_card_upgrade_cost) - (bank != nullptr ? bank->soft : 0);
    if (missing <= 0)
    {
        decision.Choice = Step::LevelUpNow;
        return decision;
    }
    decision.MissingCredits = static_cast<std::int32_t>(missing);
    const float ratio = config != nullptr ? config->soft_per_hard_exchange_ratio : 0.0f;
    // Without a configuration the ratio is 0, which prices nothing, so missing credits then end in
    // Nothing.
    decision.Choice = shop::AntimatterPrice::ForCredits(decision.MissingCredits, ratio)
                          ? Step::PayMissingCredits
                          : Step::Nothing;
    return decision;
}

std::int32_t BuyLevelUpPrice::PricePerCopy(const CardCompensationEntity& compensation,
                                           const std::string& rarity)
{
    static constexpr std::array<std::string_view, 4> Rarities{"common", "rare", "epic", "legendary"};
    // The position in Rarities is the index into the prices, so both must keep the same order:
    // "epic" reads prices[2], and a list of two entries gives it 0.
    for (std::size_t k = 0; k < Rarities.size(); ++k)
        if (rarity == Rarities[k]) return k < compensation.prices.size() ? compensation.prices[k] : 0;
    return 0;
}

BuyLevelUpPrice BuyLevelUpPrice::Of(const CollectionCardEntity& card, const GeneralConfigEntity& config,
                                    std::int32_t soft)
{
    BuyLevelUpPrice price;
    const CardCompensationEntity empty;
    const CardCompensationEntity& compensation =
        config.card_compensation_config ? *config.card_compensation_config : empty;
    const float perCopy = static_cast<float>(PricePerCopy(compensation, card.v_card->rarity));
    // Seven copies of ten at 5 each give 15; at level 0 with an unlock minimum of 20 the price
    // becomes 20.
    price.MissingCards = std::ceil(perCopy * static_cast<float>(card.v_card_upgrade_amount - card.amount));
    if (card.level == 0 &&
        price.MissingCards < static_cast<float>(compensation.min_price_card_compensation_unlock))
        price.MissingCards = static_cast<float>(compensation.min_price_card_compensation_unlock);
    if (soft < card.v_card_upgrade_cost)
    {
        price.CreditsShort = true;
        const std::optional<std::int32_t> credits = shop::AntimatterPrice::ForCredits(
            card.v_card_upgrade_cost - soft, config.soft_per_hard_exchange_ratio);
        // When the credits have no price, MissingCredits is 0 and Total covers the copies alone,
        // so Payable has to be checked before Total is used.
        price.Payable = credits.has_value();
        price.MissingCredits = credits ? static_cast<float>(*credits) : 0.0f;
    }
    return price;
}

}  // namespace vexa::game::home::garage
