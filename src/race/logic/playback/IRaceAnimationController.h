#pragma once

#include "race/logic/messages/AnimationTimeVos.h"
#include "race/logic/RaceSignals.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace vexa::game::race::logic
{
// Plays the cars' timelines along the lanes when the race clock reaches each item's stamp.
class IRaceAnimationController
{
public:
    virtual ~IRaceAnimationController() = default;

    // Creates the cars; false, after logging why, when a car could not be created: the race cannot be
    // shown without its cars.
    virtual bool Init() = 0;
    virtual void Update() = 0;
    virtual void Reset() = 0;
    virtual void Dispose() = 0;
    virtual void HandleAnimationData(std::shared_ptr<AnimationTimeCarVo> vo) = 0;
    // Places a car on its start section.
    virtual void SetStartPosition(std::shared_ptr<StartPositionStatsVo> vo) = 0;
};

}  // namespace vexa::game::race::logic
