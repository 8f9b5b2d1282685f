/*
 * Records the platform's position on enabling, then adds it to the followed object's position late
 * in each frame. Position and rotation are written together.
 */
#include "framework/behaviours/StickPlatformToTarget.h"

#include "framework/behaviours/DragHandlerRotation.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"

namespace vexa::game
{

void StickPlatformToTarget::OnEnable() { origin = GetTransform().Position(); }

void StickPlatformToTarget::LateUpdate()
{
    DragHandlerRotation* drag = handler.Get();
    vexa::platform::GameObject* followed = target.Get();
    if (drag == nullptr || followed == nullptr) return;
    const vexa::platform::Transform& at = followed->GetTransform();
    // Quaternion products depend on order: the car's turn, then the handler's, then a half turn
    // about up.
    GetTransform().SetPositionAndRotation(
        at.Position() + origin,
        at.Rotation() * drag->horizontal *
            vexa::platform::Quaternion::AngleAxis(180.0f, vexa::platform::Vector3::Up()));
}

}  // namespace vexa::game
