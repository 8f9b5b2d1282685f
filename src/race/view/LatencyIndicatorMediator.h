#pragma once

#include "framework/views/ScreenMediator.h"
#include "race/view/LatencyIndicatorView.h"

#include <cstdint>

namespace vexa::game::race::view
{

// Keeps the latency readout on the latest measured latency.
class LatencyIndicatorMediator : public ScreenMediator<LatencyIndicatorView>
{
public:
    void OnLatency(std::int32_t milliseconds);
};

}  // namespace vexa::game::race::view
