#pragma once

#include "race/logic/playback/IRacePowerUpController.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace vexa::game::race::logic
{

// Keeps the projectile timeline items it is handed until a reset. The race presentation binds the
// projectile playback that moves the projectiles; this one serves a race without it.
class RecordingRacePowerUpController : public IRacePowerUpController
{
public:
    void Init() override {}
    void Update() override {}
    void Reset() override { Items.clear(); }
    void Dispose() override { Reset(); }
    void HandleAnimationData(std::shared_ptr<AnimationObjectVo> vo) override
    {
        Items.push_back(std::move(vo));
    }

    // Received since the last reset.
    std::vector<std::shared_ptr<AnimationObjectVo>> Items;
};

}  // namespace vexa::game::race::logic
