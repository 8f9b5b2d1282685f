#pragma once

#include "data/rows/PowerUpIds.h"
#include "framework/assets/RacerPrefab.h"
#include "framework/views/GameView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "platform/audio/ISoundManager.h"
#include "platform/audio/SoundHandle.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/TweenRecord.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "race/logic/messages/CarStatsVos.h"
#include "race/logic/messages/RaceMessageEnums.h"
#include "race/logic/Participant.h"
#include "race/view/car/CarStatusIcon.h"
#include "race/view/car/FreezeBehaviour.h"
#include "race/view/car/OrbitalDropBehaviour.h"
#include "race/view/car/ShieldBehaviour.h"
#include "race/view/car/TemplatePart.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

namespace vexa::game::race::view
{

// The particle systems of a race car, one per look of an effect.
enum class CarParticle : std::size_t
{
    BombExplosion,
    BunnyHopHover,
    BunnyHopLanding,
    MoleBurrow,
    MoleUnearth,
    DamageToSpeedConverter,
    DamageToEnergyConverter,
    DirectedShieldBack,
    DirectedShieldBackExplosion,
    DirectedShieldFront,
    DirectedShieldFrontExplosion,
    ExitPortal,
    MineEffect,
    MissileExplosion,
    ClusterMissileExplosion,
    AcidMissileExplosion,
    Overdrive,
    Patch,
    Ram,
    SectorBoost,
    ShockEmitter,
    Shockwave,
    SpikeStripEffect,
    // The only one a template may leave out.
    TeleportEndParticles,
    TeleportParticles,
    TuneUp,
    NitroBoost,
    NitroHeal,
    MuzzleFront,
    MuzzleBack,
    Burning,
    AcidEffect,
    Freezing,
    Electrified,
    ElectrifiedSmall,
    Healing,
    Recharging,
    SlowedDown,
    SpeedBoosting,
    ModeratelyDamaged,
    HighlyDamaged,
    Count,
};

inline constexpr std::size_t CarParticleCount = static_cast<std::size_t>(CarParticle::Count);

// Too many for a parts struct: the template hands them over by effect, and a copy finds its own.
using RaceCarParticles = std::array<TemplatePart<vexa::platform::ParticleSystem>, CarParticleCount>;

// What the race-car template's builder hands over.
struct RaceCarViewParts
{
    // The car body: the car model goes below it, and lane offset, lift and burrow move it, never the root.
    ViewPart<vexa::platform::GameObject> Racer;
    ViewPart<ShieldBehaviour> Shield;
    ViewPart<FreezeBehaviour> FrozenMine;
    ViewPart<FreezeBehaviour> FrozenMissile;
    ViewPart<OrbitalDropBehaviour> OrbitalDrop;
    ViewPart<CarStatusIcon> StatusIcon;
    ViewPart<vexa::platform::CanvasGroup> HornCanvas;
    ViewPart<vexa::platform::Image> LeftHorn;
    ViewPart<vexa::platform::Image> RightHorn;
};

// The materials the chassis shows instead of its own.
struct RaceCarMaterials
{
    std::shared_ptr<vexa::platform::Material> Frozen;
    std::shared_ptr<vexa::platform::Material> GhostCar;
    std::shared_ptr<vexa::platform::Material> Hit;
};

// The root of the race-car templates "RaceCar_Player" and "RaceCar_Opponent": everything that happens to
// one car below the root the car playback moves along the track. The body moves between lanes, lifts and
// burrows; the chassis flashes when hit and shows ice or the ghost look; damage smokes; the horn sounds;
// and each power-up id has its particles, sounds and behaviours in one effect table. The car playback
// fills the chassis, its renderer and its own material right after it creates the car.
class RaceCarView : public ViewWithParts<GameView, RaceCarViewParts>
{
public:
    static constexpr std::string_view RacerName = "Racer";
    static constexpr float LiftTweenDuration = 0.2f;
    static constexpr float HitFlashIntervalInSeconds = 0.075f;
    // How long a hit keeps the car flashing.
    static constexpr float HitSeconds = 0.2f;
    static constexpr float LaneOffset = 3.2f;
    static constexpr float LaneChangeSeconds = 1.25f;
    static constexpr float LiftHeight = 15.0f;
    // The chassis's angles about its X axis: at rest, hopping, and landing on its way back to rest.
    static constexpr float ChassisRestAngle = -90.0f;
    static constexpr float ChassisHopAngle = -60.0f;
    static constexpr float ChassisLandingAngle = -125.0f;
    static constexpr float ChassisTurnSeconds = 0.2f;
    static constexpr float HornScale = 1.5f;
    static constexpr float HornPulseSeconds = 0.3f;
    // The power-ups whose running effect counts as a speed boost of the car.
    static constexpr std::array<std::uint32_t, 6> SpeedBoostIds{PowerUpIds::DamageToSpeedConverterEffectId,
                                                                PowerUpIds::GrapplingHookEffectId,
                                                                PowerUpIds::OverdriveId,
                                                                PowerUpIds::RamId,
                                                                PowerUpIds::SectorBoostId,
                                                                PowerUpIds::TuneUpId};

