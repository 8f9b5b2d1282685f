#pragma once

#include <cstdint>
#include <string>

namespace vexa::game
{

// One race's latency report: the measured latencies in milliseconds, joined by ",", and the counters.
struct LatencyMeasurmentsVo
{
    std::string LatenciesCallback;
    std::string LatenciesActivation;
    std::int32_t ConnectionSlow = 0;
    std::int32_t ConnectionBad = 0;
    std::int32_t Clicks = 0;
    std::int32_t Callbacks = 0;
};

}  // namespace vexa::game
