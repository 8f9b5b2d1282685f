#pragma once

#include "framework/views/GameView.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/ui/Image.h"

namespace vexa::game::modals
{

// The spinner shown while blocking requests run: its image ("ImgActivity") jumps by -45 degrees every
// 0.1 s. It has no counter of its own: one stop hides it whatever number of starts came before.
class ActivityIndicatorOverlay : public GameView
{
public:
    static constexpr float RotationAngle = -45.0f;
    static constexpr double StepSeconds = 0.1;

    // A second start while it spins is ignored.
    void ShowLoading();
    // Stops and hides it; the spinner keeps its angle.
    void StopLoading();
    bool IsSpinning() const { return _updateRoutine.IsRunning(); }

protected:
    void Awake() override;

private:
    vexa::platform::Routine Spin();

    vexa::platform::Handle<vexa::platform::Image> _imgActivity;
    vexa::platform::RoutineHandle _updateRoutine;
    vexa::platform::WaitForSeconds _waitForSeconds{StepSeconds};
};

}  // namespace vexa::game::modals
