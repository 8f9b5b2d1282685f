/*
 * Calls for one player's profile and gathers the mixed rows of the reply into a single value
 * object, which goes out by signal. InfoOf does the gathering from the reply alone, so it needs no
 * command instance. Deliver sends the object out before it asks for the match history.
 */
#include "home/team/commands/GetUserInfoCommand.h"

#include "data/api/ApiCalls.h"
#include "data/api/EntityParamKeys.h"
#include "data/rows/AccountRows.h"
#include "data/rows/CardRows.h"
#include "data/rows/TeamRows.h"
#include "home/shell/HomeValueObjects.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::team
{
namespace
{
// A profile's loadout is a deck: a server that sends more makes no more tiles.
constexpr std::size_t MaxLoadOuts = 50;
}  // namespace

void GetUserInfoCommand::CallFor(std::uint32_t userId)
{
    CallParameters parameters = CallParameters::object();
    parameters[std::string(EntityParamKeys::UserId)] = userId;
    Call(ApiCalls::GetUserInfo, parameters);
}

std::shared_ptr<shell::UserInfoVo> GetUserInfoCommand::InfoOf(const EntityList& entities)
{
    auto vo = std::make_shared<shell::UserInfoVo>();
    vo->User = entities.GetElement<UserEntity>();
    vo->Progression = entities.GetElement<ProgressionEntity>();
    // Team rows are read only for a user whose team id is not 0; otherwise both fields keep their
    // initial values, even if the reply holds a team.
    if (vo->User != nullptr && vo->User->team_id != 0)
    {
        vo->Team = entities.GetElement<TeamEntity>();
        vo->TeamMemberInfo = entities.GetElement<ResultTeamMemberInfoEntity>();
    }
    vo->LoadOuts = entities.OfType<ResultLoadOutEntity>();
    if (vo->LoadOuts.size() > MaxLoadOuts) vo->LoadOuts.resize(MaxLoadOuts);
    vo->Victories = entities.GetElement<VictoriesEntity>();
    vo->Tokens = entities.GetElement<TokensEntity>();
    vo->Trophies = entities.GetElement<TrophiesEntity>();
    vo->Friends = entities.GetElement<ResultFriendsEntity>();
    // The first active vehicle wins and null rows are skipped.
    for (const auto& vehicle : entities.OfType<VehicleEntity>())
        if (vehicle != nullptr && vehicle->active)
        {
            vo->Vehicle = vehicle;
            break;
        }
    return vo;
}

void GetUserInfoCommand::Deliver(const EntityList& entities, std::uint32_t userId)
{
    if (DeliverUserInfoSignal) DeliverUserInfoSignal->Dispatch(InfoOf(entities));
    // A waiting request is still visible here, because the base class clears its key only after
    // Deliver has returned.
    if (!LaterRequestWaits() && GetMatchHistorySignal) GetMatchHistorySignal->Dispatch(userId);
}

}  // namespace vexa::game::home::team

VEXA_IOC_DECLARE("VEXA.Game.Home.Team.Config")
{
    using namespace vexa::game::home;
    declare.Fires<shell::GetUserInfoSignal, team::GetUserInfoCommand>();
}
