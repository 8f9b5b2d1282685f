/*
 * Sends the purchase of a card offer to the server with its id, amount and compensate flag, and
 * plays the purchase sound when the call completes.
 */
#include "home/shop/PurchaseCardOfferCommand.h"

#include "data/api/ApiCalls.h"
#include "data/api/EntityParamKeys.h"
#include "home/shell/HomeSignals.h"
#include "home/shop/VerifyPurchaseCommand.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

#include <string>

namespace vexa::game::home::shop
{

void PurchaseCardOfferCommand::Execute()
{
    CallParameters parameters = CallParameters::object();
    parameters[std::string(EntityParamKeys::CardOfferId)] = *CardOfferId;
    parameters[std::string(EntityParamKeys::Amount)] = *Amount;
    parameters[std::string(EntityParamKeys::Compensate)] = *Compensate;
    Call(ApiCalls::PurchaseCardOffer, parameters);
}

void PurchaseCardOfferCommand::OnCompleted(const EntityList& entities)
{
    // Played here and not in Execute, so sending the request alone makes no sound; without a sound
    // manager the completion is still handled.
    if (SoundManager) SoundManager->PlayEffect(VerifyPurchaseCommand::PurchaseSound);
    RemoteCommand::OnCompleted(entities);
}

}  // namespace vexa::game::home::shop

VEXA_IOC_DECLARE("VEXA.Game.Home.Config")
{
    using namespace vexa::game::home;
    // Ties the command to its signal, so whoever dispatches the signal needs no reference to the
    // command.
    declare.Fires<shell::PurchaseCardOfferSignal, shop::PurchaseCardOfferCommand>();
}
