/*
 * Names the API call for the players' trophies board and sends the player rows of its answer out
 * as a signal. The sending slot is static, so all instances share it.
 */
#include "home/team/leaderboard/GetUserTrophiesLeaderboardCommand.h"

#include "data/api/ApiCalls.h"
#include "data/rows/AccountRows.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::team
{

std::string_view GetUserTrophiesLeaderboardCommand::Path() const
{
    return ApiCalls::GetUserTrophiesLeaderboard;
}

void GetUserTrophiesLeaderboardCommand::Deliver(const EntityList& entities, bool local)
{
    // The local flag travels with the rows, so a listener can tell which region they belong to.
    if (DeliverUserTrophiesLeaderboardSignal)
        DeliverUserTrophiesLeaderboardSignal->Dispatch(entities.OfType<ResultUserTrophyLeaderboardEntity>(),
                                                       local);
}

}  // namespace vexa::game::home::team

VEXA_IOC_DECLARE("VEXA.Game.Home.Team.Config")
{
    using namespace vexa::game::home;
    declare.Fires<shell::GetUserTrophiesLeaderboardSignal, team::GetUserTrophiesLeaderboardCommand>();
}
