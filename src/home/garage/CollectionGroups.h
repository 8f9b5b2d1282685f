#pragma once

#include "data/rows/CardRows.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace vexa::game::home::garage
{

// The four groups of a deck page's list, each in the order of the sorted cards it was split from.
struct CollectionGroups
{
    using Cards = std::vector<std::shared_ptr<CollectionCardEntity>>;

    // Found and published cards that are not in the deck.
    Cards Available;
    // Published cards not in the deck, not found and not locked.
    Cards ToBeFound;
    // Published cards that the reward level still locks.
    Cards ToBeUnlocked;
    // Cards with a publish stamp, whatever else holds.
    Cards ToBePublished;

    static CollectionGroups Split(const Cards& sortedCards, const std::vector<std::uint32_t>& deckCardIds,
                                  std::int32_t rewardLevel);
};

}  // namespace vexa::game::home::garage
