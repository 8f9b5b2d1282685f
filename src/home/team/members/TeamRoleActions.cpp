/*
 * Decides which role actions a member's profile offers the player and how long the player still
 * has to wait before the next one. Promote and demote share the same team check and differ only in
 * the role rule they then ask.
 */
#include "home/team/members/TeamRoleActions.h"

#include "data/rows/AccountRows.h"
#include "data/rows/TeamRows.h"
#include "framework/TeamMemberRules.h"
#include "framework/localisation/EnumUtils.h"

namespace vexa::game::home::team
{
namespace
{
// Nobody promotes or demotes themselves or someone from another team. The null check comes first
// and lets the callers read own->role after their &&.
bool IsOtherTeamMate(const TeamMemberEntity* own, const UserEntity& ownUser, const UserEntity& member)
{
    return own != nullptr && member.team_id == ownUser.team_id && member.id != ownUser.id;
}
}  // namespace

bool TeamRoleActions::ShowsPromote(const TeamMemberEntity* own, const UserEntity& ownUser,
                                   const UserEntity& member, TeamMemberRole memberRole)
{
    return IsOtherTeamMate(own, ownUser, member) &&
           TeamMemberRules::CanPromoteUser(EnumUtils::ToTeamRole(own->role), memberRole);
}

bool TeamRoleActions::ShowsDemote(const TeamMemberEntity* own, const UserEntity& ownUser,
                                  const UserEntity& member, TeamMemberRole memberRole)
{
    return IsOtherTeamMate(own, ownUser, member) &&
           TeamMemberRules::CanDemoteUser(EnumUtils::ToTeamRole(own->role), memberRole);
}

std::optional<std::int64_t> TeamRoleActions::CooldownMinutes(const TeamMemberEntity* own,
                                                             std::int32_t coolDownSeconds, DateTime now)
{
    // The wait applies only to the Pro role; other roles get no value, which means no cooldown.
    if (own == nullptr || EnumUtils::ToTeamRole(own->role) != TeamMemberRole::Pro) return std::nullopt;
    const DateTime end = own->LastPromoteDemoteAction + TimeSpan::FromSeconds(coolDownSeconds);
    // An end exactly equal to now is not yet past and gives 0 minutes rather than no value.
    if (end < now) return std::nullopt;
    const std::int64_t left = (end - now).Ticks;
    // Rounds up to whole minutes, so 61 seconds left give 2, 60 give 1, and a single second still
    // gives 1.
    return (left + TimeSpan::TicksPerMinute - 1) / TimeSpan::TicksPerMinute;
}

}  // namespace vexa::game::home::team
