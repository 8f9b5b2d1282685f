#include "framework/behaviours/AutoMotion.h"

#include "platform/core/EngineTime.h"
#include "platform/core/Transform.h"

#include <cmath>

namespace vexa::game
{
using namespace vexa::platform;

void AutoMotion::OnEnable() { origin = GetTransform().Position(); }

void AutoMotion::Update()
{
    // A loop of no length cannot advance; the object stays where the curve starts.
    if (duration > 0.0f) percentage = std::fmod(percentage + EngineTime::DeltaTime() / duration, 1.0f);
    if (!std::isfinite(percentage) || percentage < 0.0f) percentage = 0.0f;
    GetTransform().SetPosition(origin + direction * animationCurve.Evaluate(percentage));
}

}  // namespace vexa::game
