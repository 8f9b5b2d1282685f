/*
 * Declares the mediator that feeds PowerUpsView and answers its events. The public handlers are
 * the targets of logic signals and the private ones of view events. Most injected members are
 * checked before use, so a missing model or signal usually means that a step is skipped. The
 * cached recharge values link the handlers: one signal updates them and a later slot change reads
 * them.
 */
#pragma once

#include "data/stores/IEntityModel.h"
#include "framework/assets/IAssetManager.h"
#include "framework/views/ScreenMediator.h"
#include "platform/audio/ISoundManager.h"
#include "platform/ioc/Inject.h"
#include "race/logic/IRaceModel.h"
#include "race/logic/RaceSignals.h"
#include "race/logic/track/IRaceSetupModel.h"
#include "race/view/MediatorDelayedCalls.h"
#include "race/view/PowerUpsView.h"

#include <cstdint>
#include <memory>

namespace vexa::game::race::view
{

// Fills the power-up HUD from the player's energy, recharge and deck, and turns its taps into the
// trigger of a slot's power-up, the horn and the quit of a training race. The first two tutorial races
// point at the slots once the bar is full.
class PowerUpsMediator : public ScreenMediator<PowerUpsView>
{
public:
    // Counted from an energy report that reaches the maximum; triggering a slot before it runs out
    // cancels the hints.
    static constexpr float HintsDelaySeconds = 3.0f;

    // This and GameDataModel inject the same interface, so the ModelTypes key is what tells them
    // apart.
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<IAssetManager> AssetManager{this};
    vexa::platform::Inject<IEntityModel> GameDataModel{this, ModelTypes::GameData};
    vexa::platform::Inject<logic::LeaveRaceSignal> LeaveRaceSignal{this};
    vexa::platform::Inject<logic::TriggerSignalHornSignal> TriggerSignalHornSignal{this};
    vexa::platform::Inject<logic::PowerUpSelectedSignal> PowerUpSelectedSignal{this};
    vexa::platform::Inject<logic::IRaceModel> RaceModel{this};
    vexa::platform::Inject<logic::IRaceSetupModel> RaceSetupModel{this};
    vexa::platform::Inject<logic::TriggerPowerUpSlotSignal> TriggerPowerUpSlotSignal{this};
    vexa::platform::Inject<vexa::platform::ISoundManager> SoundManager{this};

    void OnRegister() override;
    void OnRemove() override;

    void OnPowerUpEnergyChanged(const logic::PowerUpEnergyStatsVo& energy);
    void OnPowerUpSlotChanged(std::int32_t slot, const std::shared_ptr<PowerUpEntity>& powerUp,
                              const logic::PowerUpSlotStatsVo& message);
    void OnUpcomingPowerUpChanged(const std::shared_ptr<PowerUpEntity>& powerUp);
    void OnBlockPowerUpUsage(bool isOwn, bool block);
    void OnEnergyPerSecondChanged(const logic::EnergyPerSecondStatsVo& energy);
    void OnEnergyRechargeRateChanged(const logic::EnergyRechargeRateStatsVo& rate);
    void OnBlockInput(bool block);
    void OnStartPosition(const logic::StartPositionStatsVo& start);

private:
    // In the two handlers below, a slot of -1 means that no slot is chosen or held.
    void OnSlotTriggered(std::int32_t slot, logic::Area area);
    void OnSlotSelected(std::int32_t slot);
    void OnSlotHeld(std::int32_t slot);
    bool ShowsHints() const;
    std::optional<vexa::platform::Sprite> Sprite(const PowerUpEntity& powerUp, AssetSize size,
                                                 bool coloured) const;

    // Last values received, handed to the view with each slot update.
    float _rechargeRate = 1.0f;
    float _energyPerSecond = 0.0f;
    // Holds the pending hint call, so that a trigger or OnRemove can cancel it.
    MediatorDelayedCalls _delayedCalls;
};

}  // namespace vexa::game::race::view
