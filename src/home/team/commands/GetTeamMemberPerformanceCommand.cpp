#include "home/team/commands/GetTeamMemberPerformanceCommand.h"

#include "data/api/ApiCalls.h"
#include "data/api/EntityParamKeys.h"
#include "data/rows/HomeShellRows.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::team
{

void GetTeamMemberPerformanceCommand::Execute()
{
    CallParameters parameters = CallParameters::object();
    parameters[std::string(EntityParamKeys::TeamId)] = *TeamId;
    Call(ApiCalls::GetTeamMemberPerformance, parameters);
}

void GetTeamMemberPerformanceCommand::OnCompleted(const EntityList& entities)
{
    // The rows leave after the call has ended, so that their listener may start another one at once. The
    // reply handler holds this command through the call.
    const auto rows = entities.OfType<ResultTeamMemberPerformanceEntity>();
    RemoteCommand::OnCompleted(entities);
    if (TeamMemberPerformanceSignal) TeamMemberPerformanceSignal->Dispatch(rows);
}

}  // namespace vexa::game::home::team

VEXA_IOC_DECLARE("VEXA.Game.Home.Team.Config")
{
    using namespace vexa::game::home;
    declare.Fires<shell::GetTeamMemberPerformanceSignal, team::GetTeamMemberPerformanceCommand>();
}
