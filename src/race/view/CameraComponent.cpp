/*
 * Copies the rig's tuning but not its camera handle, and looks the camera up on Awake, so a copy
 * does not keep pointing at the source rig's camera.
 */
#include "race/view/CameraComponent.h"

#include "platform/core/GameObject.h"

namespace vexa::game::race::view
{

CameraComponent::CameraComponent(const CameraComponent& other)
    : CachedBehaviour(other)
    , ViewingAngle(other.ViewingAngle)
    , DistanceToTarget(other.DistanceToTarget)
    , OffsetZ(other.OffsetZ)
    , PreviewSegmentOffset(other.PreviewSegmentOffset)
    , DampSpeed(other.DampSpeed)
    , RotationDamping(other.RotationDamping)
{
}

void CameraComponent::Awake() { _cam = SceneObject().GetComponentInChildren<vexa::platform::Camera>(); }

}  // namespace vexa::game::race::view
