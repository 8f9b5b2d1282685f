/*
 * Maps names to enumeration values through one small table per enumeration, all searched by the
 * same template. A table's first row doubles as the fallback, so the order of rows is part of the
 * behaviour.
 */
#include "framework/localisation/EnumUtils.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

namespace vexa::game
{
namespace
{
bool SameIgnoringCase(std::string_view a, std::string_view b)
{
    // Sizes are compared first because std::equal reads as many characters from `b` as `a` has.
    // The casts matter too: std::tolower is undefined for negative char values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Takes the table by reference to a fixed-size array, so N is deduced and members[0] exists.
// "epic" finds Epic in the rarity table; "Mythic" matches no row, logs an error and gives Common.
template <typename E, std::size_t N>
E Lookup(std::string_view name, const std::pair<std::string_view, E> (&members)[N], std::string_view type)
{
    for (const auto& [memberName, value] : members)
        if (SameIgnoringCase(memberName, name)) return value;
    // The server sends member names only; anything else must not take a screen down with it.
    vexa::platform::Log::Error("'{}' is not a {}; using {}", name, type, members[0].first);
    return members[0].second;
}
}  // namespace

CardRarity EnumUtils::ToCardRarity(std::string_view name)
{
    // Keep Common first, since unknown names resolve to the first row.
    static const std::pair<std::string_view, CardRarity> members[] = {{"Common", CardRarity::Common},
                                                                      {"Rare", CardRarity::Rare},
                                                                      {"Epic", CardRarity::Epic},
                                                                      {"Legendary", CardRarity::Legendary}};
    return Lookup(name, members, "CardRarity");
}

UserRoles EnumUtils::ToUserRole(std::string_view name)
{
    static const std::pair<std::string_view, UserRoles> members[] = {
        {"None", UserRoles::None}, {"Admin", UserRoles::Admin}, {"Dev", UserRoles::Dev}};
    return Lookup(name, members, "UserRoles");
}

TeamMemberRole EnumUtils::ToTeamRole(std::string_view name)
{
    static const std::pair<std::string_view, TeamMemberRole> members[] = {
        {"None", TeamMemberRole::None},
        {"Member", TeamMemberRole::Member},
        {"Pro", TeamMemberRole::Pro},
        {"Premium", TeamMemberRole::Premium},
        {"Admin", TeamMemberRole::Admin}};
    return Lookup(name, members, "TeamMemberRole");
}

TeamType EnumUtils::ToTeamType(std::string_view name)
{
    // Only letter case is ignored, so the underscore counts: "request_only" matches, while
    // "RequestOnly" falls back to Open.
    static const std::pair<std::string_view, TeamType> members[] = {
        {"Open", TeamType::Open}, {"Request_Only", TeamType::Request_Only}, {"Closed", TeamType::Closed}};
    return Lookup(name, members, "TeamType");
}

Participant EnumUtils::ToParticipant(std::string_view name)
{
    static const std::pair<std::string_view, Participant> members[] = {
        {"None", Participant::None}, {"Player", Participant::Player}, {"Opponent", Participant::Opponent}};
    return Lookup(name, members, "Participant");
}

}  // namespace vexa::game
