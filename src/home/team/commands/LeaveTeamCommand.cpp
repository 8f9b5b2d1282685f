/*
 * Makes one remote call without parameters when the leave signal fires; the reply is left to the
 * base class.
 */
#include "home/team/commands/LeaveTeamCommand.h"

#include "data/api/ApiCalls.h"
#include "home/shell/HomeSignals.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::team
{

void LeaveTeamCommand::Execute() { Call(ApiCalls::LeaveTeam); }

}  // namespace vexa::game::home::team

VEXA_IOC_DECLARE("VEXA.Game.Home.Team.Config")
{
    using namespace vexa::game::home;
    declare.Fires<shell::LeaveTeamSignal, team::LeaveTeamCommand>();
}
