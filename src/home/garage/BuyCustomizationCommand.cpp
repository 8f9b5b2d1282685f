/*
 * Sends the purchase of one item and announces it once the server has accepted it. Each dispatch
 * of the buy signal runs the command for the item it carries.
 */
#include "home/garage/BuyCustomizationCommand.h"

#include "data/api/ApiCalls.h"
#include "data/api/EntityParamKeys.h"
#include "data/rows/CardRows.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"

#include <string>

namespace vexa::game::home::garage
{

void BuyCustomizationCommand::Execute()
{
    const std::shared_ptr<CustomizationEntity>& item = *Customization;
    // Without an item there is nothing to send, and no announcement follows.
    if (item == nullptr) return;
    // Set before Call, so that this request goes out as a non-exclusive one.
    IsExclusive = false;
    CallParameters parameters = CallParameters::object();
    parameters[std::string(EntityParamKeys::CustomizationId)] = item->id;
    Call(ApiCalls::PurchaseCustomization, parameters);
}

void BuyCustomizationCommand::OnCompleted(const EntityList& entities)
{
    // Taken before the base call and dispatched after it, so listeners already find the stored
    // rows. Failures are left to the base and announce nothing.
    auto bought = BoughtCustomizationSignal.Shared();
    RemoteCommand::OnCompleted(entities);
    if (bought) bought->Dispatch();
}

}  // namespace vexa::game::home::garage

VEXA_IOC_DECLARE("VEXA.Game.Home.Config")
{
    using namespace vexa::game::home;
    declare.Fires<shell::BuyCustomizationSignal, garage::BuyCustomizationCommand>();
}
