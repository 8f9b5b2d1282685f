/*
 * Connects the dashboard to the race's debug signals. On registering it fills the panel from the
 * setup model's rows and then subscribes to its events, turning "own" or "other" into a car id on
 * the way. Clicks, shortcuts and auto-fire all go through Trigger, which picks the car at the
 * moment of sending.
 */
#include "race/view/debug/PowerUpsDashboardMediator.h"

#if VEXA_DEVELOPER_BUILD

#include "data/rows/CardRows.h"
#include "framework/views/OwnerLife.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"
#include "platform/tween/Tweens.h"

namespace vexa::game::race::view
{

std::int32_t PowerUpsDashboardMediator::CarFor(bool ownCar, std::int32_t playerCarId)
{
    // Relies on the two cars having ids 0 and 1: for player car 1 the other is 1 - 1 = 0, for
    // player car 0 it is 1.
    return ownCar ? playerCarId : 1 - playerCarId;
}

std::int32_t PowerUpsDashboardMediator::PlayerCarId() const
{
    // Before the race names the player's car, the first car.
    return RaceSetupModel && RaceSetupModel->PlayerCarId() >= 0 ? RaceSetupModel->PlayerCarId() : 0;
}

void PowerUpsDashboardMediator::OnRegister()
{
    PowerUpsDashboard* view = View.Get();
    if (view == nullptr) return;
    // Without a setup model the panel gets an empty list: no power-up buttons are added, but the
    // other controls are still connected.
    view->SetData(RaceSetupModel ? RaceSetupModel->PowerUpRows() : logic::IRaceSetupModel::PowerUps{},
                  AssetManager.Get());
    const PowerUpsDashboardParts& parts = view->Parts();
    Listen(view->OnFreeze, [this](bool ownCar) {
        // The signal is tested and the car id worked out on each click, so a player car named
        // after registration is picked up.
        if (DebugFreezeCarSignal) DebugFreezeCarSignal->Dispatch(CarFor(ownCar, PlayerCarId()));
    });
    Listen(view->OnPlaceObstacles, [this] {
        if (DebugPlaceObstaclesSignal) DebugPlaceObstaclesSignal->Dispatch();
    });
    Listen(view->OnDestroyObstacles, [this] {
        if (DebugDestroyObstaclesSignal) DebugDestroyObstaclesSignal->Dispatch();
    });
    Listen(view->OnPitStopRed, [this] {
        if (DebugTogglePitStopSignal) DebugTogglePitStopSignal->Dispatch(true, CarFor(false, PlayerCarId()));
    });
    Listen(view->OnTriggerPowerUp, [this](std::uint32_t id, logic::Area area) { Trigger(id, area); });
    Listen(parts.BtnSwitchCamFocus->OnClick, [this] {
        if (SwitchCameraTargetSignal) SwitchCameraTargetSignal->Dispatch();
    });
    Listen(parts.CamStaticToggle->OnValueChanged, [this](bool on) {
        if (DebugToggleCameraRotationSignal) DebugToggleCameraRotationSignal->Dispatch(on);
    });
}

void PowerUpsDashboardMediator::Trigger(std::uint32_t powerUpId, logic::Area area)
{
    PowerUpsDashboard* view = View.Get();
    if (view == nullptr || !DebugTriggerPowerUpSignal) return;
    // The switcher and Shift are read here, so a delayed auto-fire goes to the side selected when
    // it fires, not the one selected when the effect ended.
    DebugTriggerPowerUpSignal->Dispatch(CarFor(view->IsForOwnCar(), PlayerCarId()), powerUpId, area);
}

// The unnamed flag is ignored and the car is not checked, so an effect ending on either car can
// set off auto-fire.
void PowerUpsDashboardMediator::OnPowerUpEffect(bool, const std::shared_ptr<PowerUpEntity>& powerUp,
                                                const logic::PowerUpEffectStatsVo& effect)
{
    PowerUpsDashboard* view = View.Get();
    // Only the end of an effect counts, and rows that are themselves effects are left out.
    if (view == nullptr || effect.active || powerUp == nullptr || powerUp->IsEffect() || !view->DoAutoFire())
        return;
    // Owned by the dashboard's object: gone with it, so nothing fires after the race.
    const std::uint32_t id = powerUp->power_up_id;
    // An effect that ends at 10 seconds fires again at 11. The toggle was tested when the effect
    // ended, so turning it off within that second does not stop the pending shot, only the ones
    // after it.
    vexa::platform::Tweens::DelayedCall(&view->GetGameObject(), AutoFireDelaySeconds,
                                        WhileAlive(this, [this, id] { Trigger(id, logic::Area::Top); }));
}

}  // namespace vexa::game::race::view

VEXA_IOC_DECLARE("VEXA.Game.Race.View")
{
    using namespace vexa::game::race;
    declare.Mediates<view::PowerUpsDashboardMediator, view::PowerUpsDashboard>();
    declare.Listens<&view::PowerUpsDashboardMediator::OnPowerUpEffect, logic::PowerUpEffectSignal>();
}

#endif
