#pragma once

#include "data/api/RemoteCommand.h"
#include "data/services/ITrackingService.h"
#include "framework/views/ModalManagers.h"
#include "home/shell/HomeSignals.h"
#include "home/shell/IInAppPurchaseController.h"
#include "platform/audio/ISoundManager.h"
#include "platform/device/IStoreBilling.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Payload.h"

#include <memory>
#include <string_view>

namespace vexa::game::home::shop
{

// Buys a shop offer on the server. An offer paid with antimatter sends only its id; a store purchase also
// sends the receipt with the store's price, and the server's answer settles its store transaction: accepted
// or refused with a precondition, the store is told it is handled; any other failure shows the pending
// notice once and leaves the transaction open for the controller's retry. Store verifications are not
// exclusive, so several transactions can be verified at once; an antimatter purchase stays exclusive, so a
// second tap buys nothing more. Neither the receipt's signature nor its purchase data is ever logged.
class VerifyPurchaseCommand : public RemoteCommand
{
public:
    static constexpr std::string_view PurchaseSound = "sfx_ui_purchase";

    vexa::platform::Payload<std::shared_ptr<shell::PurchaseShopOfferVo>> ShopOfferVo{this};
    vexa::platform::Inject<IDialogManager> DialogManager{this};
    vexa::platform::Inject<shell::PurchaseFailedSignal> PurchaseFailedSignal{this};
    vexa::platform::Inject<ITrackingService> TrackingService{this};
    vexa::platform::Inject<vexa::platform::IStoreBilling> StoreBilling{this};
    vexa::platform::Inject<vexa::platform::ISoundManager> SoundManager{this};
    vexa::platform::Inject<shell::IInAppPurchaseController> InAppPurchaseController{this};

    void Execute() override;

    // The store's number in invariant form ("1.99"), never the device's text; empty when the store gave none.
    static std::string InvariantPrice(const vexa::platform::StoreProduct& product);

protected:
    virtual shell::ShopOfferType OfferType() const = 0;
    virtual std::string_view Path() const = 0;

    void OnCompleted(const EntityList& entities) override;
    void OnFailed(const EntityList* entities) override;

private:
    bool HasTransaction() const;
    void ShowPendingNotice();
    void EndVerification(bool settled);
};

}  // namespace vexa::game::home::shop
