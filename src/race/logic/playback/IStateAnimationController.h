#pragma once

#include "race/logic/RaceSignals.h"
#include "race/logic/messages/RaceStateVos.h"

namespace vexa::game::race::logic
{

// Keeps the race-wide state events (start, end) and raises each when the race clock reaches its stamp; the
// race loop hands each on as it read it from its frame.
class IStateAnimationController
{
public:
    virtual ~IStateAnimationController() = default;

    virtual void Init() = 0;
    virtual void Update() = 0;
    virtual void Reset() = 0;
    virtual void HandleCarStateAnimationData(StateEvent event) = 0;
};

}  // namespace vexa::game::race::logic
