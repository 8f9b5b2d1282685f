#include "framework/behaviours/NoiseController.h"

#include "platform/math/Random.h"
#include "platform/tween/Easing.h"
#include "platform/tween/Tweens.h"

namespace vexa::game
{
using namespace vexa::platform;

void NoiseController::Start()
{
    _center = Transform().Position();
    Move();
}

void NoiseController::OnDestroy() { Tweens::Cancel(SceneObject()); }

void NoiseController::Move()
{
    // The next leg starts from the completion, in the tween step after this one: never a loop in one step.
    Tweens::Move(SceneObject(), _center + Random::InsideUnitSphere() * _radius, _timeInterval)
        .SetEase(Ease::InOutQuad)
        .SetOnComplete([this] { Move(); });
}

}  // namespace vexa::game
