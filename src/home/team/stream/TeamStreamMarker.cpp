/*
 * Finds the marker's index by walking the shown rows back from the newest and counting those of
 * three tables.
 */
#include "home/team/stream/TeamStreamMarker.h"

#include "data/rows/TeamRows.h"

namespace vexa::game::home::team
{

bool TeamStreamMarker::IsCounted(const TeamStreamEntity& row)
{
    const std::string_view table = row.GetTableName();
    return table == TeamStreamMessageEntity::TableName || table == TeamStreamCardRequestEntity::TableName ||
           table == TeamStreamFriendlyBattleRequestEntity::TableName;
}

std::optional<std::size_t> TeamStreamMarker::PlaceAbove(
    const std::vector<std::shared_ptr<TeamStreamEntity>>& shown, int unread)
{
    if (unread < 1) return std::nullopt;
    int counted = 0;
    // The test comes before the decrement, so index 0 is still visited and an empty list skips the
    // body. For message, join request, message, message, an unread of 2 gives index 2 and 3 gives
    // index 0.
    for (std::size_t index = shown.size(); index-- > 0;)
    {
        if (shown[index] == nullptr || !IsCounted(*shown[index])) continue;
        if (++counted == unread) return index;
    }
    return std::nullopt;
}

}  // namespace vexa::game::home::team
