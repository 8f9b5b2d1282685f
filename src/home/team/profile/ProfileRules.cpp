/*
 * Computes the figures of a player's profile and decides which friend and team actions it offers.
 * The functions keep no state and work from their arguments alone, apart from the formatting of
 * the average by Translator. XpNeeded feeds LevelFill: a level past the table needs 0 xp, which
 * LevelFill shows as a full bar.
 */
#include "home/team/profile/ProfileRules.h"

#include "data/rows/AccountRows.h"
#include "data/rows/CardRows.h"
#include "data/rows/ServerConfigRows.h"
#include "framework/TeamMemberRules.h"
#include "framework/localisation/EnumUtils.h"
#include "framework/localisation/Translator.h"

#include <algorithm>
#include <cmath>

namespace vexa::game::home::team
{

std::int32_t ProfileRules::XpNeeded(const GeneralConfigEntity* config, const ProgressionEntity& progression)
{
    // The level itself is the index, so with three entries levels 0 to 2 have a value and level 3
    // gives 0.
    if (config == nullptr || progression.player_level >= config->xp_levels.size()) return 0;
    return config->xp_levels[progression.player_level];
}

float ProfileRules::LevelFill(std::int32_t xpInLevel, std::int32_t xpNeeded)
{
    // This also keeps the division below from dividing by zero. Otherwise 150 of 200 gives 0.75,
    // and 250 of 200 is held at 1.
    if (xpNeeded == 0) return 1.0f;
    return std::clamp(static_cast<float>(xpInLevel) / static_cast<float>(xpNeeded), 0.0f, 1.0f);
}

std::string ProfileRules::AverageCost(const std::vector<std::shared_ptr<ResultLoadOutEntity>>& loadOuts)
{
    double sum = 0.0;
    double count = 0.0;
    bool mirror = false;
    for (const auto& loadOut : loadOuts)
    {
        if (loadOut == nullptr || loadOut->v_power_up == nullptr) continue;
        // A mirror is left out of sum and count and only remembered, so a second one changes
        // nothing.
        if (loadOut->v_power_up->name == "mirror")
        {
            mirror = true;
            continue;
        }
        sum += loadOut->v_power_up->cost;
        count += 1.0;
    }
    if (count == 0.0) return "0";
    double average = sum / count;
    // The first term spreads the old sum over one more card, the second adds the mirror's share,
    // average plus 1. Costs 3, 4 and 5 give an average of 4; with a mirror that is 3 + 5 / 4 =
    // 4.25, which rounds to 4.2.
    if (mirror) average = average * count / (count + 1.0) + ((count + sum) / count) / (count + 1.0);
    // One decimal, halves to even.
    const double rounded = std::nearbyint(average * 10.0) / 10.0;
    return Translator::Format("{0:n1}", rounded);
}

ProfileRules::FriendButtons ProfileRules::FriendButtonsFor(const ResultFriendsEntity* friends)
{
    // The order matters: an existing friendship wins over a request. A set requested flag offers
    // removal together with the pending text, and a set requests flag keeps the add button beside
    // it. A null record offers only the add button.
    if (friends != nullptr && friends->friends) return {false, true, false};
    if (friends != nullptr && friends->requested) return {false, true, true};
    return {true, false, friends != nullptr && friends->requests};
}

ProfileRules::TeamActions ProfileRules::TeamActionsFor(std::uint32_t ownTeamId, TeamMemberRole ownRole,
                                                       std::uint32_t viewedTeamId, bool viewedIsFriend,
                                                       const std::string* viewedRole)
{
    if (ownTeamId == 0) return {};
    // A role that may not invite falls through to the checks below. With own team 7, a friend in
    // team 9 can be invited, while a friend in team 7 gets the promotion actions instead.
    if (viewedTeamId == 0 || (viewedIsFriend && viewedTeamId != ownTeamId))
        if (TeamMemberRules::CanSendInvites(ownRole)) return {true, false, false};
    if (viewedTeamId != ownTeamId || viewedRole == nullptr) return {};
    const TeamMemberRole memberRole = EnumUtils::ToTeamRole(*viewedRole);
    return {false, TeamMemberRules::CanPromoteUser(ownRole, memberRole),
            TeamMemberRules::CanDemoteUser(ownRole, memberRole)};
}

}  // namespace vexa::game::home::team
