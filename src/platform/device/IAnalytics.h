#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

namespace vexa::platform
{

// The platform's analytics.
class IAnalytics
{
public:
    virtual ~IAnalytics() = default;

    // `parameters` is a JSON object of names to numbers, booleans or texts.
    virtual void CustomEvent(std::string_view name, const nlohmann::json& parameters) = 0;
    virtual void Transaction(std::string_view productId, double amount, std::string_view currencyCode) = 0;
    virtual void SetLimitUserTracking(bool limit) = 0;
};

}  // namespace vexa::platform
