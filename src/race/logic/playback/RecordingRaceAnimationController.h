#pragma once

#include "race/logic/playback/IRaceAnimationController.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace vexa::game::race::logic
{

// Keeps the car timeline items and start positions it is handed until a reset. The race presentation binds
// the car playback that creates, places and moves the cars; this one serves a race without it.
class RecordingRaceAnimationController : public IRaceAnimationController
{
public:
    using Interface = IRaceAnimationController;

    bool Init() override { return true; }
    void Update() override {}
    void Reset() override
    {
        Items.clear();
        StartPositions.clear();
    }
    void Dispose() override { Reset(); }
    void HandleAnimationData(std::shared_ptr<AnimationTimeCarVo> vo) override
    {
        Items.push_back(std::move(vo));
    }
    void SetStartPosition(std::shared_ptr<StartPositionStatsVo> vo) override
    {
        StartPositions.push_back(std::move(vo));
    }

    // Received since the last reset.
    std::vector<std::shared_ptr<AnimationTimeCarVo>> Items;
    std::vector<std::shared_ptr<StartPositionStatsVo>> StartPositions;
};

}  // namespace vexa::game::race::logic
