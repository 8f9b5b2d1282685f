/*
 * Passes purchases with a usable price to the analytics, after Init has stored the marketing
 * configuration and limited user tracking.
 */
#include "data/services/TrackingService.h"

#include "framework/NLog.h"

#include <cmath>
#include <string>

namespace vexa::game
{

void TrackingService::Init(std::uint32_t, std::shared_ptr<MarketingConfigEntity> marketingConfig)
{
    _marketingConfig = std::move(marketingConfig);
    if (Analytics) Analytics->SetLimitUserTracking(true);
}

void TrackingService::TrackPurchase(const vexa::platform::StoreProduct& product,
                                    const vexa::platform::StoreTransaction& transaction)
{
    // The price is tested for presence before it is dereferenced. NaN, infinities and negative
    // amounts are refused, while a price of exactly 0 passes.
    if (!product.Price || !std::isfinite(*product.Price) || *product.Price < 0.0)
    {
        NLog::LogErrorFormat("The purchase of {0} is not tracked: the store gave no readable price.",
                             transaction.ProductId);
        return;
    }
    if (!Analytics) return;
    Analytics->Transaction(transaction.ProductId, *product.Price, product.PriceCurrencyCode);
}

}  // namespace vexa::game
