/*
 * Wires up the race scene: which commands answer its signals, which classes stand behind its
 * interfaces, and one object pool per race element. MapBindings runs the presentation's bindings
 * before the fallbacks, so a playback controller supplied there wins over the recording one.
 * PostBindings sets the music volume, and Launch sets the frame rate and marks the race as the
 * active context; both also run the base class's step. The sound manager and the preferences are
 * optional, and the context works without them.
 */
#include "race/logic/RaceContext.h"

#include "data/ApplicationState.h"
#include "data/MainSignals.h"
#include "framework/pools/GamePool.h"
#include "platform/audio/ISoundManager.h"
#include "platform/core/EngineTime.h"
#include "platform/device/IPreferences.h"
#include "platform/ioc/IPool.h"
#include "platform/ioc/SignalBindings.h"
#include "race/logic/commands/EnterRaceContextCommand.h"
#include "race/logic/commands/ExitRaceContextCommand.h"
#include "race/logic/commands/LeaveRaceCommand.h"
#include "race/logic/RaceController.h"
#include "race/logic/RaceModel.h"
#include "race/logic/playback/RecordingRaceAnimationController.h"
#include "race/logic/playback/RecordingRaceEliminationWallAnimationController.h"
#include "race/logic/playback/RecordingRacePowerUpController.h"
#include "race/logic/playback/RecordingSectionEffectController.h"
#include "race/logic/RaceSignals.h"
#include "race/logic/playback/StateAnimationController.h"
#include "race/logic/playback/StatsAnimationController.h"

#include <array>

