/*
 * Fixed-width value sets with explicit numbers, whose text names EnumUtils turns into members.
 */
#pragma once

#include <cstdint>

namespace vexa::game
{

enum class CardRarity : std::int32_t
{
    Common = 0,
    Rare = 1,
    Epic = 2,
    Legendary = 3,
};

enum class UserRoles : std::int32_t
{
    None = 0,
    Admin = 1,
    Dev = 2,
};

// TeamMemberRules compares these with < and >, so the numbers must rise with rank.
enum class TeamMemberRole : std::int32_t
{
    None = 0,
    Member = 1,
    Pro = 2,
    Premium = 3,
    Admin = 4,
};

enum class TeamType : std::int32_t
{
    Open = 0,
    Request_Only = 1,
    Closed = 2,
};

enum class Participant : std::int32_t
{
    None = 0,
    Player = 1,
    Opponent = 2,
};

}  // namespace vexa::game
