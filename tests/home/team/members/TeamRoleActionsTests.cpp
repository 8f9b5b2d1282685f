/*
 * Tests the rules for promoting and demoting team members as pure functions, with entities built
 * in place and no scene or remote. The first test runs a table of role pairs against a teammate,
 * the player's own row and a member of another team. The second fixes the last action's time and
 * passes in different values of now, so the waiting time is checked without a real clock.
 */
#include "data/rows/AccountRows.h"
#include "data/rows/TeamRows.h"
#include "framework/GameEnums.h"
#include "framework/localisation/DateTime.h"
#include "home/team/members/TeamRoleActions.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace vexa::game::home::testing
{
namespace
{
using team::TeamRoleActions;

TEST(TeamRoleActionsTest, PromoteAndDemoteFollowTheRolesOnOtherMembersOfTheOwnTeamOnly)
{
    struct Case
    {
        std::string own;
        TeamMemberRole member;
        bool promote;
        bool demote;
    };
    // Admin may do both to any role. Premium may do both to a Member but only demote a Pro, and
    // Pro may act on Members alone. A Member may do nothing.
    const std::vector<Case> cases{
        {"Admin", TeamMemberRole::Member, true, true},      {"Admin", TeamMemberRole::Pro, true, true},
        {"Admin", TeamMemberRole::Premium, true, true},     {"Admin", TeamMemberRole::Admin, true, true},
        {"Premium", TeamMemberRole::Member, true, true},    {"Premium", TeamMemberRole::Pro, false, true},
        {"Premium", TeamMemberRole::Premium, false, false}, {"Premium", TeamMemberRole::Admin, false, false},
        {"Pro", TeamMemberRole::Member, true, true},        {"Pro", TeamMemberRole::Pro, false, false},
        {"Pro", TeamMemberRole::Premium, false, false},     {"Member", TeamMemberRole::Member, false, false},
        {"Member", TeamMemberRole::Pro, false, false},
    };
    // The mate shares team 7 with the player and the stranger is in team 8, so with the roles held
    // equal only identity and team can change the outcome.
    UserEntity self;
    self.id = 1;
    self.team_id = 7;
    UserEntity mate;
    mate.id = 2;
    mate.team_id = 7;
    UserEntity stranger;
    stranger.id = 3;
    stranger.team_id = 8;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.own + " on role " + std::to_string(static_cast<int>(c.member)));
        TeamMemberEntity own;
        own.role = c.own;
        EXPECT_EQ(TeamRoleActions::ShowsPromote(&own, self, mate, c.member), c.promote);
        EXPECT_EQ(TeamRoleActions::ShowsDemote(&own, self, mate, c.member), c.demote);
        EXPECT_FALSE(TeamRoleActions::ShowsPromote(&own, self, self, c.member)) << "never on the own row";
        EXPECT_FALSE(TeamRoleActions::ShowsDemote(&own, self, self, c.member));
        EXPECT_FALSE(TeamRoleActions::ShowsPromote(&own, self, stranger, c.member))
            << "never on another team";
        EXPECT_FALSE(TeamRoleActions::ShowsDemote(&own, self, stranger, c.member));
    }
    EXPECT_FALSE(TeamRoleActions::ShowsPromote(nullptr, self, mate, TeamMemberRole::Member))
        << "without the own membership row";
}

TEST(TeamRoleActionsTest, AProWaitsTheWholeMinutesLeftRoundedUpUntilOneSecondAfterTheEnd)
{
    const DateTime last = *DateTime::ParseIso8601("2024-03-01T10:00:00Z");
    constexpr std::int32_t coolDown = 3600;
    // The last action at 10:00 plus 3600 seconds puts the end at 11:00:00.
    const DateTime end = last + TimeSpan::FromSeconds(coolDown);
    struct Case
    {
        std::string name;
        DateTime now;
        std::optional<std::int64_t> minutes;
    };
    // Zero minutes and no value mean different things: at the end itself the result is 0 and still
    // blocks, so a caller must test for a value, not for zero. Parts of a minute round up: 30 s
    // gives 1, and 3841 s is 64 min 1 s and gives 65. Hours count as minutes, so 1 h 5 min is 65
    // and not 5.
    const std::vector<Case> cases{
        {"the end itself still blocks", end, 0},
        {"one second later it goes through", end + TimeSpan::FromSeconds(1), std::nullopt},
        {"30 s left", end - TimeSpan::FromSeconds(30), 1},
        {"1 h 5 min left: the total minutes", end - TimeSpan::FromSeconds(3900), 65},
        {"1 h 4 min 1 s left", end - TimeSpan::FromSeconds(3841), 65},
    };
    TeamMemberEntity pro;
    pro.role = "Pro";
    pro.LastPromoteDemoteAction = last;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TeamRoleActions::CooldownMinutes(&pro, coolDown, c.now), c.minutes);
    }
    for (const char* role : {"Admin", "Premium", "Member"})
    {
        SCOPED_TRACE(role);
        // The copy keeps the time of the last action, so the role is the sole difference; at this
        // same moment a Pro would still get 0.
        TeamMemberEntity other = pro;
        other.role = role;
        EXPECT_EQ(TeamRoleActions::CooldownMinutes(&other, coolDown, end), std::nullopt)
            << "only a Pro waits";
    }
}

}  // namespace
}  // namespace vexa::game::home::testing
