#pragma once

#include <cstdint>
#include <optional>

namespace vexa::game::home::shop
{

// What credits cost in antimatter at the server's exchange ratio (credits per antimatter).
struct AntimatterPrice
{
    // The antimatter that pays `missingCredits`, rounded up, with the division in single precision as the
    // server prices it; none when the ratio is 0 or below, which prices nothing.
    static std::optional<std::int32_t> ForCredits(std::int32_t missingCredits, float softPerHardRatio);
};

}  // namespace vexa::game::home::shop
