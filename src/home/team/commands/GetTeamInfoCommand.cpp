/*
 * Turns a team id into a remote call and the reply into one signal. The base class decides when
 * CallFor runs, and it runs Deliver before it ends the call and sends a request that waited.
 */
#include "home/team/commands/GetTeamInfoCommand.h"

#include "data/api/ApiCalls.h"
#include "data/api/EntityParamKeys.h"
#include "data/rows/TeamRows.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::team
{

void GetTeamInfoCommand::CallFor(std::uint32_t teamId)
{
    CallParameters parameters = CallParameters::object();
    parameters[std::string(EntityParamKeys::TeamId)] = teamId;
    Call(ApiCalls::GetTeamInfo, parameters);
}

void GetTeamInfoCommand::Deliver(const EntityList& entities, std::uint32_t)
{
    auto members = entities.OfType<ResultTeamMemberInfoEntity>();
    // Only a longer list is cut: 230 rows keep their first 200 while 12 stay 12, since a bare
    // resize would pad a short list.
    if (members.size() > MaxMembers) members.resize(MaxMembers);
    if (DeliverTeamInfoSignal)
        DeliverTeamInfoSignal->Dispatch(entities.GetElement<TeamEntity>(),
                                        entities.GetElement<TeamTokensToolboxEntity>(),
                                        entities.GetElement<WeeklyTeamDonationsEntity>(), members);
}

}  // namespace vexa::game::home::team

VEXA_IOC_DECLARE("VEXA.Game.Home.Team.Config")
{
    using namespace vexa::game::home;
    declare.Fires<shell::GetTeamInfoSignal, team::GetTeamInfoCommand>();
}
