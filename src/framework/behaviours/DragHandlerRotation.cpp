/*
 * Keeps turn and tilt in two separate rotations, so that the tilt can be limited on its own. Drags
 * change both, the idle drift changes only the turn, and ResetCamera replaces both.
 */
#include "framework/behaviours/DragHandlerRotation.h"

#include "platform/core/EngineTime.h"
#include "platform/math/Vector3.h"
#include "platform/ui/PointerEventData.h"

namespace vexa::game
{

using vexa::platform::EngineTime;
using vexa::platform::Quaternion;
using vexa::platform::Vector3;

void DragHandlerRotation::Awake() { _loadedAt = EngineTime::TimeSinceStart(); }

void DragHandlerRotation::OnEnable()
{
    horizontal = Quaternion::Identity();
    vertical = Quaternion::Identity();
}

float DragHandlerRotation::SinceLoaded() const { return EngineTime::TimeSinceStart() - _loadedAt; }

void DragHandlerRotation::OnDrag(vexa::platform::PointerEventData& eventData)
{
    const float dt = EngineTime::DeltaTime();
    horizontal = horizontal * Quaternion::AngleAxis(eventData.Delta.x * h_sensitivity * dt, Vector3::Up());
    vertical = vertical * Quaternion::AngleAxis(-(eventData.Delta.y * v_sensitivity * dt), Vector3::Right());
    // With a tilt of 15 and a limit of 12, the blend is (15 - 12) / 15 = 0.2 of the way to level,
    // which leaves 12.
    const float angle = Quaternion::Angle(vertical, Quaternion::Identity());
    // Turned back towards level by the excess, which leaves the tilt at exactly max_angle.
    if (angle > max_angle)
        vertical = Quaternion::Slerp(vertical, Quaternion::Identity(), (angle - max_angle) / angle);
    time = SinceLoaded();
}

void DragHandlerRotation::Update()
{
    // Before the first drag `time` is 0, so the drift starts `delay` seconds after Awake.
    // ResetCamera does not touch `time` and so does not hold the drift back.
    if (SinceLoaded() >= time + delay)
        horizontal = horizontal * Quaternion::AngleAxis(speed * EngineTime::DeltaTime(), Vector3::Up());
}

void DragHandlerRotation::ResetCamera()
{
    horizontal = ResetHorizontal;
    vertical = ResetVertical;
}

}  // namespace vexa::game