    RaceCarView(RaceCarViewParts parts, logic::Participant participant, RaceCarParticles particles,
                RaceCarMaterials materials);
    // A copy (an instance of a template) finds its own parts and particle systems.
    RaceCarView(const RaceCarView& other);

    // Filled by the car playback: the car model's racer component, its chassis renderer and material.
    vexa::platform::Handle<vexa::platform::GameObject> _racer;
    vexa::platform::Handle<RacerPrefab> _chassis;
    vexa::platform::Handle<vexa::platform::MeshRenderer> _chassisRenderer;
    std::shared_ptr<vexa::platform::Material> _defaultMaterial;

    logic::Participant Participant() const { return _participant; }
    vexa::platform::GameObject* Racer() const { return _racer.Get(); }
    // Effect sounds play through it; none play without one.
    void SetSoundManager(const std::shared_ptr<vexa::platform::ISoundManager>& sound) { _sound = sound; }

    void Lift(bool lifted);
    void Burrow(bool burrowed);
    // Lanes Right and Left lie on opposite sides for the two ends of the race (`inverse`); a lane outside
    // the three only stops a running lane change.
    void ChangeLane(logic::DrivingLane drivingLane, bool inverse, bool animate);
    void DoHit();
    void ShowCarPerformance(logic::PerformanceSteps step);
    void DoHealing(bool active, std::int32_t endState);
    // Only the car that honked plays its horn: the animation and the clip the message names, when the
    // race has such a clip.
    void PlaySignalHorn(std::string_view id, bool isRelevant);
    void EnableTrail();
    void SetTrailVisible(bool visible);

    // The effect dispatcher: speed boost, muzzle flash, then the effect table's handler of the id.
    void TriggerVfx(std::uint32_t powerUpId, bool active, std::int32_t endState);
    void TriggerVfxUpdate(std::uint32_t powerUpId);
    void TriggerDirectedShield(bool active, logic::Area area, std::int32_t endState);
    void TriggerNitro(bool active, logic::Area area);
    void HandleStatusIcon(std::int32_t id, bool active, std::optional<vexa::platform::Sprite> icon);
    void ShowOrbitalDrop(std::int32_t id, float delay, std::optional<vexa::platform::Sprite> icon);
    void DestroyOrbitalDrop(const logic::PowerUpEffectStatsVo& effect);

    // The ids the effect table has a handler for, rising.
    static std::span<const std::uint32_t> EffectIds();

