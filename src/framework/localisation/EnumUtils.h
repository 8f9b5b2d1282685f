#pragma once

#include "framework/GameEnums.h"

#include <string_view>

namespace vexa::game
{

// Reads the server's enumeration names, ignoring letter case. A name that matches no member gives the
// enumeration's first (default) member and an error line.
class EnumUtils
{
public:
    static CardRarity ToCardRarity(std::string_view name);
    static UserRoles ToUserRole(std::string_view name);
    static TeamMemberRole ToTeamRole(std::string_view name);
    static TeamType ToTeamType(std::string_view name);
    static Participant ToParticipant(std::string_view name);
};

}  // namespace vexa::game
