/*
 * Copies the search filters from the payload into one call and dispatches the teams of the reply,
 * flagged as search results and not as suggestions.
 */
#include "home/team/commands/SearchTeamCommand.h"

#include "data/api/ApiCalls.h"
#include "data/api/EntityParamKeys.h"
#include "data/rows/TeamRows.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::team
{

void SearchTeamCommand::Execute()
{
    CallParameters parameters = CallParameters::object();
    // The filters go out unchanged on each search: a minimum of 0 is still sent as a key, not left
    // out.
    parameters[std::string(EntityParamKeys::Name)] = Vo->Name;
    parameters[std::string(EntityParamKeys::Location)] = Vo->Location;
    parameters[std::string(EntityParamKeys::MinTrophies)] = Vo->MinTrophies;
    parameters[std::string(EntityParamKeys::MinMembers)] = Vo->MinMembers;
    parameters[std::string(EntityParamKeys::Joinable)] = Vo->Joinable;
    Call(ApiCalls::SearchTeam, parameters);
}

void SearchTeamCommand::OnCompleted(const EntityList& entities)
{
    // A reply without teams is dispatched too, so listeners also hear of a search that found
    // nothing.
    if (DeliverFoundTeamsSignal) DeliverFoundTeamsSignal->Dispatch(entities.OfType<TeamEntity>(), false);
    RemoteCommand::OnCompleted(entities);
}

}  // namespace vexa::game::home::team

VEXA_IOC_DECLARE("VEXA.Game.Home.Team.Config")
{
    using namespace vexa::game::home;
    declare.Fires<shell::SearchTeamSignal, team::SearchTeamCommand>();
}
