/*
 * Divides the missing credits by the ratio and rounds up: 250 at 100 credits per antimatter gives
 * 2.5, so 3.
 */
#include "home/shop/AntimatterPrice.h"

#include <cmath>
#include <limits>

namespace vexa::game::home::shop
{

std::optional<std::int32_t> AntimatterPrice::ForCredits(std::int32_t missingCredits, float softPerHardRatio)
{
    // Written as a negation so that a NaN ratio is refused too.
    if (!(softPerHardRatio > 0.0f)) return std::nullopt;
    const float price = std::ceil(static_cast<float>(missingCredits) / softPerHardRatio);
    // The limit becomes 2147483648 as a float, so a price strictly below it fits the cast.
    if (!(price < static_cast<float>(std::numeric_limits<std::int32_t>::max()))) return std::nullopt;
    return static_cast<std::int32_t>(price);
}

}  // namespace vexa::game::home::shop
