#pragma once

#include "home/shell/IInAppPurchaseController.h"
#include "platform/device/IStoreBilling.h"
#include "platform/ioc/Command.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Payload.h"

namespace vexa::game::home::shop
{

// Hands the purchase of a store product to the platform store; the store's answer reaches the in-app
// purchase controller. From here until that answer a purchase is under way (ApplicationState::IsPurchasing):
// the store's own screen sends the app to the background, and that pause is not the player leaving.
class PurchasePremiumOfferCommand : public vexa::platform::Command
{
public:
    vexa::platform::Payload<vexa::platform::StoreProduct> BillingProduct{this};
    // Injected so that it listens to the store before the purchase starts.
    vexa::platform::Inject<shell::IInAppPurchaseController> InAppPurchaseController{this};
    vexa::platform::Inject<vexa::platform::IStoreBilling> StoreBilling{this};

    void Execute() override;
};

}  // namespace vexa::game::home::shop
