#pragma once

#include "framework/GameEnums.h"
#include "framework/localisation/DateTime.h"

#include <cstdint>
#include <optional>

namespace vexa::game
{
class TeamMemberEntity;
class UserEntity;
}  // namespace vexa::game

namespace vexa::game::home::team
{

// The rules by which a member acts on another: which of promote and demote a row offers, when a Pro must
// wait, and which action asks first.
class TeamRoleActions
{
public:
    // Offered on the row of another member of the player's own team, by the role rules; never on the
    // player's own row, never without the player's membership row.
    static bool ShowsPromote(const TeamMemberEntity* own, const UserEntity& ownUser, const UserEntity& member,
                             TeamMemberRole memberRole);
    static bool ShowsDemote(const TeamMemberEntity* own, const UserEntity& ownUser, const UserEntity& member,
                            TeamMemberRole memberRole);
    // While a Pro's cooldown runs (its end not before `now`), the whole minutes still to wait, rounded up;
    // none when the action may go ahead. Other roles never wait.
    static std::optional<std::int64_t> CooldownMinutes(const TeamMemberEntity* own,
                                                       std::int32_t coolDownSeconds, DateTime now);
    // Promoting a Premium makes a new Admin, and demoting a Member removes them: both ask first.
    static bool PromoteAsks(TeamMemberRole memberRole) { return memberRole == TeamMemberRole::Premium; }
    static bool DemoteAsks(TeamMemberRole memberRole) { return memberRole == TeamMemberRole::Member; }
};

}  // namespace vexa::game::home::team
