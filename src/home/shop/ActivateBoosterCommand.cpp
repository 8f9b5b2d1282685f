/*
 * Sends the booster's id to the server as one ActivateBoost call when ActivateBoosterSignal fires;
 * the command itself changes no local row and opens no dialog.
 */
#include "home/shop/ActivateBoosterCommand.h"

#include "data/api/ApiCalls.h"
#include "data/api/EntityParamKeys.h"
#include "home/shell/HomeSignals.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

#include <string>

namespace vexa::game::home::shop
{

void ActivateBoosterCommand::Execute()
{
    CallParameters parameters = CallParameters::object();
    parameters[std::string(EntityParamKeys::BoostId)] = *BoosterId;
    Call(ApiCalls::ActivateBoost, parameters);
}

}  // namespace vexa::game::home::shop

VEXA_IOC_DECLARE("VEXA.Game.Home.Config")
{
    using namespace vexa::game::home;
    declare.Fires<shell::ActivateBoosterSignal, shop::ActivateBoosterCommand>();
}
