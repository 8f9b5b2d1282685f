#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"
#include "platform/tween/AnimationCurve.h"

namespace vexa::game
{

// Moves its object in a loop from where it was enabled to that point plus `direction`, along the curve,
// and jumps back; one loop takes `duration` seconds.
class AutoMotion : public vexa::platform::Component
{
public:
    vexa::platform::AnimationCurve animationCurve =
        vexa::platform::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float duration = 10.0f;
    vexa::platform::Vector3 origin;
    vexa::platform::Vector3 direction;
    // Progress through the loop, in [0, 1).
    float percentage = 0.0f;

protected:
    void OnEnable() override;
    void Update() override;
};

}  // namespace vexa::game
