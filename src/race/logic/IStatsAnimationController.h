#pragma once

#include "race/logic/RaceSignals.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace vexa::game::race::logic
{

// Keeps the timed car events and raises each when the race clock reaches its stamp; it reads the frame's
// bytes itself.
class IStatsAnimationController
{
public:
    virtual ~IStatsAnimationController() = default;

    virtual void Init() = 0;
    virtual void Update() = 0;
    virtual void Reset() = 0;
    virtual void HandleCarStatsAnimationData(std::int32_t messageType,
                                             const std::vector<std::uint8_t>& message) = 0;
};

}  // namespace vexa::game::race::logic
