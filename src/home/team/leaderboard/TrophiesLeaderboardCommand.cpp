/*
 * Sends the request with the region flag as its single parameter, to the path the derived class
 * supplies.
 */
#include "home/team/leaderboard/TrophiesLeaderboardCommand.h"

#include "data/api/EntityParamKeys.h"

#include <string>

namespace vexa::game::home::team
{

void TrophiesLeaderboardCommand::CallFor(bool local)
{
    CallParameters parameters = CallParameters::object();
    parameters[std::string(EntityParamKeys::Local)] = local;
    Call(Path(), parameters);
}

}  // namespace vexa::game::home::team
