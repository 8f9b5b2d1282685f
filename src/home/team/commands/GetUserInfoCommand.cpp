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

void GetUserInfoCommand::Execute()
{
    // A command that was aborted is no longer retained: what waited for it went with the restart.
    if (const auto sending = Sending.lock();
        sending != nullptr && sending.get() != this && sending->IsRetained())
    {
        sending->_next = *UserId;
        return;
    }
    Sending = SharedFromThis<GetUserInfoCommand>();
    Send(*UserId);
}

void GetUserInfoCommand::Send(std::uint32_t userId)
{
    _userId = userId;
    CallParameters parameters = CallParameters::object();
    parameters[std::string(EntityParamKeys::UserId)] = userId;
    Call(ApiCalls::GetUserInfo, parameters);
}

std::shared_ptr<shell::UserInfoVo> GetUserInfoCommand::InfoOf(const EntityList& entities)
{
    auto vo = std::make_shared<shell::UserInfoVo>();
    vo->User = entities.GetElement<UserEntity>();
    vo->Progression = entities.GetElement<ProgressionEntity>();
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
    for (const auto& vehicle : entities.OfType<VehicleEntity>())
        if (vehicle != nullptr && vehicle->active)
        {
            vo->Vehicle = vehicle;
            break;
        }
    return vo;
}

void GetUserInfoCommand::OnCompleted(const EntityList& entities)
{
    if (DeliverUserInfoSignal) DeliverUserInfoSignal->Dispatch(InfoOf(entities));
    if (!_next && GetMatchHistorySignal) GetMatchHistorySignal->Dispatch(_userId);
    RemoteCommand::OnCompleted(entities);
    SendNext();
}

void GetUserInfoCommand::OnFailed(const EntityList* entities)
{
    RemoteCommand::OnFailed(entities);
    SendNext();
}

void GetUserInfoCommand::SendNext()
{
    if (!_next) return;
    const std::uint32_t next = *_next;
    _next.reset();
    Send(next);
}

}  // namespace vexa::game::home::team

VEXA_IOC_DECLARE("VEXA.Game.Home.Team.Config")
{
    using namespace vexa::game::home;
    declare.Fires<shell::GetUserInfoSignal, team::GetUserInfoCommand>();
}
