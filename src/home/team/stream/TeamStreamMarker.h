#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace vexa::game
{
class TeamStreamEntity;
}

namespace vexa::game::home::team
{

// Where the marker of unseen items goes. Only messages, card requests and battle requests count as
// something to see; member and role changes, join requests and the marker itself do not.
class TeamStreamMarker
{
public:
    static bool IsCounted(const TeamStreamEntity& row);
    // The index, among the rows as shown (oldest first), of the `unread`-th counted row from the newest:
    // the marker goes directly above it. None for an unread count below 1 or above the counted rows.
    static std::optional<std::size_t> PlaceAbove(const std::vector<std::shared_ptr<TeamStreamEntity>>& shown,
                                                 int unread);
};

}  // namespace vexa::game::home::team
