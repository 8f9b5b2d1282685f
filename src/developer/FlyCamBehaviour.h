#pragma once

#include "developer/DeveloperBuild.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/render/Camera.h"

namespace vexa::game::developer
{

// A free-flying camera for looking around a scene while it runs. It sleeps beside the main camera (with the
// main camera's look) until F1 wakes it, and then flies on the named input axes and buttons: mouse and pad
// turn it, "Vertical"/"Horizontal" move it, "Up"/"Down" and Page Up/Down climb, "Heli" keeps climbing and
// moving level with the ground.
class FlyCamBehaviour : public vexa::platform::Component
{
public:
    float MouseMoveSensitivity = 90.0f;
    bool DisableMouse = false;
    float GamepadSensitivity = 0.5f;
    float ClimbSpeed = 4.0f;
    float NormalMoveSpeed = 10.0f;
    float SlowMoveFactor = 0.25f;
    float FastMoveFactor = 3.0f;

    static constexpr float FieldOfViewSpeed = 6.0f;
    static constexpr float ResetFieldOfView = 30.0f;
    static constexpr float RollPerFrame = 0.2f;

    bool HelicopterMode() const { return _helicopterMode; }

protected:
    void Start() override;
    void Update() override;

private:
    void Toggle();
    void Turn(float aboutUp, float aboutLeft);
    void ApplyRotation();

    vexa::platform::Handle<vexa::platform::Camera> _camera;
    // Turns about the own right axis and the world up axis, and the roll, in degrees.
    float _rotationX = 0.0f;
    float _rotationY = 0.0f;
    float _roll = 0.0f;
    bool _helicopterMode = false;
};

}  // namespace vexa::game::developer
