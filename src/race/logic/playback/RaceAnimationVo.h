#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "race/logic/messages/AnimationTimeVos.h"
#include "race/logic/RaceEnums.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace vexa::game::race::logic
{

class PathSpline;

// The playback state of one moving race object (a car, a projectile or the elimination wall): the timeline
// item it plays and where along its spline it stands.
struct RaceAnimationVo
{
    // The object the playback moves (for a car, its root); its transform is the view transform.
    vexa::platform::Handle<vexa::platform::GameObject> View;
    std::int32_t Id = 0;
    std::int32_t CarId = 0;
    std::shared_ptr<AnimationTimeVo> CurrentTimeVo;
    std::shared_ptr<const PathSpline> SplinePath;
    std::int32_t SegmentIndex = 0;
    float CurrentT = 0;
    float TimeProgress = 0;
    bool IsPaused = true;
    // The named pool a projectile's object was taken from, and so goes back to; none for cars and the wall.
    std::optional<RaceElement> SourcePool;
};

}  // namespace vexa::game::race::logic
