#pragma once

#include "race/logic/messages/AnimationTimeVos.h"
#include "race/logic/RaceSignals.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace vexa::game::race::logic
{
// Plays the projectiles' timelines when the race clock reaches each item's stamp.
class IRacePowerUpController
{
public:
    virtual ~IRacePowerUpController() = default;

    virtual void Init() = 0;
    virtual void Update() = 0;
    virtual void Reset() = 0;
    virtual void Dispose() = 0;
    virtual void HandleAnimationData(std::shared_ptr<AnimationObjectVo> vo) = 0;
};

}  // namespace vexa::game::race::logic
