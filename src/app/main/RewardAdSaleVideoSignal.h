#pragma once

#include "platform/ioc/Signal.h"

#include <cstdint>
#include <string>

namespace vexa::game::main
{

// A rewarded video was watched to the end: the server grants its reward for the toolbox slot (0 for the
// free power-up) and the boost type ("time", "content" or empty).
VEXA_SIGNAL(RewardAdSaleVideoSignal, std::uint32_t, std::string);

}  // namespace vexa::game::main
