#pragma once

#if VEXA_DEVELOPER_BUILD

#include "framework/assets/ResourceInstanceProvider.h"
#include "framework/behaviours/RoutineRunner.h"
#include "platform/core/Routine.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injectable.h"
#include "race/logic/IRaceModel.h"
#include "race/logic/RaceSignals.h"

#include <cstdint>
#include <optional>

namespace vexa::game::race::logic
{

// A developer aid for races played on a desktop, read once a frame: a click near the screen centre
// zooms the camera, Escape leaves the race, Tab switches the camera between the cars, Backspace blows up
// a test explosion at the followed car, F2 to F4 freeze car 0, car 1 or both. No context of the game
// binds it; its injections are those of the Race context.
class KeyboardInput : public vexa::platform::Injectable
{
public:
    // A click zooms only strictly within this many pixels of the screen centre on both axes.
    static constexpr float ZoomClickReach = 200.0f;

    vexa::platform::Inject<IRaceModel> RaceModel{this};
    vexa::platform::Inject<IRoutineRunner> RoutineRunner{this};
    vexa::platform::Inject<::vexa::game::race::logic::LeaveRaceSignal> LeaveRaceSignal{this};
    vexa::platform::Inject<::vexa::game::race::logic::SwitchCameraTargetSignal> SwitchCameraTargetSignal{
        this};
    vexa::platform::Inject<::vexa::game::race::logic::ToggleCameraZoomSignal> ToggleCameraZoomSignal{this};
    vexa::platform::Inject<::vexa::game::race::logic::DebugFreezeCarSignal> DebugFreezeCarSignal{this};

    ~KeyboardInput() override;

    // Starts reading the input every frame, until Dispose.
    void Start();
    void Dispose();

    // The car the camera follows, 0 or 1.
    std::int32_t CameraTargetIndex() const { return _cameraTargetIndex; }

private:
    vexa::platform::Routine UpdateRoutine();
    void ReadInput();
    void SpawnExplosion();

    std::int32_t _cameraTargetIndex = 0;
    vexa::platform::RoutineHandle _updateCoroutine;
    // Made on the first explosion: the template is built once.
    std::optional<ResourceInstanceProvider> _explosions;
};

}  // namespace vexa::game::race::logic

#endif
