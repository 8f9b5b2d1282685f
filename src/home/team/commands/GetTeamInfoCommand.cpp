#include "home/team/commands/GetTeamInfoCommand.h"

#include "data/api/ApiCalls.h"
#include "data/api/EntityParamKeys.h"
#include "data/rows/TeamRows.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::team
{

void GetTeamInfoCommand::Execute()
{
    // A command that was aborted is no longer retained: what waited for it went with the restart.
    if (const auto sending = Sending.lock();
        sending != nullptr && sending.get() != this && sending->IsRetained())
    {
        sending->_next = *TeamId;
        return;
    }
    Sending = SharedFromThis<GetTeamInfoCommand>();
    Send(*TeamId);
}

void GetTeamInfoCommand::Send(std::uint32_t teamId)
{
    CallParameters parameters = CallParameters::object();
    parameters[std::string(EntityParamKeys::TeamId)] = teamId;
    Call(ApiCalls::GetTeamInfo, parameters);
}

void GetTeamInfoCommand::OnCompleted(const EntityList& entities)
{
    auto members = entities.OfType<ResultTeamMemberInfoEntity>();
    if (members.size() > MaxMembers) members.resize(MaxMembers);
    if (DeliverTeamInfoSignal)
        DeliverTeamInfoSignal->Dispatch(entities.GetElement<TeamEntity>(),
                                        entities.GetElement<TeamTokensToolboxEntity>(),
                                        entities.GetElement<WeeklyTeamDonationsEntity>(), members);
    RemoteCommand::OnCompleted(entities);
    SendNext();
}

void GetTeamInfoCommand::OnFailed(const EntityList* entities)
{
    RemoteCommand::OnFailed(entities);
    SendNext();
}

void GetTeamInfoCommand::SendNext()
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
    declare.Fires<shell::GetTeamInfoSignal, team::GetTeamInfoCommand>();
}
