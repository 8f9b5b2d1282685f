/*
 * Sends the search term as the only parameter and dispatches the found rows when the call
 * completes.
 */
#include "home/team/commands/SearchUserCommand.h"

#include "data/api/ApiCalls.h"
#include "data/api/EntityParamKeys.h"
#include "data/rows/AccountRows.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::team
{

void SearchUserCommand::Execute()
{
    CallParameters parameters = CallParameters::object();
    parameters[std::string(EntityParamKeys::SearchUserTerm)] = Vo->SearchUserTerm;
    Call(ApiCalls::SearchUser, parameters);
}

void SearchUserCommand::OnCompleted(const EntityList& entities)
{
    // Listeners run before the base class completes the call, the reverse of the order in
    // GetTeamMemberPerformanceCommand; an empty result is dispatched as well.
    if (DeliverFoundUserSignal) DeliverFoundUserSignal->Dispatch(entities.OfType<ResultUserSearchEntity>());
    RemoteCommand::OnCompleted(entities);
}

}  // namespace vexa::game::home::team

VEXA_IOC_DECLARE("VEXA.Game.Home.Team.Config")
{
    using namespace vexa::game::home;
    declare.Fires<shell::SearchUserSignal, team::SearchUserCommand>();
}
