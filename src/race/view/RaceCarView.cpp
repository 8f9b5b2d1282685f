/*
 * Turns what happens to one race car into movement, materials, particles and sound. TriggerVfx is
 * the way in for power-ups: it updates the boost state, flashes a muzzle, then looks the id up in
 * a sorted table of member functions and calls the handler with the active flag and end state.
 * Handlers share a few helpers that tolerate a missing particle system or sound manager. Looks
 * that compete for the chassis material set flags, and one function picks the winner. Sounds that
 * must end with their effect live in handles, which the handlers fade out and OnDestroy stops.
 * Awake has to run first, because it resolves the particles and the body.
 */
#include "race/view/RaceCarView.h"

#include "data/rows/PowerUpIds.h"
#include "framework/NLog.h"
#include "framework/assets/SignalHornClips.h"
#include "framework/views/OwnerLife.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"
#include "race/logic/PowerUpCatalogue.h"
#include "race/view/RaceSounds.h"

#include <algorithm>
#include <string>
#include <vector>

namespace vexa::game::race::view
{
namespace
{
using Ids = PowerUpIds;
using logic::PerformanceSteps;
using vexa::platform::Ease;
using vexa::platform::ParticleSystemStopBehavior;
using vexa::platform::SoundHandle;
using vexa::platform::Tweens;
using vexa::platform::Vector3;

// End states reach the view as plain integers, so the enum value is converted once here for the
// handlers to compare with.
constexpr std::int32_t ExplodeState = static_cast<std::int32_t>(logic::PowerUpEndState::Explode);

enum class Muzzle
{
    None,
    Front,
    Back,
};

// A power-up that puts a projectile on the track flashes the muzzle it leaves the car by: the back one for
// what is laid behind the car, the front one for what is fired ahead. Effects on the struck car flash none.
Muzzle MuzzleOf(std::uint32_t powerUpId)
{
    const logic::PowerUpCatalogueEntry* entry = logic::PowerUpCatalogue::Find(powerUpId);
    // The null test must come first, since the entry is read right after it. An id the catalogue
    // lacks, an entry without a projectile and any id from EffectIdOffset upwards all give no
    // flash.
    if (entry == nullptr || !entry->Projectile || powerUpId >= Ids::EffectIdOffset) return Muzzle::None;
    switch (entry->Projectile->Player)
    {
        case logic::RaceElement::SpikeStripPlayer:
        case logic::RaceElement::MinePlayer:
        case logic::RaceElement::ElectricFieldPlayer:
        case logic::RaceElement::FreezeMinePlayer: return Muzzle::Back;
        // Every projectile not listed above counts as fired ahead, so a new kind that is laid
        // behind the car needs its own case here.
        default: return Muzzle::Front;
    }
}

}  // namespace

RaceCarView::RaceCarView(RaceCarViewParts parts, logic::Participant participant, RaceCarParticles particles,
                         RaceCarMaterials materials)
    : ViewWithParts(std::move(parts))
    , _participant(participant)
    , _particles(std::move(particles))
    , _materials(std::move(materials))
{
}

// Only the members named here come from the source. Flags, tween ids, sound handles, the sound
// manager, the chassis handles and the default material start at their declared defaults, so a
// copy shares no running effect with its source. A new field that must survive copying has to be
// added to this list.
RaceCarView::RaceCarView(const RaceCarView& other)
    : ViewWithParts(other)
    , _participant(other._participant)
    , _particles(other._particles)
    , _materials(other._materials)
{
    // The copied entries are unresolved against the source's object, and Awake later resolves them
    // against this view's own. Without this step the copy could go on playing the particles of the
    // car it was made from.
    for (auto& particles : _particles) particles.Unresolve(other.GetGameObject());
}

std::span<const RaceCarView::Effect> RaceCarView::EffectTable()
{
    // By rising id: what each effect looks and sounds like on the car it is on, the using car's for a
    // power-up id, the struck car's for an effect id.
    static constexpr auto Table = std::to_array<Effect>({
        {Ids::ShieldId, &RaceCarView::DoShield},
        {Ids::GhostId, &RaceCarView::DoGhostMode},
        {Ids::SectorBoostId, &RaceCarView::DoSectorBoost},
        {Ids::TuneUpId, &RaceCarView::DoTuneUp},
        {Ids::RamId, &RaceCarView::DoRam},
        {Ids::PatchId, &RaceCarView::DoPatch},
        {Ids::OverdriveId, &RaceCarView::DoOverdrive},
        {Ids::RepairDroneId, &RaceCarView::DoHealing},
        {Ids::TeleportId, &RaceCarView::DoTeleport},
        {Ids::ShockWaveId, &RaceCarView::DoShockwave},
        {Ids::BunnyHopId, &RaceCarView::DoBunnyHop},
        {Ids::ShockEmitterId, &RaceCarView::DoShockEmitter},
        {Ids::EnergyDroneId, &RaceCarView::DoRecharging},
        {Ids::DamageToSpeedConverterId, &RaceCarView::DoDamageToSpeedConverter},
        {Ids::DamageToEnergyConverterId, &RaceCarView::DoDamageToEnergyConverter},
        {Ids::MoleId, &RaceCarView::DoMole},
        {Ids::MissileEffectId, &RaceCarView::DoMissileEffect},
        {Ids::RamEffectId, &RaceCarView::DoSlowedDown},
        {Ids::SpikeStripEffectId, &RaceCarView::DoSpikeStripEffect},
        {Ids::MineEffectId, &RaceCarView::DoMineEffect},
        {Ids::FreezeMissileEffectId, &RaceCarView::DoFrozenMissile},
        {Ids::FlamethrowerEffectId, &RaceCarView::DoBurning},
        {Ids::ElectricFieldEffectId, &RaceCarView::DoElectrified},
        {Ids::ShockWaveEffectId, &RaceCarView::DoElectrifiedSmall},
        {Ids::ExitPortalEffectId, &RaceCarView::DoExitPortal},
        {Ids::ShockEmitterEffectId, &RaceCarView::DoElectrifiedSmall},
        {Ids::BombEffectId, &RaceCarView::DoBombEffect},
        {Ids::FreezeMineEffectId, &RaceCarView::DoFrozenMine},
        {Ids::IceBreathEffectId, &RaceCarView::DoFreezing},
        {Ids::ClusterMissileEffectId, &RaceCarView::DoClusterMissileEffect},
        {Ids::AcidMissileEffectId, &RaceCarView::DoAcidMissileEffect},
    });
    // Using >= also rejects two equal neighbours, so a duplicated id fails the build just as a
    // misplaced one does.
    static_assert(
        std::adjacent_find(Table.begin(), Table.end(),
                           [](const Effect& a, const Effect& b) { return a.Id >= b.Id; }) == Table.end(),
        "the effect table is looked up by rising id");
    // The table is a static constant, so the span stays valid for the whole run.
    return Table;
}

std::span<const std::uint32_t> RaceCarView::EffectIds()
{
    // Built on the first call and kept, so the returned span never dangles. The order is the
    // table's own, hence rising.
    static const std::vector<std::uint32_t> ids = [] {
        std::vector<std::uint32_t> all;
        for (const Effect& effect : EffectTable()) all.push_back(effect.Id);
        return all;
    }();
    return ids;
}

RaceCarView::EffectHandler RaceCarView::FindEffect(std::uint32_t powerUpId)
{
    const std::span<const Effect> table = EffectTable();
    const auto found =
        std::lower_bound(table.begin(), table.end(), powerUpId,
                         [](const Effect& effect, std::uint32_t id) { return effect.Id < id; });
    // The search yields the first entry whose id is not below the wanted one, which may be a
    // larger id or the end of the table. Both mean there is no handler, hence the end test
    // followed by the equality test.
    return found != table.end() && found->Id == powerUpId ? found->Handler : nullptr;
}

void RaceCarView::Awake()
{
    // Particles are resolved even when the view has no parts, because the two are handed over
    // separately.
    for (auto& particles : _particles) particles.Resolve(GetGameObject());
    if (HasParts())
    {
        const RaceCarViewParts& parts = Parts();
        // Lane changes, lift and burrow act through this handle and do nothing while it is empty.
        _goCar = parts.Racer.Get();
        _racer = parts.Racer.Get();
        // The drop stays inactive until ShowOrbitalDrop switches it on, and the horn stays
        // transparent until the car honks.
        parts.OrbitalDrop->GetGameObject().SetActive(false);
        parts.HornCanvas->SetAlpha(0.0f);
    }
    // Keeps a material that was already supplied. Otherwise the renderer's own is remembered
    // before a hit, ghost or frozen look replaces it, as it is what the chassis returns to when
    // those end.
    if (auto* renderer = _chassisRenderer.Get(); renderer != nullptr && _defaultMaterial == nullptr)
        _defaultMaterial = renderer->GetSharedMaterial();
    ViewWithParts::Awake();
}

void RaceCarView::OnDestroy()
{
    // The flash routine and the delayed call in DoHit both use this view, so they are ended before
    // the base class tears it down.
    StopAllRoutines();
    _flashRoutine = {};
    Tweens::Cancel(GetGameObject());
    // Tweens are cancelled per object: the hop and landing turns run on the chassis, lane and lift
    // moves on the body, and neither is the view's own object.
    if (vexa::platform::GameObject* chassis = ChassisObject()) Tweens::Cancel(*chassis);
    if (vexa::platform::GameObject* body = _goCar.Get()) Tweens::Cancel(*body);
    Tweens::Cancel(_stopHitDelayedCallId);
    // Sounds that would end with their effect end with the car.
    if (auto sound = _sound.lock())
        for (SoundHandle* held :
             {&_bunnyHopLoop, &_moleLoop, &_freezingLoop, &_corrodingLoop, &_damageToEnergyConverterAudio,
              &_damageToSpeedConverterAudio, &_directedShieldAudioSource, &_ghostAudioLoop,
              &_sectorBoostAudio, &_shieldAudioLoop, &_rechargeAudioLoop, &_shockEmitterAudio, &_tuneUpAudio,
              &_nitroAudioBoost})
        {
            // Stopped at once rather than faded. A new sound handle must join the list above, or a
            // loop started through it could outlast the car.
            if (*held) sound->Stop(*held);
            *held = {};
        }
    ViewWithParts::OnDestroy();
}

// Sounds and particles.

void RaceCarView::Play(CarParticle particle, bool withChildren)
{
    if (vexa::platform::ParticleSystem* system = Particles(particle)) system->Play(withChildren);
}

void RaceCarView::StopParticles(CarParticle particle, bool clear)
{
    // Both ways stop the children too. Clearing removes the particles already in the air, while
    // the default only ends emission and lets them live out their time.
    if (vexa::platform::ParticleSystem* system = Particles(particle))
        system->Stop(true, clear ? ParticleSystemStopBehavior::StopEmittingAndClear
                                 : ParticleSystemStopBehavior::StopEmitting);
}

void RaceCarView::PlayOneShot(std::string_view name)
{
    // The view holds the manager weakly, so a manager that was never set or is already gone simply
    // means silence.
    if (auto sound = _sound.lock()) sound->PlayEffect(name);
}

void RaceCarView::PlayHeld(SoundHandle& held, std::string_view name, bool loop, float delay)
{
    // A repeated start leaves the running sound alone. Overwriting the handle would lose the first
    // sound, and a loop could then no longer be ended from here.
    if (held) return;
    auto sound = _sound.lock();
    if (sound == nullptr) return;
    vexa::platform::EffectOptions options;
    options.Loop = loop;
    options.Delay = delay;
    held = sound->PlayEffect(name, options);
}

void RaceCarView::FadeOutHeld(SoundHandle& held, float seconds)
{
    if (!held) return;
    if (auto sound = _sound.lock()) sound->FadeOut(held, seconds);
    // Emptied at once, even without a manager, so the effect can start a new sound while the old
    // one is still fading.
    held = {};
}

// Materials and the hit flash.

std::shared_ptr<vexa::platform::Material> RaceCarView::CurrentMaterial() const
{
    // The flags are independent, so ending one look uncovers the next. A frozen car that turns
    // ghost shows GhostCar, and shows Frozen again if the ghost ends first. Hit comes first, as
    // otherwise a flash would not be seen on a ghost or frozen car.
    if (_showingHit) return _materials.Hit;
    if (_isGhost) return _materials.GhostCar;
    if (_isFrozen) return _materials.Frozen;
    return _defaultMaterial;
}

void RaceCarView::ShowCurrentMaterial()
{
    vexa::platform::MeshRenderer* renderer = _chassisRenderer.Get();
    std::shared_ptr<vexa::platform::Material> material = CurrentMaterial();
    // Without a renderer or a material for the current look, the chassis keeps what it shows.
    if (renderer != nullptr && material != nullptr) renderer->SetMaterial(std::move(material));
}

void RaceCarView::DoHit()
{
    // The earlier timer must go, or it would end the flash too soon. With hits at 0 and 0.1
    // seconds, _beingHit falls at 0.3 instead of 0.2.
    Tweens::Cancel(_stopHitDelayedCallId);
    _beingHit = true;
    _stopHitDelayedCallId =
        Tweens::DelayedCall(&GetGameObject(), HitSeconds, [this] { _beingHit = false; }).Id();
    // Hits during a flash only make it last longer.
    if (!_flashRoutine.IsRunning()) _flashRoutine = StartRoutine(FlashCar());
}

// Alternates the hit material with the car's current look until _beingHit falls. The flag is read
// only once per full cycle of two 0.075 second waits, so a single hit of 0.2 seconds gives two
// flashes and ends after about 0.3 seconds.
vexa::platform::Routine RaceCarView::FlashCar()
{
    const vexa::platform::WaitForSeconds interval{HitFlashIntervalInSeconds};
    while (_beingHit)
    {
        _showingHit = true;
        ShowCurrentMaterial();
        co_await interval;
        _showingHit = false;
        // Asks for the current look afresh instead of restoring a saved one, so a ghost or freeze
        // that began during the flash appears correctly.
        ShowCurrentMaterial();
        co_await interval;
    }
    _showingHit = false;
    ShowCurrentMaterial();
    // The handle is emptied before the last wait, so a hit that lands in that frame can start a
    // new flash.
    _flashRoutine = {};
    co_await vexa::platform::NextFrame{};
}

void RaceCarView::ShowCarPerformance(PerformanceSteps step)
{
    switch (step)
    {
        case PerformanceSteps::Yellow:
            Play(CarParticle::ModeratelyDamaged);
            StopParticles(CarParticle::HighlyDamaged);
            break;
        case PerformanceSteps::Red:
        case PerformanceSteps::Black:
            // The other smoke is stopped whenever one starts, so the two never emit together.
            // Black looks the same as Red, and all remaining steps, Green among them, clear both.
            StopParticles(CarParticle::ModeratelyDamaged);
            Play(CarParticle::HighlyDamaged);
            break;
        default:
            StopParticles(CarParticle::ModeratelyDamaged);
            StopParticles(CarParticle::HighlyDamaged);
            break;
    }
}

// The car body.

void RaceCarView::ChangeLane(logic::DrivingLane drivingLane, bool inverse, bool animate)
{
    // Cancelled before the lane is examined, so even an unknown lane ends the running move,
    // leaving the body where it had got to.
    if (Tweens::IsTweening(_laneChangeTweenId)) Tweens::Cancel(_laneChangeTweenId);
    float target = 0.0f;
    switch (drivingLane)
    {
        // Right lies at x = -3.2 and Left at +3.2. For the inverse end the signs swap, so Right
        // becomes +3.2.
        case logic::DrivingLane::Right: target = inverse ? LaneOffset : -LaneOffset; break;
        case logic::DrivingLane::Left: target = inverse ? -LaneOffset : LaneOffset; break;
        case logic::DrivingLane::Middle: target = 0.0f; break;
        default: return;
    }
    vexa::platform::GameObject* body = _goCar.Get();
    if (body == nullptr) return;
    if (!animate)
    {
        // The start position places the car at once.
        vexa::platform::Transform& place = body->GetTransform();
        // Only x is replaced, so a lift in progress keeps its height.
        Vector3 position = place.LocalPosition();
        position.x = target;
        place.SetLocalPosition(position);
        return;
    }
    // This tween touches x alone and the lift's touches y alone, so a car can change lanes while
    // it rises or falls.
    _laneChangeTweenId = Tweens::MoveLocalX(*body, target, LaneChangeSeconds).Id();
}

void RaceCarView::Lift(bool lifted)
{
    // Two lift tweens would fight over the same height, so the old one ends first and the new one
    // continues from the height reached.
    if (Tweens::IsTweening(_liftTweenId)) Tweens::Cancel(_liftTweenId);
    vexa::platform::GameObject* body = _goCar.Get();
    if (body == nullptr) return;
    _liftTweenId = Tweens::MoveLocalY(*body, lifted ? LiftHeight : 0.0f, LiftTweenDuration)
                       .SetEase(lifted ? Ease::OutExpo : Ease::InOutQuart)
                       .Id();
}

void RaceCarView::Burrow(bool burrowed)
{
    // Switches off the body with everything below it. The view's own object stays active, so the
    // car can still be moved along the track.
    if (vexa::platform::GameObject* body = _goCar.Get()) body->SetActive(!burrowed);
}

void RaceCarView::SetTrailVisible(bool visible)
{
    if (auto* chassis = _chassis.Get()) chassis->SetShowTrail(visible);
}

void RaceCarView::EnableTrail() { SetTrailVisible(true); }

// The chassis that turns and hides is the renderer's object, not the one behind _chassis, which
// serves the trail. It is null until a renderer has been filled in, so callers must check.
vexa::platform::GameObject* RaceCarView::ChassisObject() const
{
    vexa::platform::MeshRenderer* renderer = _chassisRenderer.Get();
    return renderer != nullptr ? &renderer->GetGameObject() : nullptr;
}

void RaceCarView::LandChassis()
{
    vexa::platform::GameObject* chassis = ChassisObject();
    if (chassis == nullptr) return;
    vexa::platform::Handle<vexa::platform::GameObject> landing(chassis);
    // Two turns of 0.2 seconds follow each other: to -125 degrees, past the rest angle, then back
    // to -90. The handle is read again in between because the chassis may be gone by then.
    Tweens::RotateX(*chassis, ChassisLandingAngle, ChassisTurnSeconds).SetOnComplete([landing] {
        if (vexa::platform::GameObject* back = landing.Get())
            Tweens::RotateX(*back, ChassisRestAngle, ChassisTurnSeconds);
    });
}

void RaceCarView::PlaySignalHorn(std::string_view id, bool isRelevant)
{
    // Both cars hear every horn; the one that honked plays it, once.
    if (!isRelevant || !HasParts()) return;
    const RaceCarViewParts& parts = Parts();
    vexa::platform::CanvasGroup* canvas = parts.HornCanvas.Get();
    canvas->SetAlpha(1.0f);
    const Vector3 blown{HornScale, HornScale, 1.0f};
    Tweens::Scale(parts.LeftHorn->GetGameObject(), blown, HornPulseSeconds).SetLoopPingPong(2);
    vexa::platform::Handle<vexa::platform::CanvasGroup> hornCanvas(canvas);
    // Both horns pulse for the same time, so the completion of the right one alone hides the
    // canvas. It holds a handle rather than the view, as the canvas may be destroyed before the
    // pulse ends.
    Tweens::Scale(parts.RightHorn->GetGameObject(), blown, HornPulseSeconds)
        .SetLoopPingPong(2)
        .SetOnComplete([hornCanvas] {
            if (auto* group = hornCanvas.Get()) group->SetAlpha(0.0f);
        });
    // The server names the clip; only a shipped horn is played.
    if (!IsSignalHornClip(id))
    {
        // The pulse is already running at this point, so an unknown id costs only the sound.
        NLog::LogWarningFormat("Signal horn \"{0}\" not played: the client has no such horn",
                               std::string(id));
        return;
    }
    PlayOneShot(id);
}

// The effect dispatcher.

void RaceCarView::TriggerVfx(std::uint32_t powerUpId, bool active, std::int32_t endState)
{
    const auto boost = std::find(SpeedBoostIds.begin(), SpeedBoostIds.end(), powerUpId);
    if (boost != SpeedBoostIds.end())
    {
        // The flag sits at the id's position in SpeedBoostIds. If Ram (index 3) ends while
        // SectorBoost (index 4) runs, flag 3 clears, flag 4 is still set and the boost particles
        // go on.
        _activeSpeedBoostAbilities[static_cast<std::size_t>(boost - SpeedBoostIds.begin())] = active;
        // One boost ending while another runs keeps the car boosting.
        if (std::find(_activeSpeedBoostAbilities.begin(), _activeSpeedBoostAbilities.end(), true) !=
            _activeSpeedBoostAbilities.end())
            Play(CarParticle::SpeedBoosting);
        else
            StopParticles(CarParticle::SpeedBoosting);
    }
    if (active)
    {
        const Muzzle muzzle = MuzzleOf(powerUpId);
        if (muzzle == Muzzle::Back) Play(CarParticle::MuzzleBack);
        if (muzzle == Muzzle::Front) Play(CarParticle::MuzzleFront);
    }
    // Ids without a table entry end here quietly. Some still had an effect above:
    // GrapplingHookEffectId has no handler, yet it counts as a speed boost.
    if (EffectHandler handler = FindEffect(powerUpId)) (this->*handler)(active, endState);
}

void RaceCarView::TriggerVfxUpdate(std::uint32_t powerUpId)
{
    // Only the shield shows a change of its duration: a hit on the bubble.
    if (powerUpId == Ids::ShieldId && HasParts()) Parts().Shield->Hit();
}

void RaceCarView::TriggerDirectedShield(bool active, logic::Area area, std::int32_t endState)
{
    // Any area other than Top is treated as the back shield.
    const bool front = area == logic::Area::Top;
    const CarParticle shield = front ? CarParticle::DirectedShieldFront : CarParticle::DirectedShieldBack;
    if (active)
    {
        PlayHeld(_directedShieldAudioSource, "sfx_powerups_directional_shield_loop", true);
        Play(front ? CarParticle::MuzzleFront : CarParticle::MuzzleBack);
        Play(shield);
        return;
    }
    FadeOutHeld(_directedShieldAudioSource, 1.0f);
    if (endState == ExplodeState)
    {
        // An exploding shield is cleared at once so that the explosion takes its place. One that
        // merely runs out lets its last particles fade.
        StopParticles(shield, true);
        Play(front ? CarParticle::DirectedShieldFrontExplosion : CarParticle::DirectedShieldBackExplosion);
    }
    else
        StopParticles(shield);
}

void RaceCarView::TriggerNitro(bool active, logic::Area area)
{
    // Top selects the speed boost; every other area selects the heal.
    if (area == logic::Area::Top)
    {
        if (active)
        {
            // Plays the same clip as DoTuneUp but in its own handle, so ending one effect does not
            // silence the other.
            PlayHeld(_nitroAudioBoost, "sfx_powerups_tune_up", false);
            Play(CarParticle::NitroBoost);
        }
        else
        {
            FadeOutHeld(_nitroAudioBoost, 0.2f);
            StopParticles(CarParticle::NitroBoost);
        }
        return;
    }
    if (active)
    {
        PlayOneShot("sfx_powerups_patch");
        Play(CarParticle::NitroHeal);
    }
    else
        StopParticles(CarParticle::NitroHeal);
}

void RaceCarView::HandleStatusIcon(std::int32_t id, bool active, std::optional<vexa::platform::Sprite> icon)
{
    if (!HasParts()) return;
    if (active)
        Parts().StatusIcon->AddStatus(id, std::move(icon));
    else
        Parts().StatusIcon->RemoveStatus(id);
}

void RaceCarView::ShowOrbitalDrop(std::int32_t id, float delay, std::optional<vexa::platform::Sprite> icon)
{
    if (!HasParts()) return;
    OrbitalDropBehaviour& drop = *Parts().OrbitalDrop;
    // Awake left the object inactive, so it is switched on before its animation starts.
    drop.GetGameObject().SetActive(true);
    drop.Play(id, delay, std::move(icon));
}

void RaceCarView::DestroyOrbitalDrop(const logic::PowerUpEffectStatsVo& effect)
{
    if (HasParts()) Parts().OrbitalDrop->Stop(effect.id, effect.end_state == ExplodeState);
}

// The effect table's handlers.

void RaceCarView::DoShield(bool active, std::int32_t endState)
{
    ShieldBehaviour& shield = *Parts().Shield;
    if (active)
    {
        PlayHeld(_shieldAudioLoop, "sfx_powerups_shield_loop", true);
        shield.Play();
        return;
    }
    FadeOutHeld(_shieldAudioLoop, 0.3f);
    if (endState == ExplodeState)
        shield.Explode();
    else
        shield.Stop();
}

void RaceCarView::DoGhostMode(bool active, std::int32_t)
{
    if (active)
    {
        PlayOneShot("sfx_powerups_ghost_start");
        // The loop is delayed by 0.4 seconds to let the start sound be heard first.
        PlayHeld(_ghostAudioLoop, "sfx_powerups_ghost_loop", true, 0.4f);
    }
    else
    {
        PlayOneShot("sfx_powerups_ghost_end");
        FadeOutHeld(_ghostAudioLoop, 0.5f);
    }
    // The flag must change before the material is chosen, since CurrentMaterial reads it.
    _isGhost = active;
    ShowCurrentMaterial();
}

void RaceCarView::DoSectorBoost(bool active, std::int32_t)
{
    if (active)
    {
        PlayHeld(_sectorBoostAudio, "sfx_powerups_sector_boost", false);
        Play(CarParticle::SectorBoost);
        return;
    }
    FadeOutHeld(_sectorBoostAudio, 0.1f);
    PlayOneShot("sfx_powerups_sector_boost_end");
    StopParticles(CarParticle::SectorBoost);
}

void RaceCarView::DoTuneUp(bool active, std::int32_t)
{
    if (active)
    {
        PlayHeld(_tuneUpAudio, "sfx_powerups_tune_up", false);
        Play(CarParticle::TuneUp);
        return;
    }
    FadeOutHeld(_tuneUpAudio, 0.2f);
    StopParticles(CarParticle::TuneUp);
}

void RaceCarView::DoRam(bool active, std::int32_t)
{
    if (active)
        Play(CarParticle::Ram);
    else
        StopParticles(CarParticle::Ram);
}

void RaceCarView::DoPatch(bool active, std::int32_t)
{
    if (active)
    {
        PlayOneShot("sfx_powerups_patch");
        Play(CarParticle::Patch);
    }
    else
        StopParticles(CarParticle::Patch);
}

void RaceCarView::DoOverdrive(bool active, std::int32_t)
{
    if (active)
    {
        PlayOneShot("sfx_powerups_overdrive");
        Play(CarParticle::Overdrive);
    }
    else
        StopParticles(CarParticle::Overdrive);
}

void RaceCarView::DoHealing(bool active, std::int32_t)
{
    if (active)
    {
        PlayHeld(_rechargeAudioLoop, "sfx_powerups_hp_recharge_loop", true);
        Play(CarParticle::Healing);
        return;
    }
    FadeOutHeld(_rechargeAudioLoop, 0.2f);
    StopParticles(CarParticle::Healing);
}

void RaceCarView::DoTeleport(bool active, std::int32_t)
{
    if (active)
    {
        Play(CarParticle::TeleportParticles);
        PlayOneShot("sfx_powerups_teleport");
        SetTrailVisible(false);
        return;
    }
    SetTrailVisible(true);
    // A template may come without the arrival's particles.
    Play(CarParticle::TeleportEndParticles);
}

void RaceCarView::DoShockwave(bool active, std::int32_t)
{
    // There is nothing to stop at the end: the wave plays once and runs out by itself.
    if (active) Play(CarParticle::Shockwave, true);
}

void RaceCarView::DoBunnyHop(bool active, std::int32_t)
{
    vexa::platform::GameObject* chassis = ChassisObject();
    // A landing from an earlier hop may still be turning the chassis. Left running, it would pull
    // against the new tilt and bring the car back to rest in the middle of the hop.
    if (chassis != nullptr) Tweens::Cancel(*chassis);
    if (active)
    {
        PlayHeld(_bunnyHopLoop, "sfx_powerups_bunny_hop_loop", true);
        Play(CarParticle::BunnyHopHover);
        if (chassis != nullptr)
            Tweens::RotateX(*chassis, ChassisHopAngle, ChassisTurnSeconds)
                .SetEase(Ease::OutBack)
                .SetOvershoot(2.0f);
        return;
    }
    PlayOneShot("sfx_powerups_bunny_hop_end");
    FadeOutHeld(_bunnyHopLoop, 0.1f);
    StopParticles(CarParticle::BunnyHopHover);
    LandChassis();
    Play(CarParticle::BunnyHopLanding);
}

void RaceCarView::DoShockEmitter(bool active, std::int32_t)
{
    if (active)
    {
        // Guards the start sound, which unlike the held loop has no protection of its own against
        // a repeated activation.
        if (!_shockEmitterAudio)
        {
            PlayOneShot("sfx_powerups_shock_emitter_start");
            PlayHeld(_shockEmitterAudio, "sfx_powerups_shock_emitter_loop", true, 0.9f);
        }
        Play(CarParticle::ShockEmitter);
        return;
    }
    FadeOutHeld(_shockEmitterAudio, 0.4f);
    StopParticles(CarParticle::ShockEmitter);
}

void RaceCarView::DoRecharging(bool active, std::int32_t)
{
    if (active)
        Play(CarParticle::Recharging);
    else
        StopParticles(CarParticle::Recharging);
}

void RaceCarView::DoDamageToSpeedConverter(bool active, std::int32_t)
{
    if (active)
    {
        PlayHeld(_damageToSpeedConverterAudio, "sfx_powerups_overdrive_d2s_converter", false);
        Play(CarParticle::DamageToSpeedConverter);
        return;
    }
    FadeOutHeld(_damageToSpeedConverterAudio, 0.2f);
    StopParticles(CarParticle::DamageToSpeedConverter);
}

void RaceCarView::DoDamageToEnergyConverter(bool active, std::int32_t)
{
    if (active)
    {
        PlayHeld(_damageToEnergyConverterAudio, "sfx_powerups_overdrive_d2e_converter", false);
        Play(CarParticle::DamageToEnergyConverter);
        return;
    }
    FadeOutHeld(_damageToEnergyConverterAudio, 0.2f);
    StopParticles(CarParticle::DamageToEnergyConverter);
}

void RaceCarView::DoMole(bool active, std::int32_t)
{
    if (vexa::platform::GameObject* chassis = ChassisObject()) Tweens::Cancel(*chassis);
    if (active)
    {
        PlayOneShot("sfx_powerups_mole_start");
        PlayHeld(_moleLoop, "sfx_powerups_mole_loop", true);
        Play(CarParticle::MoleBurrow);
        return;
    }
    PlayOneShot("sfx_powerups_mole_end");
    FadeOutHeld(_moleLoop, 0.1f);
    StopParticles(CarParticle::MoleBurrow);
    // Burrowing does not tilt the chassis, so this landing begins from rest: a dip from -90 to
    // -125 degrees and back as the car surfaces.
    LandChassis();
    Play(CarParticle::MoleUnearth);
}

void RaceCarView::DoMissileEffect(bool active, std::int32_t endState)
{
    if (active)
    {
        PlayOneShot("sfx_powerups_homing_missile_hit");
        Play(CarParticle::MissileExplosion);
    }
    // Called for both start and end, so the slowdown lasts as long as the effect although the
    // explosion plays once. Several other struck-car handlers share these same particles.
    DoSlowedDown(active, endState);
}

void RaceCarView::DoSlowedDown(bool active, std::int32_t)
{
    if (active)
        Play(CarParticle::SlowedDown);
    else
        StopParticles(CarParticle::SlowedDown);
}

void RaceCarView::DoSpikeStripEffect(bool active, std::int32_t endState)
{
    // The strip's own particles run their course.
    if (active) Play(CarParticle::SpikeStripEffect);
    DoSlowedDown(active, endState);
}

void RaceCarView::DoMineEffect(bool active, std::int32_t endState)
{
    if (active)
        Play(CarParticle::MineEffect);
    else
        StopParticles(CarParticle::MineEffect);
    DoSlowedDown(active, endState);
}

void RaceCarView::DoFrozen(FreezeBehaviour& freeze, bool active, std::int32_t endState)
{
    // Both freezes share this one flag, while each has its own FreezeBehaviour to play, explode or
    // stop.
    _isFrozen = active;
    if (active)
        freeze.Play();
    else if (endState == ExplodeState)
        freeze.Explode();
    else
        freeze.Stop();
    ShowCurrentMaterial();
}

void RaceCarView::DoFrozenMissile(bool active, std::int32_t endState)
{
    DoFrozen(*Parts().FrozenMissile, active, endState);
}

void RaceCarView::DoFrozenMine(bool active, std::int32_t endState)
{
    DoFrozen(*Parts().FrozenMine, active, endState);
}

void RaceCarView::DoBurning(bool active, std::int32_t)
{
    if (active)
        Play(CarParticle::Burning);
    else
        StopParticles(CarParticle::Burning);
}

void RaceCarView::DoElectrified(bool active, std::int32_t)
{
    if (active)
        Play(CarParticle::Electrified);
    else
        StopParticles(CarParticle::Electrified);
}

void RaceCarView::DoElectrifiedSmall(bool active, std::int32_t)
{
    if (active)
        Play(CarParticle::ElectrifiedSmall);
    else
        StopParticles(CarParticle::ElectrifiedSmall);
}

void RaceCarView::DoExitPortal(bool active, std::int32_t)
{
    vexa::platform::GameObject* chassis = ChassisObject();
    if (active)
    {
        Play(CarParticle::ExitPortal);
        // Hides only the chassis, so the portal's particles can still be seen when they are not
        // placed below it. The end of the effect must restore both the chassis and the trail.
        if (chassis != nullptr) chassis->SetActive(false);
        SetTrailVisible(false);
        return;
    }
    StopParticles(CarParticle::ExitPortal, true);
    if (chassis != nullptr) chassis->SetActive(true);
    SetTrailVisible(true);
}

void RaceCarView::DoBombEffect(bool active, std::int32_t)
{
    if (!active) return;
    PlayOneShot("sfx_powerups_mine_explosion");
    Play(CarParticle::BombExplosion);
}

void RaceCarView::DoFreezing(bool active, std::int32_t endState)
{
    if (active)
    {
        Play(CarParticle::Freezing);
        PlayHeld(_freezingLoop, "sfx_powerups_ice_breath_effect_loop", true);
    }
    else
    {
        StopParticles(CarParticle::Freezing);
        FadeOutHeld(_freezingLoop, 0.2f);
    }
    DoSlowedDown(active, endState);
}

void RaceCarView::DoClusterMissileEffect(bool active, std::int32_t endState)
{
    if (active)
    {
        PlayOneShot("sfx_powerups_cluster_missile_hit");
        Play(CarParticle::ClusterMissileExplosion);
    }
    DoSlowedDown(active, endState);
}

void RaceCarView::DoAcidMissileEffect(bool active, std::int32_t)
{
    if (active)
    {
        PlayOneShot("sfx_powerups_freeze_missile_hit");
        Play(CarParticle::AcidMissileExplosion);
        Play(CarParticle::AcidEffect);
        // The same clip as in DoFreezing, held separately so that a car both freezing and
        // corroding keeps one loop when the other effect ends.
        PlayHeld(_corrodingLoop, "sfx_powerups_ice_breath_effect_loop", true);
        return;
    }
    StopParticles(CarParticle::AcidEffect);
    FadeOutHeld(_corrodingLoop, 0.2f);
}

}  // namespace vexa::game::race::view
