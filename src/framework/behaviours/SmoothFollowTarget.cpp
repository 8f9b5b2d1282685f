/*
 * Copies the target's position late in the frame and closes part of the remaining turn. The share
 * is twice the frame time, about 3% at 60 frames a second, so the turn eases out.
 */
#include "framework/behaviours/SmoothFollowTarget.h"

#include "platform/core/EngineTime.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"

namespace vexa::game
{
using namespace vexa::platform;

void SmoothFollowTarget::LateUpdate()
{
    const GameObject* target = _target.Get();
    if (target == nullptr) return;
    const Transform& followed = target->GetTransform();
    Transform& transform = GetTransform();
    transform.SetPosition(followed.Position());
    transform.SetRotation(
        Quaternion::Lerp(transform.Rotation(), followed.Rotation(), 2.0f * EngineTime::DeltaTime()));
}

}  // namespace vexa::game
