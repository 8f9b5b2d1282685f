#pragma once

#include "data/rows/AccountRows.h"
#include "data/rows/CardRows.h"
#include "data/rows/ServerConfigRows.h"

#include <cstdint>

namespace vexa::game::home::garage
{

// What the upgrade button of a card dialog leads to. With enough copies and credits the level-up goes out
// at once; missing credits are paid with antimatter through the credits shortfall dialog; missing copies,
// and the credits with them, are bought through the buy-level-up dialog while the server's card
// compensation is active. Credits that no exchange ratio prices (0 or below) cannot be paid for.
struct LevelUpDecision
{
    enum class Step
    {
        Nothing,
        // Dialog 68 with the card.
        BuyLevelUp,
        // LevelUpCardSignal without compensation.
        LevelUpNow,
        // Dialog 33 with MissingCredits.
        PayMissingCredits,
    };

    Step Choice = Step::Nothing;
    std::int32_t MissingCredits = 0;

    // A missing bank row counts as holding nothing, a missing configuration as no compensation.
    static LevelUpDecision Decide(const CollectionCardEntity& card, const BankEntity* bank,
                                  const GeneralConfigEntity* config);
};

// The antimatter price of the copies, and the credits, missing for a card's next level (dialog 68).
struct BuyLevelUpPrice
{
    float MissingCards = 0.0f;
    float MissingCredits = 0.0f;
    // The credits fall short: MissingCredits holds their price.
    bool CreditsShort = false;
    // False when credits are short and no exchange ratio prices them.
    bool Payable = true;

    float Total() const { return MissingCards + MissingCredits; }

    // A price per copy by rarity (common, rare, epic, legendary; an unknown rarity or a missing entry prices
    // 0); a card not found yet costs at least the unlock minimum.
    static BuyLevelUpPrice Of(const CollectionCardEntity& card, const GeneralConfigEntity& config,
                              std::int32_t soft);
    static std::int32_t PricePerCopy(const CardCompensationEntity& compensation, const std::string& rarity);
};

}  // namespace vexa::game::home::garage
