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
    CallParameters parameters = CallParameters::object();
    parameters[std::string(EntityParamKeys::TeamId)] = *TeamId;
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
}

}  // namespace vexa::game::home::team

VEXA_IOC_DECLARE("VEXA.Game.Home.Team.Config")
{
    using namespace vexa::game::home;
    declare.Fires<shell::GetTeamInfoSignal, team::GetTeamInfoCommand>();
}
