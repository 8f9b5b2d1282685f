/*
 * Sends the acceptance of a friendly team battle to the server, with the request's id as the one
 * parameter. The declaration at the end binds the command to its signal; the id must be filled in
 * before Execute reads it.
 */
#include "home/team/commands/AcceptFriendlyTeamBattleCommand.h"

#include "data/api/ApiCalls.h"
#include "data/api/EntityParamKeys.h"
#include "home/shell/HomeSignals.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::team
{

void AcceptFriendlyTeamBattleCommand::Execute()
{
    CallParameters parameters = CallParameters::object();
    parameters[std::string(EntityParamKeys::FriendlyTeamBattleRequestId)] = *FriendlyTeamBattleRequestId;
    Call(ApiCalls::AcceptFriendlyTeamBattle, parameters);
}

}  // namespace vexa::game::home::team

VEXA_IOC_DECLARE("VEXA.Game.Home.Team.Config")
{
    using namespace vexa::game::home;
    declare.Fires<shell::AcceptFriendlyTeamBattleSignal, team::AcceptFriendlyTeamBattleCommand>();
}
