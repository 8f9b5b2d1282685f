/*
 * Asks for the team stream without parameters, stores the reply in the model and dispatches the
 * model's sorted items.
 */
#include "home/team/commands/GetTeamStreamCommand.h"

#include "data/api/ApiCalls.h"
#include "data/rows/TeamRows.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::team
{

void GetTeamStreamCommand::Execute() { Call(ApiCalls::GetTeamStream); }

void GetTeamStreamCommand::OnCompleted(const EntityList& entities)
{
    if (TeamModel)
    {
        // The model takes the reply first, as the dispatch below reads its items back; without a
        // model nothing is dispatched.
        TeamModel->InitTeamStream(entities);
        if (DeliverTeamStreamSignal) DeliverTeamStreamSignal->Dispatch(TeamModel->SortedTeamStreamItems());
    }
    RemoteCommand::OnCompleted(entities);
}

}  // namespace vexa::game::home::team

VEXA_IOC_DECLARE("VEXA.Game.Home.Team.Config")
{
    using namespace vexa::game::home;
    declare.Fires<shell::GetTeamStreamSignal, team::GetTeamStreamCommand>();
}
