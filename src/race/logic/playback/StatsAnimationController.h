#pragma once

#include "platform/ioc/Inject.h"
#include "platform/ioc/Injectable.h"
#include "platform/ioc/Injector.h"
#include "race/logic/messages/CarStatsVos.h"
#include "race/logic/IRaceModel.h"
#include "race/logic/track/IRaceSetupModel.h"
#include "race/logic/playback/ISectionEffectController.h"
#include "race/logic/playback/IStatsAnimationController.h"
#include "race/logic/RaceSignals.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace vexa::game::race::logic
{

// Holds back the timed car events (hit points, laps, positions, power-up activations and effects, energy,
// lifts and burrows, destruction, section effects) until the race clock reaches their stamps, then turns
// each into its race signal, in arrival order. The section effects it hands to the presentation's section
// effect controller.
class StatsAnimationController : public IStatsAnimationController, public vexa::platform::Injectable
{
public:
    vexa::platform::Inject<IRaceModel> RaceModel{this};
    vexa::platform::Inject<IRaceSetupModel> RaceSetupModel{this};
    // The latency tracking is looked up when the player's activation arrives: a run may have none.
    vexa::platform::Inject<vexa::platform::Injector> Injector{this};
    vexa::platform::Inject<ISectionEffectController> SectionEffectController{this};
    vexa::platform::Inject<::vexa::game::race::logic::HpChangedSignal> HpChangedSignal{this};
    vexa::platform::Inject<::vexa::game::race::logic::LapTimeChangedSignal> LapTimeChangedSignal{this};
    vexa::platform::Inject<::vexa::game::race::logic::DrivingLaneChangedSignal> DrivingLaneChangedSignal{
        this};
    vexa::platform::Inject<::vexa::game::race::logic::PitLaneRepairChangedSignal> PitLaneRepairChangedSignal{
        this};
    vexa::platform::Inject<::vexa::game::race::logic::PositionChangedSignal> PositionChangedSignal{this};
    vexa::platform::Inject<::vexa::game::race::logic::PowerUpActivationSignal> PowerUpActivationSignal{this};
    vexa::platform::Inject<::vexa::game::race::logic::PowerUpEffectSignal> PowerUpEffectSignal{this};
    vexa::platform::Inject<::vexa::game::race::logic::BlockPowerUpUsageSignal> BlockPowerUpUsageSignal{this};
    vexa::platform::Inject<::vexa::game::race::logic::PowerUpEffectDurationUpdateSignal>
        PowerUpEffectDurationUpdateSignal{this};
    vexa::platform::Inject<::vexa::game::race::logic::LiftedChangedSignal> LiftedChangedSignal{this};
    vexa::platform::Inject<::vexa::game::race::logic::BurrowedChangedSignal> BurrowedChangedSignal{this};
    vexa::platform::Inject<::vexa::game::race::logic::EnergyPerSecondChangedSignal>
        EnergyPerSecondChangedSignal{this};
    vexa::platform::Inject<::vexa::game::race::logic::EnergyRechargeRateChangedSignal>
        EnergyRechargeRateChangedSignal{this};
    vexa::platform::Inject<::vexa::game::race::logic::EnergyChangedSignal> EnergyChangedSignal{this};
    vexa::platform::Inject<::vexa::game::race::logic::LapTokenChangedSignal> LapTokenChangedSignal{this};
    vexa::platform::Inject<::vexa::game::race::logic::CarDestroyedSignal> CarDestroyedSignal{this};
    vexa::platform::Inject<::vexa::game::race::logic::PowerUpSegmentInfoChangedSignal>
        PowerUpSegmentInfoChangedSignal{this};

    // Also forgets the section effects of an earlier race.
    void Init() override;
    // Fires every pending event whose stamp the race clock has reached, in arrival order.
    void Update() override;
    // Drops the pending events; the section effects burning stay.
    void Reset() override;
    // Queues a timed car event, announces it at once, or drops it (a finished car, power-ups the race's
    // catalogue lacks, the other cars' lap, position and energy figures).
    void HandleCarStatsAnimationData(StatsEvent event) override;

private:
    // A queued event with the catalogue entry of its power-up, for the events that name one.
    struct PendingEvent
    {
        StatsEvent Event;
        std::shared_ptr<PowerUpEntity> PowerUp;
    };

    bool IsPlayer(std::int32_t carId) const;
    // True when the activation was announced at once and is not to be queued.
    bool OnActivationArrived(const PowerUpActivationStatsVo& activation,
                             const std::shared_ptr<PowerUpEntity>& powerUp);
    void DoStatsAnimation(const PendingEvent& pending);

    std::vector<PendingEvent> _statsAnimations;
};

}  // namespace vexa::game::race::logic
