#pragma once

#include "race/logic/RaceSignals.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace vexa::game::race::logic
{

// Keeps the race-wide state events (start, end) and raises each when the race clock reaches its stamp; it
// reads the frame's bytes itself.
class IStateAnimationController
{
public:
    virtual ~IStateAnimationController() = default;

    virtual void Init() = 0;
    virtual void Update() = 0;
    virtual void Reset() = 0;
    virtual void HandleCarStateAnimationData(std::int32_t messageType,
                                             const std::vector<std::uint8_t>& message) = 0;
};

}  // namespace vexa::game::race::logic
