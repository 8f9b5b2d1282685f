/*
 * Makes one remote call without parameters when its signal fires; the declaration at the end ties
 * the signal to the command.
 */
#include "home/team/commands/TeamStreamUpToDateCommand.h"

#include "data/api/ApiCalls.h"
#include "home/shell/HomeSignals.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::team
{

void TeamStreamUpToDateCommand::Execute() { Call(ApiCalls::TeamStreamUpToDate); }

}  // namespace vexa::game::home::team

VEXA_IOC_DECLARE("VEXA.Game.Home.Team.Config")
{
    using namespace vexa::game::home;
    declare.Fires<shell::TeamStreamUpToDateSignal, team::TeamStreamUpToDateCommand>();
}
