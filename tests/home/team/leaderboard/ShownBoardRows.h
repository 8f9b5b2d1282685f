#pragma once

#include "home/team/leaderboard/LeaderboardDialog.h"

#include <cstddef>
#include <string>
#include <vector>

namespace vexa::game::home::team::testing
{

// The names on the rows a board shows, top down: the players' board's and the teams' board's.
inline std::vector<std::string> ShownPlayerNames(const LeaderboardDialog& dialog)
{
    std::vector<std::string> names;
    for (std::size_t index = 0; index < dialog.ShownItems(); ++index)
        names.push_back(dialog.Items()[index]->Parts().TxtUsername->GetText());
    return names;
}

inline std::vector<std::string> ShownTeamNames(const LeaderboardDialog& dialog)
{
    std::vector<std::string> names;
    for (std::size_t index = 0; index < dialog.ShownTeamItems(); ++index)
        names.push_back(dialog.TeamItems()[index]->Parts().TxtTeamName->GetText());
    return names;
}

}  // namespace vexa::game::home::team::testing
