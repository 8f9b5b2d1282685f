/*
 * Asks the server for one player's race history, cuts the reply to the limit and dispatches it
 * once the call has ended.
 */
#include "home/team/commands/GetMatchHistoryCommand.h"

#include "data/api/ApiCalls.h"
#include "data/api/EntityParamKeys.h"
#include "data/rows/RaceRows.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::team
{

void GetMatchHistoryCommand::Execute()
{
    CallParameters parameters = CallParameters::object();
    parameters[std::string(EntityParamKeys::UserId)] = *UserId;
    Call(ApiCalls::GetRaceHistory, parameters);
}

void GetMatchHistoryCommand::OnCompleted(const EntityList& entities)
{
    // The signal's listeners may open dialogs that call again: the call ends first.
    auto races = entities.OfType<RaceHistoryEntity>();
    // Keeps the front of the list in the reply's order: of 60 races the first 50 remain.
    if (races.size() > MaxRaces) races.resize(MaxRaces);
    // Taken into a local beforehand, so that nothing after the base call depends on the command's
    // own members.
    const auto deliver = DeliverMatchHistorySignal.Get();
    RemoteCommand::OnCompleted(entities);
    if (deliver) deliver->Dispatch(races);
}

}  // namespace vexa::game::home::team

VEXA_IOC_DECLARE("VEXA.Game.Home.Team.Config")
{
    using namespace vexa::game::home;
    declare.Fires<shell::GetMatchHistorySignal, team::GetMatchHistoryCommand>();
}
