/*
 * Sends the purchase of a daily offer to the server, named by its slot, and plays the same sound
 * as a verified or card purchase on completion.
 */
#include "home/shop/PurchaseDailyOfferCommand.h"

#include "data/api/ApiCalls.h"
#include "data/api/EntityParamKeys.h"
#include "home/shell/HomeSignals.h"
#include "home/shop/VerifyPurchaseCommand.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

#include <string>

namespace vexa::game::home::shop
{

void PurchaseDailyOfferCommand::Execute()
{
    CallParameters parameters = CallParameters::object();
    parameters[std::string(EntityParamKeys::OfferSlotId)] = *OfferSlotId;
    // Passed on as it came: neither price nor balance is checked before the call.
    parameters[std::string(EntityParamKeys::Compensate)] = *Compensate;
    Call(ApiCalls::PurchaseOfferSlot, parameters);
}

void PurchaseDailyOfferCommand::OnCompleted(const EntityList& entities)
{
    if (SoundManager) SoundManager->PlayEffect(VerifyPurchaseCommand::PurchaseSound);
    // This override replaces the base class's completion handling, so it has to hand the entities
    // on itself.
    RemoteCommand::OnCompleted(entities);
}

}  // namespace vexa::game::home::shop

VEXA_IOC_DECLARE("VEXA.Game.Home.Config")
{
    using namespace vexa::game::home;
    declare.Fires<shell::PurchaseDailyOfferSignal, shop::PurchaseDailyOfferCommand>();
}
