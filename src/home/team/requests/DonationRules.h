#pragma once

#include "framework/localisation/DateTime.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace vexa::game
{
class CardDonateAmountEntity;
class CollectionCardEntity;
class IAssetManager;
class TeamConfigEntity;
class TeamStreamCardRequestEntity;
}  // namespace vexa::game

namespace vexa::platform
{
struct Sprite;
}

namespace vexa::game::home::team
{

// What a card request means for the player: the copy the player owns, what the player gave already and
// may give, and why the donate buttons say no.
class DonationRules
{
public:
    // The player's collection card of the requested card, or null.
    static std::shared_ptr<CollectionCardEntity> PlayerCopy(
        const std::vector<std::shared_ptr<CollectionCardEntity>>& cards,
        const TeamStreamCardRequestEntity& request);
    // The copies the player gave to the request so far.
    static std::int32_t Donated(const TeamStreamCardRequestEntity& request, std::uint32_t userId);
    // Copies of the rarity one member may give at the reward level; 0 when the level has no row, which
    // allows no donation.
    static std::int32_t PerDonorMaximum(const std::vector<std::shared_ptr<CardDonateAmountEntity>>& amounts,
                                        std::int32_t rewardLevel, std::string_view rarity);
    // The copies a member may give a day at the reward level; 0 when the configuration has none for it.
    static std::int32_t DailyLimit(const TeamConfigEntity* config, std::int32_t rewardLevel);
    // The received bar's share, 0 to 1; empty when the request asks for nothing.
    static float ReceivedFill(std::int32_t amount, std::int32_t max);

    struct Situation
    {
        bool CoolDown = false;
        bool OwnRequest = false;
        std::int32_t Donated = 0;
        std::int32_t PerDonorMaximum = 0;
        std::int32_t DailyDonations = 0;
        std::int32_t DailyLimit = 0;
        // Copies the player holds; none without a copy.
        std::int32_t CopiesHeld = 0;
        bool HasCopy = false;
    };
    // Why a tap cannot donate, the first reason that holds; empty when nothing stands in the way.
    static std::string_view ReasonKey(const Situation& situation);
};

}  // namespace vexa::game::home::team
