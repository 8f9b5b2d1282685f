/*
 * Checks how the value attached to a challenge becomes a player id, where 0 means the whole team
 * and nullopt means no challenge can be made.
 */
#include "home/team/menu/ChoseFriendlyRaceTypeMediator.h"

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vexa::game::home::testing
{
namespace
{
TEST(ChoseFriendlyRaceTypeTest, OnlyANonNegativeWholeNumberNamesThePlayerToChallenge)
{
    struct Case
    {
        std::string name;
        std::any data;
        std::optional<std::uint32_t> userId;
    };
    // Cut to 32 bits, 1 << 33 would become 0 and challenge the whole team, so an id out of range
    // has to give nullopt instead.
    const std::vector<Case> cases{
        {"the whole team", std::int32_t{0}, 0u},
        {"a member", std::uint32_t{42}, 42u},
        {"a wide id", std::int64_t{42}, 42u},
        {"a negative id", std::int32_t{-1}, std::nullopt},
        {"an id past 32 bits", std::int64_t{1} << 33, std::nullopt},
        {"no data: not the whole team", std::any{}, std::nullopt},
        {"a text", std::string("42"), std::nullopt},
        {"a real number", 1.0, std::nullopt},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(team::ChoseFriendlyRaceTypeMediator::UserIdOf(c.data), c.userId);
    }
}

}  // namespace
}  // namespace vexa::game::home::testing
