/*
 * Appends events and transactions to in-memory lists in call order.
 */
#include "platform/device/AnalyticsStandIn.h"

namespace vexa::platform
{

void AnalyticsStandIn::CustomEvent(std::string_view name, const nlohmann::json& parameters)
{
    // Null parameters become an empty object, so a recorded event never holds null.
    _events.push_back({std::string(name), parameters.is_null() ? nlohmann::json::object() : parameters});
}

void AnalyticsStandIn::Transaction(std::string_view productId, double amount, std::string_view currencyCode)
{
    _transactions.push_back({std::string(productId), amount, std::string(currencyCode)});
}

}  // namespace vexa::platform
