#pragma once

#include "data/MainSignals.h"
#include "data/api/RemoteCommand.h"
#include "data/rows/ShopRows.h"
#include "data/stores/IEntityModel.h"
#include "data/stores/ServerModel.h"
#include "home/shell/HomeSignals.h"
#include "home/shell/IInAppPurchaseController.h"
#include "home/shell/ITimerManager.h"
#include "home/shop/ShopSignals.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/IStoreBilling.h"
#include "platform/ioc/Inject.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace vexa::game::home::shop
{

// Fetches the shop's offers, registers the real-money ones with the platform store and delivers them once
// the store has answered, each with its store product. The store gets 10 s: a silent one leaves the shop
// without its real-money offers and the special offer, and its late answer is ignored. The first answer
// initialises the in-app purchase controller. A second fetch while one waits (for the server or the store)
// is dropped. A failed fetch is announced, so that the shop does not wait for it.
class GetShopOffersCommand : public RemoteCommand
{
public:
    static constexpr std::int64_t StoreTimeoutSeconds = 10;

    vexa::platform::Inject<::vexa::game::LogClientErrorSignal> LogClientErrorSignal{this};
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<shell::DeliverShopOffersSignal> DeliverShopOffersSignal{this};
    vexa::platform::Inject<shell::DeliverSpecialShopOfferSignal> DeliverSpecialShopOfferSignal{this};
    vexa::platform::Inject<shop::GetShopOffersFailedSignal> GetShopOffersFailedSignal{this};
    vexa::platform::Inject<shell::IInAppPurchaseController> InAppPurchaseController{this};
    vexa::platform::Inject<IEntityModel> ShopModel{this, ModelTypes::Shop};
    vexa::platform::Inject<shell::ITimerManager> TimerManager{this};
    vexa::platform::Inject<IServerModel> ServerModel{this};
    vexa::platform::Inject<vexa::platform::IStoreBilling> StoreBilling{this};
    vexa::platform::Inject<vexa::platform::DeviceInfo> Device{this};

    void Execute() override;
    void Release() override;

    // The store's products, each once and only with a store id: every real-money offer in order, then the
    // special offer.
    static std::vector<vexa::platform::StoreProductDefinition> ProductDefinitions(
        const std::vector<std::shared_ptr<ShopOfferEntity>>& offers,
        const std::shared_ptr<SpecialShopOfferEntity>& specialOffer);

protected:
    void OnCompleted(const EntityList& entities) override;
    void OnFailed(const EntityList* entities) override;

private:
    void OnStoreAnswer(const vexa::platform::StoreInitResult& result);
    void OnStoreTimeout();
    void ReportStoreError(const std::string& error);
    void StopWaiting();

    std::vector<std::shared_ptr<CardOfferSlotEntity>> _cardOffers;
    std::vector<std::shared_ptr<ShopOfferEntity>> _shopOffers;
    std::shared_ptr<SpecialShopOfferEntity> _specialShopOffer;
    std::vector<std::shared_ptr<OfferSlotEntity>> _dailyOffers;
    std::vector<std::shared_ptr<BoostEntity>> _boosterOffers;
    std::vector<vexa::platform::StoreProduct> _billingProducts;
    std::int32_t _timerId = 0;
    bool _waitingForStore = false;
};

}  // namespace vexa::game::home::shop
