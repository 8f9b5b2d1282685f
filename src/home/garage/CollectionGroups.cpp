/*
 * Puts a card into a group by testing publish stamp, lock, deck membership and found state in that
 * order; the first match decides.
 */
#include "home/garage/CollectionGroups.h"

#include <algorithm>

namespace vexa::game::home::garage
{

CollectionGroups CollectionGroups::Split(const Cards& sortedCards,
                                         const std::vector<std::uint32_t>& deckCardIds,
                                         std::int32_t rewardLevel)
{
    CollectionGroups groups;
    for (const auto& card : sortedCards)
    {
        if (card == nullptr) continue;
        if (!card->v_card->publish_stamp.empty())
        {
            groups.ToBePublished.push_back(card);
            continue;
        }
        if (card->IsLocked(rewardLevel))
        {
            groups.ToBeUnlocked.push_back(card);
            continue;
        }
        // A deck card that is still locked or stamped was already listed above, so the deck ids
        // hide a card only when it is published and unlocked.
        if (std::find(deckCardIds.begin(), deckCardIds.end(), card->id) != deckCardIds.end()) continue;
        (card->IsFound() ? groups.Available : groups.ToBeFound).push_back(card);
    }
    return groups;
}

}  // namespace vexa::game::home::garage
