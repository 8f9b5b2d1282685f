/*
 * Asks for team suggestions without parameters and dispatches the teams of the reply before the
 * base class completes the call.
 */
#include "home/team/commands/GetTeamSuggestionsCommand.h"

#include "data/api/ApiCalls.h"
#include "data/rows/TeamRows.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::team
{

void GetTeamSuggestionsCommand::Execute() { Call(ApiCalls::GetTeamSuggestions); }

void GetTeamSuggestionsCommand::OnCompleted(const EntityList& entities)
{
    // The flag is true here and false in SearchTeamCommand, which dispatches the same signal.
    if (DeliverFoundTeamsSignal) DeliverFoundTeamsSignal->Dispatch(entities.OfType<TeamEntity>(), true);
    RemoteCommand::OnCompleted(entities);
}

}  // namespace vexa::game::home::team

VEXA_IOC_DECLARE("VEXA.Game.Home.Team.Config")
{
    using namespace vexa::game::home;
    declare.Fires<shell::GetTeamSuggestionsSignal, team::GetTeamSuggestionsCommand>();
}
