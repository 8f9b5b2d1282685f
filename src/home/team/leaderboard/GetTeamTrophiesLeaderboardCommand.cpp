/*
 * Names the API call for the teams' trophies board and sends the team rows of its answer out as a
 * signal, with the flag that tells local from global.
 */
#include "home/team/leaderboard/GetTeamTrophiesLeaderboardCommand.h"

#include "data/api/ApiCalls.h"
#include "data/rows/TeamRows.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::team
{

std::string_view GetTeamTrophiesLeaderboardCommand::Path() const
{
    return ApiCalls::GetTeamTrophiesLeaderboard;
}

void GetTeamTrophiesLeaderboardCommand::Deliver(const EntityList& entities, bool local)
{
    // Entities of other types are left out; an answer without team rows is still dispatched.
    if (DeliverTeamTrophiesLeaderboardSignal)
        DeliverTeamTrophiesLeaderboardSignal->Dispatch(entities.OfType<ResultTeamTrophyLeaderboardEntity>(),
                                                       local);
}

}  // namespace vexa::game::home::team

VEXA_IOC_DECLARE("VEXA.Game.Home.Team.Config")
{
    using namespace vexa::game::home;
    declare.Fires<shell::GetTeamTrophiesLeaderboardSignal, team::GetTeamTrophiesLeaderboardCommand>();
}
