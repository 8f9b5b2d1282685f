/*
 * Turns race signals into calls on the view of one car. Messages about a car are matched to the
 * view's participant by IsRelevant, either by car id or by an own/other flag; a honk and an
 * orbital drop also concern the view of the car that did not cause them. One group of signals is
 * taken up in Subscribe and dropped while the view is disabled, the other is bound by the
 * declaration at the end. The remembered HP, performance step and running effects decide what a
 * message changes.
 */
#include "race/view/RaceCarMediator.h"

#include "data/rows/PowerUpIds.h"
#include "framework/views/OwnerLife.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"
#include "platform/tween/Tweens.h"
#include "race/logic/Participant.h"

namespace vexa::game::race::view
{
using Ids = PowerUpIds;
using logic::ParticipantExtensions;

void RaceCarMediator::OnRegister()
{
    // Handed over before subscribing, so the view has its sound manager when the first of these
    // signals arrives.
    if (RaceCarView* view = View.Get()) view->SetSoundManager(SoundManager.Shared());
    Subscribe();
}

void RaceCarMediator::OnEnabled()
{
    ScreenMediator::OnEnabled();
    // OnRegister subscribes too; the flag checked in Subscribe lets the two come in either order
    // without doubling the handlers.
    Subscribe();
}

void RaceCarMediator::OnDisabled()
{
    Unsubscribe();
    ScreenMediator::OnDisabled();
}

void RaceCarMediator::OnRemove()
{
    Unsubscribe();
    ScreenMediator::OnRemove();
}

void RaceCarMediator::Subscribe()
{
    // A repeated subscription changes nothing.
    if (_subscribed) return;
    _subscribed = true;
    // Each signal is optional, and one that was not injected is simply not listened to.
    if (HpChangedSignal) Listen(*HpChangedSignal, &RaceCarMediator::OnHpChanged);
    if (LiftedChangedSignal) Listen(*LiftedChangedSignal, &RaceCarMediator::OnLiftedChanged);
    if (BurrowedChangedSignal) Listen(*BurrowedChangedSignal, &RaceCarMediator::OnBurrowedChanged);
    if (PowerUpActivationSignal) Listen(*PowerUpActivationSignal, &RaceCarMediator::OnPowerUpActivation);
    if (PowerUpEffectSignal) Listen(*PowerUpEffectSignal, &RaceCarMediator::OnPowerUpEffect);
    if (PowerUpEffectDurationUpdateSignal)
        Listen(*PowerUpEffectDurationUpdateSignal, &RaceCarMediator::OnPowerUpEffectDurationUpdate);
}

void RaceCarMediator::Unsubscribe()
{
    // The pending trail call goes too.
    if (RaceCarView* view = View.Get()) vexa::platform::Tweens::Cancel(view->GetGameObject());
    StopListening();
    // Cleared so that the next OnEnabled listens again.
    _subscribed = false;
}

bool RaceCarMediator::IsRelevant(std::int32_t carId) const
{
    // A true result implies that the view exists, which is why handlers use View without a null
    // test after asking.
    const RaceCarView* view = View.Get();
    return view != nullptr && RaceSetupModel &&
           ParticipantExtensions::IsRelevant(view->Participant(), carId, RaceSetupModel->PlayerCarId());
}

bool RaceCarMediator::IsRelevant(bool isOwn) const
{
    const RaceCarView* view = View.Get();
    return view != nullptr && ParticipantExtensions::IsRelevant(view->Participant(), isOwn);
}

// Depends on which car the player drives, not on which car this view shows, so the views of both
// cars get the same answer.
bool RaceCarMediator::InvertsLanes() const { return RaceSetupModel && RaceSetupModel->PlayerCarId() == 1; }

std::optional<vexa::platform::Sprite> RaceCarMediator::RaceIcon(const PowerUpEntity& powerUp) const
{
    // Looked up by the catalogue row's icon name in the power-up bundle.
    if (!AssetManager) return std::nullopt;
    return AssetManager->GetPowerUpSpriteRace(powerUp.IconName(), AssetSize::M, true);
}

void RaceCarMediator::OnHpChanged(const logic::HpStatsVo& hp)
{
    if (!IsRelevant(hp.car_id)) return;
    RaceCarView& view = *View;
    // The first message only records the value.
    if (_currentHp != -1 && hp.hp < _currentHp) view.DoHit();
    // Stored after the comparison: 100 followed by 80 plays a hit, 80 followed by 90 does not.
    _currentHp = hp.hp;
    const auto performance = static_cast<logic::PerformanceSteps>(hp.performance);
    // HP can change many times within one step, so the view is told only when the step differs
    // from the last one shown.
    if (performance == _currentPerformanceStep) return;
    view.ShowCarPerformance(performance);
    _currentPerformanceStep = performance;
}

void RaceCarMediator::OnLiftedChanged(bool isOwn, const logic::LiftedStatsVo& lifted)
{
    if (IsRelevant(isOwn)) View->Lift(lifted.lifted);
}

void RaceCarMediator::OnBurrowedChanged(bool isOwn, const logic::BurrowedStatsVo& burrowed)
{
    if (IsRelevant(isOwn)) View->Burrow(burrowed.burrowed);
}

// Handles what has to show before the effect message comes. An orbital drop is given the message's
// delay plus the additional one, so 2 and 0.5 make 2.5.
void RaceCarMediator::OnPowerUpActivation(bool isOwn, const std::shared_ptr<PowerUpEntity>& powerUp,
                                          const logic::PowerUpActivationStatsVo& activation,
                                          float additionalDelay)
{
    if (powerUp == nullptr || View.Get() == nullptr) return;
    const bool relevant = IsRelevant(isOwn);
    // The teleport shows when it is used, not when its effect arrives.
    if (relevant && powerUp->power_up_id == Ids::TeleportId)
    {
        View->TriggerVfx(Ids::TeleportId, true, 0);
        // OnPowerUpEffect ignores the matching effect start, otherwise the teleport would show
        // twice.
        return;
    }
    // A drop from orbit falls on the other car.
    if (!relevant && powerUp->IsOrbitalDrop())
        View->ShowOrbitalDrop(activation.id, static_cast<float>(activation.delay) + additionalDelay,
                              RaceIcon(*powerUp));
}

void RaceCarMediator::OnPowerUpEffect(bool isOwn, const std::shared_ptr<PowerUpEntity>& powerUp,
                                      const logic::PowerUpEffectStatsVo& effect)
{
    if (powerUp == nullptr || !IsRelevant(isOwn)) return;
    RaceCarView& view = *View;
    // Running effects are kept by effect id, so two effects of the same power-up are tracked
    // apart. A repeated start keeps the first entry, and ending an unknown id does nothing.
    if (effect.active)
        _activePowerUpEffects.try_emplace(effect.id, effect.power_up_id);
    else
    {
        if (powerUp->IsOrbitalDrop()) view.DestroyOrbitalDrop(effect);
        _activePowerUpEffects.erase(effect.id);
    }
    // The bookkeeping above comes before the early return below, so a teleport also counts as
    // running and its duration updates find it.
    const std::uint32_t id = powerUp->power_up_id;
    // The teleport's start was shown at its activation.
    if (effect.active && id == Ids::TeleportId) return;
    const auto area = static_cast<logic::Area>(effect.area);
    // The shield and nitro calls need the area, and the two status effects show an icon under
    // their effect id. Everything else takes the general path, including the end of a teleport.
    if (id == Ids::DirectedShieldId)
        view.TriggerDirectedShield(effect.active, area, effect.end_state);
    else if (id == Ids::NitroId)
        view.TriggerNitro(effect.active, area);
    else if (id == Ids::EnergyShutdownEffectId || id == Ids::RadarJammerEffectId)
        view.HandleStatusIcon(effect.id, effect.active, RaceIcon(*powerUp));
    else
        view.TriggerVfx(id, effect.active, effect.end_state);
}

void RaceCarMediator::OnPowerUpEffectDurationUpdate(bool isOwn,
                                                    const logic::PowerUpEffectDurationUpdateVo& update)
{
    if (!IsRelevant(isOwn)) return;
    // The update carries an effect id while the view wants a power-up id, so the map translates.
    // An effect that has ended, or whose start was not seen, is ignored.
    const auto running = _activePowerUpEffects.find(update.id);
    if (running != _activePowerUpEffects.end()) View->TriggerVfxUpdate(running->second);
}

void RaceCarMediator::OnPitLaneRepairChanged(const logic::PitLaneRepairStatsVo& repair)
{
    if (IsRelevant(repair.car_id)) View->DoHealing(repair.on, 0);
}

void RaceCarMediator::OnDrivingLaneChanged(const logic::DrivingLaneStatsVo& lane)
{
    if (IsRelevant(lane.car_id))
        View->ChangeLane(static_cast<logic::DrivingLane>(lane.driving_lane), InvertsLanes(), true);
}

void RaceCarMediator::OnStartPosition(const logic::StartPositionStatsVo& start)
{
    // The same call as for a lane change during the race, except that the last flag is false.
    if (IsRelevant(start.car_id))
        View->ChangeLane(static_cast<logic::DrivingLane>(start.driving_lane), InvertsLanes(), false);
}

void RaceCarMediator::OnHonk(const logic::SignalHornStatsVo& horn)
{
    // No filter here: the view hears of every honk and is told whether it came from its own car.
    if (RaceCarView* view = View.Get()) view->PlaySignalHorn(horn.id, IsRelevant(horn.car_id));
}

void RaceCarMediator::OnRaceStart()
{
    RaceCarView* view = View.Get();
    if (view == nullptr) return;
    // Tied to the view's object, so Unsubscribe cancels it when the view is disabled or removed
    // during the delay. WhileAlive guards the captured view pointer as well.
    vexa::platform::Tweens::DelayedCall(&view->GetGameObject(), TrailDelaySeconds,
                                        WhileAlive(view, [view] { view->EnableTrail(); }));
}

}  // namespace vexa::game::race::view

VEXA_IOC_DECLARE("VEXA.Game.Race.View.Car")
{
    using namespace vexa::game::race;
    using view::RaceCarMediator;
    // These five handlers are bound here and not through Subscribe, so the subscribed flag says
    // nothing about them.
    declare.Mediates<RaceCarMediator, view::RaceCarView>()
        .Listens<&RaceCarMediator::OnPitLaneRepairChanged, logic::PitLaneRepairChangedSignal>()
        .Listens<&RaceCarMediator::OnDrivingLaneChanged, logic::DrivingLaneChangedSignal>()
        .Listens<&RaceCarMediator::OnStartPosition, logic::StartPositionSignal>()
        .Listens<&RaceCarMediator::OnHonk, logic::HonkSignal>()
        .Listens<&RaceCarMediator::OnRaceStart, logic::RaceStartSignal>();
}
