#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace vexa::game
{
class CollectionCardEntity;
}

namespace vexa::game::home::team
{

// Which names of a past race open a profile, and which power-up cards a race's id list shows.
struct RaceHistoryRules
{
    struct TappableIds
    {
        std::uint32_t Winner = 0;
        std::uint32_t Loser = 0;

        friend bool operator==(const TappableIds&, const TappableIds&) = default;
    };

    // On the own profile (`ownProfile`) the player's own name opens nothing; 0 is not tappable.
    static TappableIds Tappable(std::uint32_t winnerId, std::uint32_t loserId, std::uint32_t ownId,
                                bool ownProfile);

    // The viewer's power-up cards named in `powerUpIds` (numbers separated by ","), in collection order,
    // once per mention; parts that are not numbers name nothing. At most MaxIcons.
    static constexpr std::size_t MaxIcons = 8;
    static std::vector<const CollectionCardEntity*> PowerUpCards(
        const std::vector<std::shared_ptr<CollectionCardEntity>>& collection, std::string_view powerUpIds);
};

}  // namespace vexa::game::home::team
