#pragma once

#include <string_view>

namespace vexa::game::race::logic
{

// The values of a race's and a race reward's `race_type`, compared as they stand.
struct RaceTypes
{
    static constexpr std::string_view Pvp = "pvp";
    static constexpr std::string_view Pve = "pve";
    static constexpr std::string_view PveTutorial = "pve_tutorial";
    static constexpr std::string_view PvpFriendly = "pvp_friendly";
};

}  // namespace vexa::game::race::logic
