#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Easing.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace vexa::platform
{

// Positive and never reused in a process, so a kept id of a finished tween can never hit a newer one.
// 0 and negative values are free for callers to mean "none".
using TweenId = std::int64_t;

enum class LoopType
{
    None,
    Restart,   // each loop starts again from the start value
    PingPong,  // one loop runs to the target and back
};

// The state of one tween or delayed call, shared by the tween system and the handles to it.
struct TweenRecord
{
    TweenId id = 0;
    Handle<GameObject> owner;
    bool hasOwner = false;

    double delay = 0.0;
    double duration = 0.0;
    double elapsed = 0.0;  // since creation, start delay included
    LoopType loopType = LoopType::None;
    int loops = 1;  // 0 or less: without end

    Ease ease = Ease::Linear;
    float overshoot = Easing::DefaultOvershoot;
    float period = Easing::DefaultPeriod;
    std::shared_ptr<const AnimationCurve> curve;  // replaces `ease` when set

    bool ignoreTimeScale = false;
    bool paused = false;
    bool finished = false;  // completed or cancelled: never called again

    // Applies the eased mix factor (0 at the start value, 1 at the target). Tweens from the current value
    // read it at their first call, when the start delay is over.
    std::function<void(float)> apply;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
};

}  // namespace vexa::platform
