#pragma once

#include "data/stores/IEntityModel.h"
#include "framework/views/ModalManagers.h"
#include "home/shell/IInAppPurchaseController.h"
#include "platform/device/IStoreBilling.h"
#include "platform/ioc/Command.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Payload.h"

namespace vexa::game::home::shop
{

// Hands the purchase of a store product to the platform store, when the server has the shop open and the
// device can pay; otherwise it says why not. The purchase holds one share of the activity indicator, which
// the purchase controller gives back. The store's answer reaches the in-app purchase controller.
// From here until that answer a purchase is under way (ApplicationState::IsPurchasing): the store's own
// screen sends the app to the background, and that pause is not the player leaving.
class PurchasePremiumOfferCommand : public vexa::platform::Command
{
public:
    vexa::platform::Payload<vexa::platform::StoreProduct> BillingProduct{this};
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<IDialogManager> DialogManager{this};
    vexa::platform::Inject<shell::IInAppPurchaseController> InAppPurchaseController{this};
    vexa::platform::Inject<vexa::platform::IStoreBilling> StoreBilling{this};

    void Execute() override;

private:
    void ShowRefusal(const std::string& title, const std::string& message);
};

}  // namespace vexa::game::home::shop
