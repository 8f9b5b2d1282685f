#pragma once

#include "race/logic/messages/CarStatsVos.h"
#include "race/logic/RaceSignals.h"

namespace vexa::game::race::logic
{

// Keeps the timed car events and raises each when the race clock reaches its stamp; the race loop hands
// each on as it read it from its frame.
class IStatsAnimationController
{
public:
    virtual ~IStatsAnimationController() = default;

    virtual void Init() = 0;
    virtual void Update() = 0;
    virtual void Reset() = 0;
    virtual void HandleCarStatsAnimationData(StatsEvent event) = 0;
};

}  // namespace vexa::game::race::logic
