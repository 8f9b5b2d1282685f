#pragma once

#include "data/services/ITrackingService.h"
#include "platform/device/IAnalytics.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injectable.h"

namespace vexa::game
{

// ITrackingService over the platform's analytics.
class TrackingService final : public vexa::platform::Injectable, public ITrackingService
{
public:
    vexa::platform::Inject<vexa::platform::IAnalytics> Analytics{this};

    // `userId` is not handed on: the analytics know the player only in the limited form.
    void Init(std::uint32_t userId, std::shared_ptr<MarketingConfigEntity> marketingConfig) override;
    void OnPause() override {}
    void OnResume() override {}
    // The amount is the store's own number with its currency code; a price the store gave no readable
    // number for is not reported at all, rather than as a purchase worth 0.
    void TrackPurchase(const vexa::platform::StoreProduct& product,
                       const vexa::platform::StoreTransaction& transaction) override;

    const std::shared_ptr<MarketingConfigEntity>& MarketingConfig() const { return _marketingConfig; }

private:
    std::shared_ptr<MarketingConfigEntity> _marketingConfig;
};

}  // namespace vexa::game
