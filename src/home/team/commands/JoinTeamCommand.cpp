/*
 * Sends the payload's team id as a join call and records an analytics event once the call
 * completes.
 */
#include "home/team/commands/JoinTeamCommand.h"

#include "data/api/ApiCalls.h"
#include "data/api/EntityParamKeys.h"
#include "home/shell/HomeSignals.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

#include <nlohmann/json.hpp>

namespace vexa::game::home::team
{

void JoinTeamCommand::Execute()
{
    CallParameters parameters = CallParameters::object();
    parameters[std::string(EntityParamKeys::TeamId)] = *TeamId;
    Call(ApiCalls::JoinTeam, parameters);
}

void JoinTeamCommand::OnCompleted(const EntityList& entities)
{
    // Recorded here and not in Execute, so that a failed attempt does not count as a join; the
    // event carries an empty object.
    if (Analytics) Analytics->CustomEvent(JoinTeamEvent, nlohmann::json::object());
    RemoteCommand::OnCompleted(entities);
}

}  // namespace vexa::game::home::team

VEXA_IOC_DECLARE("VEXA.Game.Home.Team.Config")
{
    using namespace vexa::game::home;
    declare.Fires<shell::JoinTeamSignal, team::JoinTeamCommand>();
}
