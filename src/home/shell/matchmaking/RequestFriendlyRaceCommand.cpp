/*
 * Builds the challenge call from the signal's payload, the opponent's id and the race mode, and
 * sends it as a JSON-like object. Both payload values are read without a check, so the signal must
 * supply them.
 */
#include "home/shell/matchmaking/RequestFriendlyRaceCommand.h"

#include "data/api/ApiCalls.h"
#include "data/api/EntityParamKeys.h"
#include "home/shell/HomeSignals.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::shell
{

void RequestFriendlyRaceCommand::Execute()
{
    CallParameters parameters = CallParameters::object();
    // The id travels as a number, never as text.
    parameters[std::string(EntityParamKeys::UserId)] = *UserId;
    parameters[std::string(EntityParamKeys::RaceMode)] = *RaceMode;
    Call(ApiCalls::RequestFriendlyRace, parameters);
}

}  // namespace vexa::game::home::shell

VEXA_IOC_DECLARE("VEXA.Game.Home.Config")
{
    using namespace vexa::game::home::shell;
    declare.Fires<RequestFriendlyRaceSignal, RequestFriendlyRaceCommand>();
}
