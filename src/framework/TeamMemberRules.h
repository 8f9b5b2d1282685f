/*
 * Answers permission questions from roles alone, without state; the two checks on another member
 * weigh the caller's own role against the target's.
 */
#pragma once

#include "framework/GameEnums.h"

namespace vexa::game
{

// Who may do what in a team, by member role.
class TeamMemberRules
{
public:
    static bool CanEditTeam(TeamMemberRole role)
    {
        return role == TeamMemberRole::Premium || role == TeamMemberRole::Admin;
    }
    // By number this admits Pro, Premium and Admin.
    static bool CanSendInvites(TeamMemberRole role) { return role > TeamMemberRole::Member; }
    static bool CanPromoteUser(TeamMemberRole ownRole, TeamMemberRole memberRole)
    {
        if (ownRole == TeamMemberRole::Admin) return true;
        // Pro and Premium may raise a plain Member only; Admin was already let through for any
        // target.
        return (ownRole == TeamMemberRole::Premium || ownRole == TeamMemberRole::Pro) &&
               memberRole == TeamMemberRole::Member;
    }
    static bool CanDemoteUser(TeamMemberRole ownRole, TeamMemberRole memberRole)
    {
        switch (ownRole)
        {
            case TeamMemberRole::Admin: return true;
            // Below Premium means None, Member or Pro, so a Premium member cannot demote an equal
            // or an Admin.
            case TeamMemberRole::Premium: return memberRole < TeamMemberRole::Premium;
            case TeamMemberRole::Pro: return memberRole == TeamMemberRole::Member;
            default: return false;
        }
    }
};

}  // namespace vexa::game
