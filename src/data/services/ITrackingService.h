#pragma once

#include "data/rows/ServerConfigRows.h"
#include "platform/device/IStoreBilling.h"

#include <cstdint>
#include <memory>

namespace vexa::game
{

// Reports store purchases to the platform's analytics, which tracks the player only in its limited form
// once logged in.
class ITrackingService
{
public:
    virtual ~ITrackingService() = default;

    virtual void Init(std::uint32_t userId, std::shared_ptr<MarketingConfigEntity> marketingConfig) = 0;
    virtual void OnPause() = 0;
    virtual void OnResume() = 0;
    // Called once the server has accepted the purchase.
    virtual void TrackPurchase(const vexa::platform::StoreProduct& product,
                               const vexa::platform::StoreTransaction& transaction) = 0;
};

}  // namespace vexa::game
