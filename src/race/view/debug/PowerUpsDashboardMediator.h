#pragma once

#if VEXA_DEVELOPER_BUILD

#include "framework/assets/IAssetManager.h"
#include "framework/views/ScreenMediator.h"
#include "platform/ioc/Inject.h"
#include "race/logic/RaceSignals.h"
#include "race/logic/track/IRaceSetupModel.h"
#include "race/view/debug/PowerUpsDashboard.h"

#include <cstdint>
#include <memory>

namespace vexa::game::race::view
{

// Sends what the dashboard asks for as the race's debug messages, naming the player's own car by the race's
// player car id and the other car as the opponent. Auto-fire fires a power-up again a second after its
// effect ends, while the dashboard stands.
class PowerUpsDashboardMediator : public ScreenMediator<PowerUpsDashboard>
{
public:
    static constexpr float AutoFireDelaySeconds = 1.0f;

    vexa::platform::Inject<IAssetManager> AssetManager{this};
    vexa::platform::Inject<logic::DebugPlaceObstaclesSignal> DebugPlaceObstaclesSignal{this};
    vexa::platform::Inject<logic::DebugDestroyObstaclesSignal> DebugDestroyObstaclesSignal{this};
    vexa::platform::Inject<logic::DebugFreezeCarSignal> DebugFreezeCarSignal{this};
    vexa::platform::Inject<logic::DebugToggleCameraRotationSignal> DebugToggleCameraRotationSignal{this};
    vexa::platform::Inject<logic::DebugTriggerPowerUpSignal> DebugTriggerPowerUpSignal{this};
    vexa::platform::Inject<logic::DebugTogglePitStopSignal> DebugTogglePitStopSignal{this};
    vexa::platform::Inject<logic::IRaceSetupModel> RaceSetupModel{this};
    vexa::platform::Inject<logic::SwitchCameraTargetSignal> SwitchCameraTargetSignal{this};

    void OnRegister() override;
    void OnPowerUpEffect(bool, const std::shared_ptr<PowerUpEntity>& powerUp,
                         const logic::PowerUpEffectStatsVo& effect);

    // The car id of the player's own car or of the other one, in a race of two.
    static std::int32_t CarFor(bool ownCar, std::int32_t playerCarId);

private:
    std::int32_t PlayerCarId() const;
    void Trigger(std::uint32_t powerUpId, logic::Area area);
};

}  // namespace vexa::game::race::view

#endif
