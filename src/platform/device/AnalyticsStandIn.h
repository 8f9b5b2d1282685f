/*
 * Implements the analytics interface in memory: calls append to two lists or set a flag, and the
 * accessors expose the results for inspection. The tracking limit is only stored and does not stop
 * recording.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/device/IAnalytics.h"

namespace vexa::platform
{

struct AnalyticsEvent
{
    std::string Name;
    nlohmann::json Parameters;
};

struct AnalyticsTransaction
{
    std::string ProductId;
    double Amount = 0.0;
    std::string CurrencyCode;
};

// Analytics that only record what was sent.
class AnalyticsStandIn final : public IAnalytics
{
public:
    void CustomEvent(std::string_view name, const nlohmann::json& parameters) override;
    void Transaction(std::string_view productId, double amount, std::string_view currencyCode) override;
    void SetLimitUserTracking(bool limit) override { _limitUserTracking = limit; }

    // Refers to the live list, so a later CustomEvent may invalidate references to its elements.
    const std::vector<AnalyticsEvent>& Events() const { return _events; }
    const std::vector<AnalyticsTransaction>& Transactions() const { return _transactions; }
    bool LimitUserTracking() const { return _limitUserTracking; }

private:
    std::vector<AnalyticsEvent> _events;
    std::vector<AnalyticsTransaction> _transactions;
    bool _limitUserTracking = false;
};

}  // namespace vexa::platform
