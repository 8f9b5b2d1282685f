/*
 * Answers what a player owns, has given and may still give for a card request. The functions keep
 * no state and work only on the rows and numbers passed in.
 */
#include "home/team/requests/DonationRules.h"

#include "data/rows/CardRows.h"
#include "data/rows/TeamRows.h"

#include <algorithm>

namespace vexa::game::home::team
{

std::shared_ptr<CollectionCardEntity> DonationRules::PlayerCopy(
    const std::vector<std::shared_ptr<CollectionCardEntity>>& cards,
    const TeamStreamCardRequestEntity& request)
{
    for (const auto& card : cards)
        if (card != nullptr && card->v_card->id == request.v_card->id) return card;
    return nullptr;
}

std::int32_t DonationRules::Donated(const TeamStreamCardRequestEntity& request, std::uint32_t userId)
{
    // Donor ids are signed and the player's is not. Without the sign check, -1 would turn into
    // 4294967295 and could match a real id. The first matching entry decides; amounts are not
    // added up.
    for (const TeamStreamCardRequestDonorVo& donor : request.donors)
        if (donor.user_id >= 0 && static_cast<std::uint32_t>(donor.user_id) == userId) return donor.amount;
    return 0;
}

std::int32_t DonationRules::PerDonorMaximum(
    const std::vector<std::shared_ptr<CardDonateAmountEntity>>& amounts, std::int32_t rewardLevel,
    std::string_view rarity)
{
    for (const auto& amount : amounts)
        if (amount != nullptr && amount->reward_level == rewardLevel)
            return amount->GetAmountForRarity(rarity);
    return 0;
}

std::int32_t DonationRules::DailyLimit(const TeamConfigEntity* config, std::int32_t rewardLevel)
{
    // The reward level is a direct index, so a list of 5 limits covers levels 0 to 4.
    if (config == nullptr || rewardLevel < 0 ||
        static_cast<std::size_t>(rewardLevel) >= config->daily_donation_limit_by_reward_level.size())
        return 0;
    return config->daily_donation_limit_by_reward_level[static_cast<std::size_t>(rewardLevel)];
}

float DonationRules::ReceivedFill(std::int32_t amount, std::int32_t max)
{
    if (max <= 0) return 0.0f;
    // 15 of 20 gives 0.75, and 25 of 20 stays at 1.
    return std::clamp(static_cast<float>(amount) / static_cast<float>(max), 0.0f, 1.0f);
}

std::string_view DonationRules::ReasonKey(const Situation& situation)
{
    if (situation.CoolDown) return "text_donation_blocked_cool_down";
    if (situation.OwnRequest) return "text_donation_blocked_own_request";
    // A maximum of 0 blocks even a first donation, as 0 >= 0 holds; the daily limit below works
    // alike. The order decides the message: a player at both limits reads about the maximum first.
    if (situation.Donated >= situation.PerDonorMaximum) return "text_donation_blocked_max_donated";
    if (situation.DailyDonations >= situation.DailyLimit) return "text_donation_blocked_daily_limit";
    if (situation.HasCopy && situation.CopiesHeld != 0) return {};
    return "text_donation_blocked_not_enough_items";
}

}  // namespace vexa::game::home::team
