/*
 * Flies a camera from three angles kept in fields, from which the local rotation is rebuilt on
 * every frame of flight. Start reads the angles and decides whether the camera sleeps; Update
 * polls the wake key, then gathers turns, zoom and roll, applies the rotation and moves along the
 * resulting axes. Whatever else turns the transform has to refresh the angles too, as Toggle does.
 */
#include "developer/FlyCamBehaviour.h"

#include "platform/core/EngineTime.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/ui/Input.h"

namespace vexa::game::developer
{
namespace
{
using vexa::platform::Input;
using vexa::platform::KeyCode;
using vexa::platform::Vector3;

// As 1 or 0, two opposite buttons subtract to a direction of -1, 0 or 1 and cancel out when both
// are held.
float Held(const char* button) { return Input::GetButton(button) ? 1.0f : 0.0f; }
}  // namespace

void FlyCamBehaviour::Start()
{
    auto* camera = GetGameObject().GetComponent<vexa::platform::Camera>();
    _camera = camera;
    const Vector3 angles = GetGameObject().GetTransform().LocalEulerAngles();
    _rotationX = angles.x;
    _rotationY = angles.y;
    _roll = angles.z;
    if (camera == nullptr) return;
    auto* main = vexa::platform::Camera::Main();
    if (main != nullptr && main != camera)
    {
        camera->SetEnabled(false);
        camera->SetBackgroundColor(main->BackgroundColor());
        camera->SetFieldOfView(main->FieldOfView());
        camera->SetNearClipPlane(main->NearClipPlane());
        camera->SetFarClipPlane(main->FarClipPlane());
    }
    else
    {
        // With no other main camera there is nothing to sleep beside, so this one starts awake.
        camera->SetEnabled(true);
    }
}

void FlyCamBehaviour::Toggle()
{
    auto* camera = _camera.Get();
    if (camera == nullptr) return;
    camera->SetEnabled(!camera->Enabled());
    if (!camera->Enabled()) return;
    auto* main = vexa::platform::Camera::Main();
    auto* mainParent = main != nullptr ? main->GetGameObject().GetTransform().Parent() : nullptr;
    // Without a parent of the main camera to aim at, the camera wakes with the view it had.
    if (mainParent == nullptr) return;
    auto& transform = GetGameObject().GetTransform();
    transform.LookAt(*mainParent);
    // Read back after LookAt, because the next ApplyRotation would otherwise restore the old view.
    const Vector3 angles = transform.LocalEulerAngles();
    _rotationX = angles.x;
    _rotationY = angles.y;
    _roll = angles.z;
}

void FlyCamBehaviour::Turn(float aboutUp, float aboutLeft)
{
    _rotationY += aboutUp;
    // A turn about the left axis is the opposite turn about the right axis.
    _rotationX -= aboutLeft;
}

void FlyCamBehaviour::ApplyRotation()
{
    GetGameObject().GetTransform().SetLocalRotation(
        vexa::platform::Quaternion::Euler({_rotationX, _rotationY, _roll}));
}

void FlyCamBehaviour::Update()
{
    if (Input::GetKeyDown(KeyCode::F1)) Toggle();
    auto* camera = _camera.Get();
    if (camera == nullptr || !camera->Enabled()) return;

    const float dt = vexa::platform::EngineTime::DeltaTime();
    auto& transform = GetGameObject().GetTransform();
    if (!DisableMouse)
        Turn(Input::GetAxis("Mouse X") * MouseMoveSensitivity * dt,
             Input::GetAxis("Mouse Y") * MouseMoveSensitivity * dt);
    Turn(Input::GetAxis("Pan Horizontal") * GamepadSensitivity,
         Input::GetAxis("Pan Vertical") * GamepadSensitivity);

    // Switches on the press, whereas Reset below acts for as long as it is held.
    if (Input::GetButtonDown("Heli")) _helicopterMode = !_helicopterMode;
    if (Input::GetButton("Reset"))
    {
        camera->SetFieldOfView(ResetFieldOfView);
        _roll = 0.0f;
    }
    camera->SetFieldOfView(camera->FieldOfView() +
                           (Held("FieldOfViewPlus") - Held("FieldOfViewMinus")) * FieldOfViewSpeed * dt);
    _roll += (Held("Roll Left") - Held("Roll Right")) * RollPerFrame;
    // Must come before the axes are read below, so that the movement follows this frame's turn.
    ApplyRotation();

    const Vector3 up = _helicopterMode ? Vector3::Up() : transform.Up();
    float climb = Held("Up") - Held("Down");
    if (Input::GetKey(KeyCode::PageUp)) climb += 1.0f;
    if (Input::GetKey(KeyCode::PageDown)) climb -= 1.0f;

    // With the default settings full deflection moves 10 * 0.5 = 5 units a second, 30 with right
    // Shift and 2.5 with right Control; Shift wins when both are held. Climbing does not use this
    // factor.
    float factor = GamepadSensitivity;
    if (Input::GetKey(KeyCode::RightShift))
        factor = FastMoveFactor;
    else if (Input::GetKey(KeyCode::RightControl))
        factor = SlowMoveFactor;
    Vector3 forward = transform.Forward();
    if (_helicopterMode)
    {
        // Flattening shortens the vector: looking 60 degrees down leaves a length of 0.5, which
        // normalising brings back to 1 so that pitch does not slow the flight.
        forward.y = 0.0f;
        forward = forward.Normalized();
    }
    const float speed = NormalMoveSpeed * factor * dt;
    transform.SetPosition(transform.Position() + forward * (Input::GetAxis("Vertical") * speed) +
                          transform.Right() * (Input::GetAxis("Horizontal") * speed) +
                          up * (climb * ClimbSpeed * dt));
}

}  // namespace vexa::game::developer
