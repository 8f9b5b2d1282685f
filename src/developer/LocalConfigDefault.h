#pragma once

#include "developer/LocalConfig.h"

namespace vexa::game::developer
{

// The template a developer copies into a local configuration: a proxy switched on, with a placeholder
// where the developer's own machine goes.
inline constexpr LocalConnectionSwitches LocalConfigDefault = [] {
    LocalConnectionSwitches switches;
    switches.UseProxy = true;
    switches.ProxyUrl = "your-ip";
    return switches;
}();

}  // namespace vexa::game::developer
