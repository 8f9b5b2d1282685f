#include "home/shop/PurchasePremiumOfferCommand.h"

#include "data/ApplicationState.h"
#include "framework/NLog.h"
#include "home/shell/HomeSignals.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::shop
{

void PurchasePremiumOfferCommand::Execute()
{
    if (!StoreBilling)
    {
        NLog::LogError("A store purchase was asked for, but no store is bound.");
        return;
    }
    ApplicationState::IsPurchasing = true;
    StoreBilling->Purchase((*BillingProduct).Id);
}

}  // namespace vexa::game::home::shop

VEXA_IOC_DECLARE("VEXA.Game.Home.Config")
{
    using namespace vexa::game::home;
    declare.Fires<shell::PurchasePremiumOfferSignal, shop::PurchasePremiumOfferCommand>();
}
