#pragma once

#include "framework/GameEnums.h"

#include <stdexcept>
#include <string_view>

namespace vexa::game
{

// Reads the server's enumeration names, ignoring letter case. A name that matches no member raises
// std::invalid_argument to the caller.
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
