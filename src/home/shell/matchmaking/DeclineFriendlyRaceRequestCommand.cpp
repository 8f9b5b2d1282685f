/*
 * Turns the decline signal into one server call without parameters; the command adds no result
 * handling of its own and leaves that to its base class.
 */
#include "home/shell/matchmaking/DeclineFriendlyRaceRequestCommand.h"

#include "data/api/ApiCalls.h"
#include "home/shell/HomeSignals.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::shell
{

void DeclineFriendlyRaceRequestCommand::Execute() { Call(ApiCalls::DeclineFriendlyRace); }

}  // namespace vexa::game::home::shell

VEXA_IOC_DECLARE("VEXA.Game.Home.Config")
{
    using namespace vexa::game::home::shell;
    declare.Fires<DeclineFriendlyRaceRequestSignal, DeclineFriendlyRaceRequestCommand>();
}
