/*
 * Turns a fired SetUserRegionSignal into one server call that carries the location name.
 */
#include "home/shell/account/SetUserRegionCommand.h"

#include "data/api/ApiCalls.h"
#include "data/api/EntityParamKeys.h"
#include "home/shell/HomeSignals.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::shell
{

void SetUserRegionCommand::Execute()
{
    CallParameters parameters = CallParameters::object();
    // The name is sent as it came, with no check against the configured locations; the chooser
    // takes it from that list.
    parameters[std::string(EntityParamKeys::Location)] = *Language;
    Call(ApiCalls::SetUserLocation, parameters);
}

}  // namespace vexa::game::home::shell

VEXA_IOC_DECLARE("VEXA.Game.Home.Config")
{
    using namespace vexa::game::home::shell;
    declare.Fires<SetUserRegionSignal, SetUserRegionCommand>();
}
