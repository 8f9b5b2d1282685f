#include "home/shop/SpecialShopOfferPopupShownCommand.h"

#include "data/api/ApiCalls.h"
#include "home/shell/HomeSignals.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::shop
{

void SpecialShopOfferPopupShownCommand::Execute() { Call(ApiCalls::SpecialShopOfferPopupShown); }

}  // namespace vexa::game::home::shop

VEXA_IOC_DECLARE("VEXA.Game.Home.Config")
{
    using namespace vexa::game::home;
    declare.Fires<shell::SpecialShopOfferPopupShownSignal, shop::SpecialShopOfferPopupShownCommand>();
}
