#pragma once

#include "race/logic/playback/IRaceEliminationWallAnimationController.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace vexa::game::race::logic
{

// Keeps the wall timeline items it is handed until a reset. The race presentation binds the wall playback
// that moves the wall; this one serves a race without it.
class RecordingRaceEliminationWallAnimationController : public IRaceEliminationWallAnimationController
{
public:
    void Init() override {}
    void Update() override {}
    void Reset() override { Items.clear(); }
    void Dispose() override { Reset(); }
    void HandleAnimationData(std::shared_ptr<EliminationWallAnimationTimeVo> vo) override
    {
        Items.push_back(std::move(vo));
    }

    // Received since the last reset.
    std::vector<std::shared_ptr<EliminationWallAnimationTimeVo>> Items;
};

}  // namespace vexa::game::race::logic
