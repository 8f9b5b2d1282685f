/*
 * Asks the server for another perk deck slot and announces the purchase when the call succeeds.
 */
#include "home/garage/PurchasePerkDeckSlotCommand.h"

#include "data/api/ApiCalls.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

namespace vexa::game::home::garage
{

void PurchasePerkDeckSlotCommand::Execute() { Call(ApiCalls::PurchasePerkDeckSlot); }

void PurchasePerkDeckSlotCommand::OnCompleted(const EntityList& entities)
{
    // Copied to a local first, so the dispatch after the base has ended the call does not depend
    // on the command's own members.
    auto purchased = PerkDeckSlotPurchasedSignal.Shared();
    RemoteCommand::OnCompleted(entities);
    if (purchased) purchased->Dispatch();
}

}  // namespace vexa::game::home::garage

VEXA_IOC_DECLARE("VEXA.Game.Home.Config")
{
    using namespace vexa::game::home;
    declare.Fires<shell::PurchasePerkDeckSlotSignal, garage::PurchasePerkDeckSlotCommand>();
}
