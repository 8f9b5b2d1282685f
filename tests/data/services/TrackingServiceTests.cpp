#include "data/services/TrackingService.h"
#include "platform/device/AnalyticsStandIn.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace vexa::game::testing
{
namespace
{
class TrackingServiceFixture : public ::testing::Test
{
protected:
    void SetUp() override { service.Analytics.Assign(analytics); }

    static vexa::platform::StoreTransaction Purchased(std::string productId)
    {
        vexa::platform::StoreTransaction transaction;
        transaction.TransactionId = "t-1";
        transaction.ProductId = std::move(productId);
        transaction.State = vexa::platform::StoreTransactionState::Purchased;
        return transaction;
    }

    std::shared_ptr<vexa::platform::AnalyticsStandIn> analytics =
        std::make_shared<vexa::platform::AnalyticsStandIn>();
    TrackingService service;
};

TEST_F(TrackingServiceFixture, InitLimitsTheTrackingAndKeepsTheMarketingConfiguration)
{
    auto marketing = std::make_shared<MarketingConfigEntity>();
    service.Init(42, marketing);
    EXPECT_TRUE(analytics->LimitUserTracking());
    // Compares pointers: the service gives back the very object passed to Init, not an equal one.
    EXPECT_EQ(service.MarketingConfig(), marketing);
}

TEST_F(TrackingServiceFixture, APurchaseIsReportedWithTheStoresNumberAndCurrency)
{
    vexa::platform::StoreProduct product;
    product.Id = "gems_small";
    // The text in the device's format is for display; the store's number is what is reported.
    product.PriceText = "1,99";
    product.Price = 1.99;
    product.PriceCurrencyCode = "EUR";
    service.TrackPurchase(product, Purchased("gems_small"));
    ASSERT_EQ(analytics->Transactions().size(), 1u);
    EXPECT_EQ(analytics->Transactions()[0].ProductId, "gems_small");
    EXPECT_DOUBLE_EQ(analytics->Transactions()[0].Amount, 1.99);
    EXPECT_EQ(analytics->Transactions()[0].CurrencyCode, "EUR");
}

TEST_F(TrackingServiceFixture, APriceThatCannotBeReadIsNotReportedAsZero)
{
    // Three unusable prices: no value, not a number, and below zero. NaN needs a check of its own,
    // because ordered comparisons with it are false and a test for price < 0 would let it through.
    for (const std::optional<double> price :
         {std::optional<double>(), std::optional<double>(std::numeric_limits<double>::quiet_NaN()),
          std::optional<double>(-1.0)})
    {
        vexa::platform::StoreProduct product;
        product.PriceText = "n/a";
        product.Price = price;
        product.PriceCurrencyCode = "EUR";
        service.TrackPurchase(product, Purchased("gems_small"));
    }
    // One look after the loop is enough, since a transaction reported in any round would still be
    // listed.
    EXPECT_TRUE(analytics->Transactions().empty());
}

}  // namespace
}  // namespace vexa::game::testing