    vexa::platform::ParticleSystem* Particles(CarParticle particle) const
    {
        return _particles[static_cast<std::size_t>(particle)].Get();
    }
    bool IsBeingHit() const { return _beingHit; }
    bool IsFlashing() const { return _flashRoutine.IsRunning(); }
    bool IsFrozen() const { return _isFrozen; }
    bool IsGhost() const { return _isGhost; }
    const RaceCarMaterials& Materials() const { return _materials; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    using EffectHandler = void (RaceCarView::*)(bool active, std::int32_t endState);
    struct Effect
    {
        std::uint32_t Id;
        EffectHandler Handler;
    };
    static std::span<const Effect> EffectTable();
    static EffectHandler FindEffect(std::uint32_t powerUpId);

    // The effect table's handlers.
    void DoShield(bool active, std::int32_t endState);
    void DoGhostMode(bool active, std::int32_t endState);
    void DoSectorBoost(bool active, std::int32_t endState);
    void DoTuneUp(bool active, std::int32_t endState);
    void DoRam(bool active, std::int32_t endState);
    void DoPatch(bool active, std::int32_t endState);
    void DoOverdrive(bool active, std::int32_t endState);
    void DoTeleport(bool active, std::int32_t endState);
    void DoShockwave(bool active, std::int32_t endState);
    void DoBunnyHop(bool active, std::int32_t endState);
    void DoShockEmitter(bool active, std::int32_t endState);
    void DoRecharging(bool active, std::int32_t endState);
    void DoDamageToSpeedConverter(bool active, std::int32_t endState);
    void DoDamageToEnergyConverter(bool active, std::int32_t endState);
    void DoMole(bool active, std::int32_t endState);
    void DoMissileEffect(bool active, std::int32_t endState);
    void DoSlowedDown(bool active, std::int32_t endState);
    void DoSpikeStripEffect(bool active, std::int32_t endState);
    void DoMineEffect(bool active, std::int32_t endState);
    void DoFrozenMissile(bool active, std::int32_t endState);
    void DoBurning(bool active, std::int32_t endState);
    void DoElectrified(bool active, std::int32_t endState);
    void DoElectrifiedSmall(bool active, std::int32_t endState);
    void DoExitPortal(bool active, std::int32_t endState);
    void DoBombEffect(bool active, std::int32_t endState);
    void DoFrozenMine(bool active, std::int32_t endState);
    void DoFreezing(bool active, std::int32_t endState);
    void DoClusterMissileEffect(bool active, std::int32_t endState);
    void DoAcidMissileEffect(bool active, std::int32_t endState);

    // The frozen start and end of either freeze.
    void DoFrozen(FreezeBehaviour& freeze, bool active, std::int32_t endState);
    // The chassis turns back to rest through the landing angle.
    void LandChassis();
    vexa::platform::GameObject* ChassisObject() const;

    // Hit (while a flash shows it), else ghost, else frozen, else the car's own.
    std::shared_ptr<vexa::platform::Material> CurrentMaterial() const;
    void ShowCurrentMaterial();
    vexa::platform::Routine FlashCar();

    void Play(CarParticle particle, bool withChildren = true);
    void StopParticles(CarParticle particle, bool clear = false);
    void PlayOneShot(std::string_view name);
    // Starts the sound only when `held` holds none.
    void PlayHeld(vexa::platform::SoundHandle& held, std::string_view name, bool loop, float delay = 0.0f);
    void FadeOutHeld(vexa::platform::SoundHandle& held, float seconds);

    logic::Participant _participant = logic::Participant::None;
    RaceCarParticles _particles;
    RaceCarMaterials _materials;
    std::weak_ptr<vexa::platform::ISoundManager> _sound;

    vexa::platform::Handle<vexa::platform::GameObject> _goCar;
    bool _beingHit = false;
    bool _isFrozen = false;
    bool _isGhost = false;
    // While the flash shows the hit material.
    bool _showingHit = false;
    std::array<bool, SpeedBoostIds.size()> _activeSpeedBoostAbilities{};
    vexa::platform::RoutineHandle _flashRoutine;
    vexa::platform::TweenId _stopHitDelayedCallId = -1;
    vexa::platform::TweenId _laneChangeTweenId = 0;
    vexa::platform::TweenId _liftTweenId = 0;

    // Effect sounds that end with their effect; none while not playing.
    vexa::platform::SoundHandle _bunnyHopLoop;
    vexa::platform::SoundHandle _moleLoop;
    vexa::platform::SoundHandle _freezingLoop;
    vexa::platform::SoundHandle _corrodingLoop;
    vexa::platform::SoundHandle _damageToEnergyConverterAudio;
    vexa::platform::SoundHandle _damageToSpeedConverterAudio;
    vexa::platform::SoundHandle _directedShieldAudioSource;
    vexa::platform::SoundHandle _ghostAudioLoop;
    vexa::platform::SoundHandle _sectorBoostAudio;
    vexa::platform::SoundHandle _shieldAudioLoop;
    vexa::platform::SoundHandle _rechargeAudioLoop;
    vexa::platform::SoundHandle _shockEmitterAudio;
    vexa::platform::SoundHandle _tuneUpAudio;
    vexa::platform::SoundHandle _nitroAudioBoost;
};

}  // namespace vexa::game::race::view
