#pragma once

#include "framework/views/CachedBehaviour.h"
#include "platform/core/Object.h"
#include "platform/render/Camera.h"

#include <cstdint>

namespace vexa::game::race::view
{

// The race camera's tuning on the camera rig: how the camera sits above and behind the rig, how far ahead
// along the race lane the rig looks and how softly it follows. A scene may override the values.
class CameraComponent : public CachedBehaviour
{
public:
    CameraComponent() = default;
    // A copy finds the camera among its own children.
    CameraComponent(const CameraComponent& other);

    // Pitch of the camera, looking down, in degrees.
    float ViewingAngle = 45.0f;
    // Distance of the camera from the rig's origin.
    float DistanceToTarget = 400.0f;
    // Extra shift of the camera along the rig's forward axis.
    float OffsetZ = 0.0f;
    // How many race-lane segments ahead of the car the rig looks.
    std::int32_t PreviewSegmentOffset = 5;
    // Smoothing times, in seconds, of the rig's position and of its yaw.
    float DampSpeed = 1.0f;
    float RotationDamping = 0.2f;

    // The first camera among the rig's children; null when there is none.
    vexa::platform::Camera* Cam() const { return _cam.Get(); }

protected:
    void Awake() override;

private:
    vexa::platform::Handle<vexa::platform::Camera> _cam;
};

}  // namespace vexa::game::race::view
