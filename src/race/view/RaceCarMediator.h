#pragma once

#include "data/rows/CardRows.h"
#include "framework/assets/IAssetManager.h"
#include "framework/views/ScreenMediator.h"
#include "platform/audio/ISoundManager.h"
#include "platform/ioc/Inject.h"
#include "race/logic/messages/CarStatsVos.h"
#include "race/logic/messages/RaceMessageEnums.h"
#include "race/logic/RaceSignals.h"
#include "race/logic/track/IRaceSetupModel.h"
#include "race/view/RaceCarView.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

namespace vexa::game::race::view
{

// Feeds a race car's view from the race signals, keeping only what concerns its own car: hits and damage,
// lift, burrow, lanes, the horn, the trail after the start, and every power-up effect on the car with the
// effects still running on it.
class RaceCarMediator : public ScreenMediator<RaceCarView>
{
public:
    // After the start, before the trail shows.
    static constexpr float TrailDelaySeconds = 0.75f;

    vexa::platform::Inject<IAssetManager> AssetManager{this};
    vexa::platform::Inject<logic::HpChangedSignal> HpChangedSignal{this};
    vexa::platform::Inject<logic::LiftedChangedSignal> LiftedChangedSignal{this};
    vexa::platform::Inject<logic::BurrowedChangedSignal> BurrowedChangedSignal{this};
    vexa::platform::Inject<logic::PowerUpActivationSignal> PowerUpActivationSignal{this};
    vexa::platform::Inject<logic::PowerUpEffectSignal> PowerUpEffectSignal{this};
    vexa::platform::Inject<logic::PowerUpEffectDurationUpdateSignal> PowerUpEffectDurationUpdateSignal{this};
    vexa::platform::Inject<logic::IRaceSetupModel> RaceSetupModel{this};
    vexa::platform::Inject<vexa::platform::ISoundManager> SoundManager{this};

    void OnRegister() override;
    void OnRemove() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void OnPitLaneRepairChanged(const logic::PitLaneRepairStatsVo& repair);
    void OnDrivingLaneChanged(const logic::DrivingLaneStatsVo& lane);
    void OnStartPosition(const logic::StartPositionStatsVo& start);
    void OnHonk(const logic::SignalHornStatsVo& horn);
    void OnRaceStart();

    // The effects running on this car: effect instance id to power-up id.
    const std::map<std::int32_t, std::uint32_t>& ActivePowerUpEffects() const
    {
        return _activePowerUpEffects;
    }

private:
    void Subscribe();
    void Unsubscribe();
    bool IsRelevant(std::int32_t carId) const;
    bool IsRelevant(bool isOwn) const;
    // Right and Left swap sides for the car that starts at the other end.
    bool InvertsLanes() const;
    std::optional<vexa::platform::Sprite> RaceIcon(const PowerUpEntity& powerUp) const;

    void OnHpChanged(const logic::HpStatsVo& hp);
    void OnLiftedChanged(bool isOwn, const logic::LiftedStatsVo& lifted);
    void OnBurrowedChanged(bool isOwn, const logic::BurrowedStatsVo& burrowed);
    void OnPowerUpActivation(bool isOwn, const std::shared_ptr<PowerUpEntity>& powerUp,
                             const logic::PowerUpActivationStatsVo& activation, float additionalDelay);
    void OnPowerUpEffect(bool isOwn, const std::shared_ptr<PowerUpEntity>& powerUp,
                         const logic::PowerUpEffectStatsVo& effect);
    void OnPowerUpEffectDurationUpdate(bool isOwn, const logic::PowerUpEffectDurationUpdateVo& update);

    std::map<std::int32_t, std::uint32_t> _activePowerUpEffects;
    // -1 until the first hit-point message.
    std::int32_t _currentHp = -1;
    logic::PerformanceSteps _currentPerformanceStep = logic::PerformanceSteps::Green;
    bool _subscribed = false;
};

}  // namespace vexa::game::race::view
