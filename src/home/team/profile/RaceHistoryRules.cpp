/*
 * Decides which names of a past race can be tapped and picks the cards for its power-up icons.
 * PowerUpCards reads the id list through ParseIds and matches it against the collection; Tappable
 * stands apart and works on ids alone.
 */
#include "home/team/profile/RaceHistoryRules.h"

#include "data/rows/CardRows.h"

#include <charconv>

namespace vexa::game::home::team
{
namespace
{
std::vector<std::uint32_t> ParseIds(std::string_view text)
{
    std::vector<std::uint32_t> ids;
    while (true)
    {
        const std::size_t comma = text.find(',');
        const std::string_view part = text.substr(0, comma);
        std::uint32_t id = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), id);
        // The whole part has to be a number that fits 32 bits. "12,,x,7" gives 12 and 7, while
        // "12a" or a part with a leading space is dropped.
        if (!part.empty() && error == std::errc{} && end == part.data() + part.size()) ids.push_back(id);
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return ids;
}
}  // namespace

RaceHistoryRules::TappableIds RaceHistoryRules::Tappable(std::uint32_t winnerId, std::uint32_t loserId,
                                                         std::uint32_t ownId, bool ownProfile)
{
    if (!ownProfile) return {winnerId, loserId};
    if (winnerId == ownId) return {0, loserId};
    // The loser is taken to be the owner without a comparison: with own id 5, winner 9 and loser 5
    // give {9, 0}.
    return {winnerId, 0};
}

// The result borrows its pointers from the collection, which must outlive it. A collection holding
// power-ups 3 and 5 with the list "5,3,5" gives 3, 5, 5.
std::vector<const CollectionCardEntity*> RaceHistoryRules::PowerUpCards(
    const std::vector<std::shared_ptr<CollectionCardEntity>>& collection, std::string_view powerUpIds)
{
    std::vector<const CollectionCardEntity*> cards;
    if (collection.empty()) return cards;
    const std::vector<std::uint32_t> ids = ParseIds(powerUpIds);
    for (const auto& card : collection)
    {
        if (card == nullptr || card->v_power_up->id == 0) continue;
        for (const std::uint32_t id : ids)
        {
            if (id != card->v_power_up->power_up_id) continue;
            if (cards.size() == MaxIcons) return cards;
            cards.push_back(card.get());
        }
    }
    return cards;
}

}  // namespace vexa::game::home::team
