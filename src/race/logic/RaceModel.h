/*
 * Holds the animation lists and the player's power-up slots that the race's parts share, and
 * announces changes to the player's car. Updates come in through the Update methods, which check
 * the car id before they touch state or dispatch. Of these only the slot update is also stored
 * here; the other three just pass through to their signals.
 */
#pragma once

#include "data/stores/IEntityModel.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injectable.h"
#include "race/logic/IRaceModel.h"
#include "race/logic/track/IRaceSetupModel.h"
#include "race/logic/RaceSignals.h"

namespace vexa::game::race::logic
{

// The Race context's shared race state (a singleton of that context, so empty for every race). Its lists and
// deck are never cleared during a race: their owners empty what they own.
class RaceModel final : public vexa::platform::Injectable, public vexa::game::EntityModel, public IRaceModel
{
public:
    vexa::platform::Inject<IRaceSetupModel> RaceSetupModel{this};
    // The logic:: prefix is needed because the member has the same name as its type; unqualified,
    // the name would change meaning inside the class.
    vexa::platform::Inject<logic::PitStopFlagChangedSignal> PitStopFlagChangedSignal{this};
    vexa::platform::Inject<logic::PowerUpEnergyChangedSignal> PowerUpEnergyChangedSignal{this};
    vexa::platform::Inject<logic::PowerUpSlotChangedSignal> PowerUpSlotChangedSignal{this};
    vexa::platform::Inject<logic::UpcomingPowerUpChangedSignal> UpcomingPowerUpChangedSignal{this};

    // Callers get the list itself and change it in place, so an edit made through this reference
    // raises no signal.
    RaceAnimationVos& CarAnimationVos() override { return _carAnimationVos; }
    RaceAnimationVos& PowerUpAnimationVos() override { return _powerUpAnimationVos; }
    PowerUpSlotMap& PowerUpSlots() override { return _powerUpSlots; }
    void SetCarAnimationVos(RaceAnimationVos vos) { _carAnimationVos = std::move(vos); }
    void SetPowerUpAnimationVos(RaceAnimationVos vos) { _powerUpAnimationVos = std::move(vos); }
    void SetPowerUpSlots(PowerUpSlotMap slots) { _powerUpSlots = std::move(slots); }

    void UpdatePowerUpEnergy(const PowerUpEnergyStatsVo& vo) override;
    void UpdatePowerUpSlot(const PowerUpSlotStatsVo& vo) override;
    void UpdateUpcomingPowerUp(const UpcomingPowerUpStatsVo& vo) override;
    void UpdatePitStopFlag(const PitStopFlagStatsVo& vo) override;

private:
    bool IsPlayersCar(std::int32_t carId) const;
    std::shared_ptr<vexa::game::PowerUpEntity> PowerUp(std::uint32_t powerUpId) const;

    RaceAnimationVos _carAnimationVos;
    RaceAnimationVos _powerUpAnimationVos;
    // A slot's row may be null, so check it before use.
    PowerUpSlotMap _powerUpSlots;
};

}  // namespace vexa::game::race::logic
