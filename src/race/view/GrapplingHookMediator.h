#pragma once

#include "data/rows/CardRows.h"
#include "framework/views/ScreenMediator.h"
#include "platform/core/Routine.h"
#include "platform/ioc/Inject.h"
#include "platform/math/Vector3.h"
#include "platform/ui/UiEvent.h"
#include "race/logic/IRaceModel.h"
#include "race/logic/messages/CarStatsVos.h"
#include "race/logic/track/IRaceSetupModel.h"
#include "race/view/GrapplingHookView.h"

#include <memory>
#include <vector>

namespace vexa::game::race::view
{

// Draws a fixed hook's line along the track to its owner car every frame while its effect lasts, and
// cracks it when the effect starts in its special state.
class GrapplingHookMediator : public ScreenMediator<GrapplingHookView>
{
public:
    vexa::platform::Inject<logic::IRaceModel> RaceModel{this};
    vexa::platform::Inject<logic::IRaceSetupModel> RaceSetupModel{this};

    void OnRegister() override;
    void OnRemove() override;

    void OnPowerUpEffect(bool isPlayer, const std::shared_ptr<PowerUpEntity>& powerUp,
                         const logic::PowerUpEffectStatsVo& effect);

private:
    void OnLaunched();
    void StopRoutines();
    vexa::platform::Routine UpdateLine();

    vexa::platform::RoutineHandle _lineRoutine;
    // Rebuilt every frame in the same storage.
    std::vector<vexa::platform::Vector3> _points;
};

}  // namespace vexa::game::race::view