namespace vexa::game::race::logic
{
namespace
{
using GameObjectPool = vexa::platform::IPool<vexa::platform::GameObject>;

// The pools in the order the context binds them.
constexpr std::array<RaceElement, 28> PoolBindingOrder{RaceElement::AcidMissileOpponent,
                                                       RaceElement::AcidMissilePlayer,
                                                       RaceElement::ElectricFieldOpponent,
                                                       RaceElement::ElectricFieldPlayer,
                                                       RaceElement::FreezeMineOpponent,
                                                       RaceElement::FreezeMinePlayer,
                                                       RaceElement::FreezeMissileOpponent,
                                                       RaceElement::FreezeMissilePlayer,
                                                       RaceElement::GrapplingHookOpponent,
                                                       RaceElement::GrapplingHookPlayer,
                                                       RaceElement::SpikeStripOpponent,
                                                       RaceElement::SpikeStripPlayer,
                                                       RaceElement::MineOpponent,
                                                       RaceElement::MinePlayer,
                                                       RaceElement::MissileOpponent,
                                                       RaceElement::MissilePlayer,
                                                       RaceElement::ClusterMissileOpponent,
                                                       RaceElement::ClusterMissilePlayer,
                                                       RaceElement::ShockWave,
                                                       RaceElement::Fire,
                                                       RaceElement::Ice,
                                                       RaceElement::AttackDrone,
                                                       RaceElement::EnergyDrone,
                                                       RaceElement::LeechDrone,
                                                       RaceElement::RepairDrone,
                                                       RaceElement::ExplosionAir,
                                                       RaceElement::ExplosionGround,
                                                       RaceElement::DamageValueText};
}  // namespace

RaceContext::RaceContext(vexa::platform::ContextView& contextView, PresentationBindings presentation)
    : Context(contextView)
    , _presentation(std::move(presentation))
{
}

void RaceContext::MapBindings()
{
    auto& injector = GetInjector();
    // Commands found by the scan may already bind some of the race's signals, so it goes ahead of
    // the BindUnbound list further down.
    Scan(ContextNamespaces);
    Commands().Bind<EnterContextSignal, EnterRaceContextCommand>();
    Commands().Bind<ExitContextSignal, ExitRaceContextCommand>();

    // The function may be empty, as it is by default in RaceBootstrap, and calling an empty
    // std::function throws. The call has to stay above the HasBinding checks: below them, the
    // recorders would already be bound when the presentation brings its own controllers.
    if (_presentation) _presentation(injector);
    // The singleton matters here: the race loop writes the player's updates into the same model
    // that the other race components read.
    injector.Bind<IRaceModel>().To<RaceModel>().ToSingleton();
    injector.Bind<IRaceController>().To<RaceController>().ToSingleton();
    // The playback controllers that drive views come with the presentation; a race without it keeps what
    // it is handed.
    if (!injector.HasBinding<IRaceAnimationController>())
        injector.Bind<IRaceAnimationController>().To<RecordingRaceAnimationController>().ToSingleton();
    // Each interface is checked on its own, so a presentation may bring the car playback and still
    // leave the wall to the recorder.
    if (!injector.HasBinding<IRaceEliminationWallAnimationController>())
        injector.Bind<IRaceEliminationWallAnimationController>()
            .To<RecordingRaceEliminationWallAnimationController>()
            .ToSingleton();
    if (!injector.HasBinding<IRacePowerUpController>())
        injector.Bind<IRacePowerUpController>().To<RecordingRacePowerUpController>().ToSingleton();
    if (!injector.HasBinding<ISectionEffectController>())
        injector.Bind<ISectionEffectController>().To<RecordingSectionEffectController>().ToSingleton();
    // These two raise timed events instead of moving views, so they have no recording counterpart
    // and are bound whatever the presentation brings.
    injector.Bind<IStatsAnimationController>().To<StatsAnimationController>().ToSingleton();
    injector.Bind<IStateAnimationController>().To<StateAnimationController>().ToSingleton();

    using vexa::platform::BindSignals;
    using vexa::platform::BindUnbound;
    // RaceController raises several of these straight from server messages, such as
    // PitLaneChangedSignal, EmoticonSignal and HonkSignal. A new race signal that no command binds
    // belongs in one of these lists.
    BindSignals<CarDestroyedSignal, DrivingLaneChangedSignal, EnergyPerSecondChangedSignal,
                EnergyRechargeRateChangedSignal, HpChangedSignal, EnergyChangedSignal, HonkSignal,
                LapTimeChangedSignal, LapTokenChangedSignal, LiftedChangedSignal, BurrowedChangedSignal,
                PitStopFlagChangedSignal, PitLaneChangedSignal, EmoticonSignal, UserInfoSignal,
                PerkSetupSignal, PitLaneRepairChangedSignal, PositionChangedSignal,
                PowerUpEffectDurationUpdateSignal, PowerUpEnergyChangedSignal, PowerUpSlotChangedSignal,
                PowerUpSegmentInfoChangedSignal>(injector);
    BindSignals<RaceResetSignal, RaceStartSignal, EndRaceSignal, RaceCountdownSignal, StartPositionSignal,
                UpcomingPowerUpChangedSignal, BlockPowerUpUsageSignal, EliminationDelaySignal,
                BlockInputSignal, FollowTargetSignal, PowerUpSelectedSignal, ShowRaceViewSignal,
                ToggleCameraZoomSignal, ConnectivityStatusSignal, LatencySignal>(injector);
    // Signals whose commands live with the player's race messages and the result flow: injectable whether
    // or not a scanned command bound them.
    BindUnbound<LeaveRaceSignal, ShowRaceResultSignal, PowerUpActivationSignal, PowerUpEffectSignal,
                MuteOpponentSignal, SendEmoticonSignal, TogglePitStopSignal, TriggerPowerUpSlotSignal,
                TriggerSignalHornSignal, TutorialSignal, PrePoolUsedPowerUpsSignal,
                ShowRaceTutorialStepSignal, DebugPlaceObstaclesSignal, DebugDestroyObstaclesSignal,
                DebugFreezeCarSignal, DebugTriggerPowerUpSignal, DebugTogglePitStopSignal>(injector);

    // Collecting the race reward leaves the race.
    Commands().Bind<RaceRewardCollectedSignal, LeaveRaceCommand>();

    // All the pools share one interface type, so the element name is what tells them apart, and
    // whoever takes a pool must ask for it by its RaceElement. The 28 names cover every
    // projectile, drone and section-effect pool that PowerUpCatalogue refers to, plus two
    // explosions and the damage text. A new pool in the catalogue needs an entry in the list too.
    for (RaceElement element : PoolBindingOrder)
        injector.Bind<GameObjectPool>().To<GamePool>().ToSingleton().ToName(element);
    BindSignals<SwitchCameraTargetSignal>(injector);
}

void RaceContext::PostBindings()
{
    // Without a sound manager the volume is left alone. The race opens at 0.25, and RaceController
    // ramps the music up to 1.0 when the race starts.
    if (auto sound = GetInjector().TryGet<vexa::platform::ISoundManager>())
        sound->SetMusicVolume(MusicVolume);
    Context::PostBindings();
}

void RaceContext::Launch()
{
    Context::Launch();
    auto preferences = GetInjector().TryGet<vexa::platform::IPreferences>();
    // The comparison is exact: "True" gives 30 frames per second, while "true", "1" or an absent
    // preferences service gives 60.
    const bool batterySafe = preferences != nullptr && preferences->GetString(BatterySafeModeKey) == "True";
    // Set on every launch, for either mode, so a rate chosen earlier does not carry over into the
    // race.
    vexa::platform::EngineTime::SetTargetFrameRate(batterySafe ? BatterySafeFrameRate : FrameRate);
    // Comes after the base launch, so this assignment has not yet happened for code that runs
    // inside Context::Launch.
    ApplicationState::ActiveContext = ContextType::Race;
}

}  // namespace vexa::game::race::logic
