/*
 * Polls mouse and keys once a frame from a routine and turns them into race signals, except for
 * the test explosion, which it places itself. Start launches the routine and Dispose stops it; the
 * destructor calls Dispose because the routine works on this object's members. Tab flips a camera
 * index kept here, and the explosion uses it to pick its car.
 */
#include "race/logic/debug/KeyboardInput.h"

#if VEXA_DEVELOPER_BUILD

#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Transform.h"
#include "platform/ui/Input.h"
#include "platform/ui/UiInput.h"
#include "race/logic/RaceEnums.h"

#include <cmath>
#include <string>

namespace vexa::game::race::logic
{

KeyboardInput::~KeyboardInput() { Dispose(); }

void KeyboardInput::Start()
{
    // Ends a routine left from an earlier Start, so a second call does not read each key press
    // twice.
    Dispose();
    if (RoutineRunner) _updateCoroutine = RoutineRunner->StartRoutine(UpdateRoutine());
}

void KeyboardInput::Dispose()
{
    if (_updateCoroutine.IsRunning() && RoutineRunner) RoutineRunner->StopRoutine(_updateCoroutine);
    _updateCoroutine = {};
}

vexa::platform::Routine KeyboardInput::UpdateRoutine()
{
    while (true)
    {
        ReadInput();
        co_await vexa::platform::NextFrame{};
    }
}

void KeyboardInput::ReadInput()
{
    using vexa::platform::Input;
    using vexa::platform::KeyCode;

    // Clicks on UI elements are left to the UI and do not zoom.
    if (Input::GetMouseButtonDown(0) && !vexa::platform::UiInput::Current().IsPointerOverGameObject())
    {
        const vexa::platform::Vector2 centre = vexa::platform::RectTransform::RootSize() * 0.5f;
        const vexa::platform::Vector2 pointer = Input::MousePosition();
        // With a root size of 1920 by 1080 the centre is (960, 540): x = 1159 is 199 away and
        // counts, x = 1160 is 200 away and does not.
        if (std::abs(pointer.x - centre.x) < ZoomClickReach &&
            std::abs(pointer.y - centre.y) < ZoomClickReach && ToggleCameraZoomSignal)
            ToggleCameraZoomSignal->Dispatch();
    }
    if (Input::GetKeyUp(KeyCode::Escape) && LeaveRaceSignal) LeaveRaceSignal->Dispatch();
    if (Input::GetKeyDown(KeyCode::Tab))
    {
        // The index flips even if no signal is bound.
        _cameraTargetIndex = _cameraTargetIndex == 0 ? 1 : 0;
        if (SwitchCameraTargetSignal) SwitchCameraTargetSignal->Dispatch();
    }
    if (Input::GetKeyDown(KeyCode::Backspace)) SpawnExplosion();
    if (DebugFreezeCarSignal)
    {
        if (Input::GetKeyDown(KeyCode::F4))
        {
            DebugFreezeCarSignal->Dispatch(0);
            DebugFreezeCarSignal->Dispatch(1);
        }
        if (Input::GetKeyDown(KeyCode::F2)) DebugFreezeCarSignal->Dispatch(0);
        if (Input::GetKeyDown(KeyCode::F3)) DebugFreezeCarSignal->Dispatch(1);
    }
}

void KeyboardInput::SpawnExplosion()
{
    if (!RaceModel) return;
    const RaceAnimationVos& cars = RaceModel->CarAnimationVos();
    // With index 1 and a single car in the list, 1 >= 1 holds and nothing is spawned.
    if (static_cast<std::size_t>(_cameraTargetIndex) >= cars.size() || cars[_cameraTargetIndex] == nullptr)
        return;
    const vexa::platform::GameObject* car = cars[_cameraTargetIndex]->View.Get();
    if (car == nullptr) return;
    if (!_explosions) _explosions.emplace(std::string(RaceElementNames::ExplosionCar), 0, nullptr);
    auto* explosion = _explosions->GetInstance<vexa::platform::GameObject>();
    if (explosion == nullptr) return;
    explosion->GetTransform().SetPosition(car->GetTransform().Position());
}

}  // namespace vexa::game::race::logic

#endif
