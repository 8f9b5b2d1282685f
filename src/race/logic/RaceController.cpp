/*
 * Runs the race on the client: it keeps the race clock, ticks the playback controllers once per
 * frame and passes server messages to their receivers. Start prepares the controllers, then
 * connects the socket listeners and starts the frame routine; Dispose stops these before it
 * disposes the controllers. Messages enter through OnSocketUpdate and are sorted by HandleMessage.
 * The race clock is engine time minus RaceTime::StartTime, and syncs, pauses and resets work by
 * moving StartTime. Controllers, signals and services are checked for null before use, so the race
 * also runs with some of them absent.
 */
#include "race/logic/RaceController.h"

#include "data/rows/AccountRows.h"
#include "data/services/ILatencyTrackingService.h"
#include "data/socket/SocketFrame.h"
#include "data/rows/RaceRows.h"
#include "data/rows/ServerConfigRows.h"
#include "framework/NLog.h"
#include "framework/views/StoreRows.h"
#include "platform/core/EngineTime.h"
#include "platform/tween/Tweens.h"
#include "race/logic/RaceTime.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <utility>

namespace vexa::game::race::logic
{
// Covers a controller destroyed without Dispose: UpdateRoutine is a member coroutine that uses
// this object on every frame, so it must not be resumed afterwards.
RaceController::~RaceController()
{
    // The routine runs on the Main context's runner, which outlives this controller.
    if (_updateRoutine.IsRunning() && RoutineRunner) RoutineRunner->StopRoutine(_updateRoutine);
}

// Each margin belongs to the worse rating: a latency equal to GoodConnectionUpperMargin is already
// Slow, and one equal to SlowConnectionUpperMargin is Bad.
ConnectivityStatus RaceController::RateLatency(std::int32_t latency)
{
    if (latency < GoodConnectionUpperMargin) return ConnectivityStatus::Good;
    if (latency < SlowConnectionUpperMargin) return ConnectivityStatus::Slow;
    return ConnectivityStatus::Bad;
}

bool RaceController::Start()
{
    // A repeated call starts nothing and gives the first call's answer again. The flag is set
    // before any work, so a call made from inside an Init is turned away too.
    if (_started) return !_gaveUp;
    _started = true;
    _carCount = RaceSetupModel
                    ? static_cast<std::int32_t>(RaceSetupModel->GetElements<RaceSubscriptionEntity>().size())
                    : 0;
    // The reader has to know the car count before the first frame arrives, so this comes ahead of
    // the listeners.
    _reader.SetCarCount(_carCount);
    if (CameraController) CameraController->Init();
    // Only the car playback can fail the start; with no such controller bound, the race goes on.
    if (RaceAnimationController && !RaceAnimationController->Init())
    {
        // The race cannot be shown without its cars: what has started is stopped and the race is left.
        _gaveUp = true;
        Dispose();
        if (LeaveRaceSignal) LeaveRaceSignal->Dispatch();
        return false;
    }
    if (RaceEliminationWallAnimationController) RaceEliminationWallAnimationController->Init();
    if (RacePowerUpController) RacePowerUpController->Init();
    if (StateAnimationController) StateAnimationController->Init();
    if (StatsAnimationController) StatsAnimationController->Init();

    if (SocketService)
    {
        // Connected after every Init, so no message reaches a controller that is not set up. Both
        // lambdas hold a bare this, which is why Dispose disconnects them.
        _closedConnection = SocketService->OnClosed().AddListener([this] { OnSocketClosed(); });
        _updateConnection = SocketService->OnUpdate().AddListener(
            [this](const SocketFrame& frame) { OnSocketUpdate(frame); });
    }
    if (SoundManager)
    {
        vexa::platform::EffectOptions looping;
        looping.Loop = true;
        _startAmbientAudioSource = SoundManager->PlayEffect(StartAmbientLoopSound, looping);
    }
    // RaceTime is static and outlives a race, so the values of the last one are cleared here.
    RaceTime::StartTime = 0.0f;
    RaceTime::RunningTime = 0.0f;
    RaceTime::DeltaTime = 0.0f;
    // The engine has run since the app started; the first frame takes its time as the race's without a step.
    Rebase();
    if (RoutineRunner) _updateRoutine = RoutineRunner->StartRoutine(UpdateRoutine());
    _connectivityStatus = ConnectivityStatus::Good;
    return true;
}

// The order of a pass matters: the clock steps first, so that the controllers share one time per
// frame, then come the timed events, then what moves. The camera is last because it follows a car
// moved in the same pass.
vexa::platform::Routine RaceController::UpdateRoutine()
{
    while (true)
    {
        if (!_isPaused)
        {
            StepClock();
            if (StatsAnimationController) StatsAnimationController->Update();
            if (StateAnimationController) StateAnimationController->Update();
            if (RaceAnimationController) RaceAnimationController->Update();
            if (RacePowerUpController) RacePowerUpController->Update();
            if (RaceEliminationWallAnimationController) RaceEliminationWallAnimationController->Update();
            if (CameraController) CameraController->Update();
        }
        // Stands outside the pause test: a paused loop that skipped it would never yield and would
        // hang the app.
        co_await vexa::platform::NextFrame{};
    }
}

void RaceController::StepClock()
{
    const float running = vexa::platform::EngineTime::TimeSinceStart() - RaceTime::StartTime;
    // A clock moved back (a pause said to be longer than it was) stands still rather than step backwards.
    RaceTime::DeltaTime = _rebase ? 0.0f : std::max(0.0f, running - RaceTime::RunningTime);
    // Takes the new value even when it is lower, so the next step is measured from there: going
    // from 20 to 19.5 gives a step of 0, and 19.52 after that a step of 0.02.
    RaceTime::RunningTime = running;
    _rebase = false;
}

void RaceController::Dispose()
{
    // Cancels the music ramp and the delayed race result, which are tied to this view.
    if (auto* view = ContextView.Get()) vexa::platform::Tweens::Cancel(*view);
    // Ticks and socket callbacks are cut off before the controllers are disposed, so neither can
    // reach a disposed one. Start also comes through here when it gives up, before the routine and
    // the connections exist.
    if (_updateRoutine.IsRunning() && RoutineRunner) RoutineRunner->StopRoutine(_updateRoutine);
    _updateRoutine = {};
    _closedConnection.Disconnect();
    _updateConnection.Disconnect();
    if (CameraController) CameraController->Dispose();
    if (RaceAnimationController) RaceAnimationController->Dispose();
    if (RaceEliminationWallAnimationController) RaceEliminationWallAnimationController->Dispose();
    if (RacePowerUpController) RacePowerUpController->Dispose();
}

// The latency goes out with every frame, the rating only when it changes. Start sets the rating to
// Good, so listeners hear nothing until it first worsens.
void RaceController::ReportLatency()
{
    const std::int32_t latency = SocketService ? SocketService->Latency() : 0;
    if (LatencySignal) LatencySignal->Dispatch(latency);
    const ConnectivityStatus status = RateLatency(latency);
    if (status != _connectivityStatus && ConnectivityStatusSignal) ConnectivityStatusSignal->Dispatch(status);
    _connectivityStatus = status;
}

void RaceController::OnSocketUpdate(const SocketFrame& frame)
{
    // Comes before the message is read, so dropped and ignored frames report their latency too.
    ReportLatency();
    // A frame that does not read as its class, or names what the race does not have, is the server's fault:
    // it is dropped whole and the stream goes on. So is a message whose receiver throws.
    try
    {
        // False means that the reader refused the frame, and Error() then gives the reason. A type
        // the race ignores returns true and is not logged.
        if (!HandleMessage(frame))
            NLog::LogWarningFormat("Race message {0} dropped: {1}", static_cast<std::int32_t>(frame.Type()),
                                   _reader.Error());
    }
    catch (const std::exception& error)
    {
        NLog::LogWarningFormat("Race message {0} dropped: {1}", static_cast<std::int32_t>(frame.Type()),
                               error.what());
    }
}

bool RaceController::HandleMessage(const SocketFrame& frame)
{
    using Type = SocketMessageType;
    switch (frame.Type())
    {
        case Type::StatsPowerUpEnergy:
        case Type::StatsCarFinished:
        case Type::StatsLapTime:
        case Type::StatsHp:
        case Type::StatsPowerUpSegmentInfo:
        case Type::StatsPosition:
        case Type::StatsPitStop:
        case Type::StatsEnergyRechargeRate:
        case Type::StatsLapToken:
        case Type::StatsPowerUpActivation:
        case Type::StatsPowerUpEffect:
        case Type::StatsLifted:
        case Type::StatsCarDestroyed:
        case Type::StatsPowerUpSectionInfo:
        case Type::StatsPitLaneRepair:
        case Type::StatsDrivingLane:
        case Type::StatsEnergyPerSecond:
        case Type::StatsBurrowed:
        case Type::StatsEnergyChange:
        case Type::StatsPowerUpEffectDurationUpdate:
        {
            // The timed car events, read here and queued by the stats controller.
            StatsEvent event;
            // The event is moved on to the controller, so nothing may read it after that. With no
            // controller bound the message still counts as handled.
            if (!_reader.ReadStatsEvent(frame, event)) return false;
            if (StatsAnimationController)
                StatsAnimationController->HandleCarStatsAnimationData(std::move(event));
            return true;
        }
        case Type::AnimationCar:
            return ReadThen<AnimationTimeCarVo>(frame, [this](const AnimationTimeCarVo& vo) {
                if (RaceAnimationController) RaceAnimationController->HandleAnimationData(_messages.Make(vo));
            });
        case Type::AnimationObject:
            return ReadThen<AnimationObjectVo>(frame, [this](const AnimationObjectVo& vo) {
                if (RacePowerUpController) RacePowerUpController->HandleAnimationData(_messages.Make(vo));
            });
        case Type::AnimationWall:
            return ReadThen<EliminationWallAnimationTimeVo>(
                frame, [this](const EliminationWallAnimationTimeVo& vo) {
                    if (RaceEliminationWallAnimationController)
                        RaceEliminationWallAnimationController->HandleAnimationData(_messages.Make(vo));
                });
        case Type::StatsPowerUpSlot:
            return ReadThen<PowerUpSlotStatsVo>(frame, [this](const PowerUpSlotStatsVo& vo) {
                if (RaceModel) RaceModel->UpdatePowerUpSlot(vo);
            });
        case Type::StatsPitStopFlag:
            return ReadThen<PitStopFlagStatsVo>(frame, [this](const PitStopFlagStatsVo& vo) {
                if (RaceModel) RaceModel->UpdatePitStopFlag(vo);
            });
        case Type::StatsUpcomingPowerUp:
            return ReadThen<UpcomingPowerUpStatsVo>(frame, [this](const UpcomingPowerUpStatsVo& vo) {
                if (RaceModel) RaceModel->UpdateUpcomingPowerUp(vo);
            });
        case Type::StatsPitLane:
            return ReadThen<PitLaneStatsVo>(frame, [this](const PitLaneStatsVo& vo) {
                if (PitLaneChangedSignal) PitLaneChangedSignal->Dispatch(vo);
            });
        case Type::StatsEmoticon:
            return ReadThen<EmoticonStatsVo>(frame, [this](const EmoticonStatsVo& vo) {
                if (EmoticonSignal) EmoticonSignal->Dispatch(vo);
            });
        case Type::StatsUserInfo:
            return ReadThen<UserInfoStatsVo>(frame, [this](const UserInfoStatsVo& vo) {
                if (UserInfoSignal) UserInfoSignal->Dispatch(vo);
            });
        case Type::StatsSignalHorn:
            return ReadThen<SignalHornStatsVo>(frame, [this](const SignalHornStatsVo& vo) {
                if (HonkSignal) HonkSignal->Dispatch(vo);
            });
        case Type::StatsPerkSetup:
            return ReadThen<PerkSetupStatsVo>(frame, [this](const PerkSetupStatsVo& vo) {
                if (PerkSetupSignal) PerkSetupSignal->Dispatch(vo);
            });
        // Nothing is read from the frame of a reset, nor of a race result below, so the type alone
        // triggers them.
        case Type::StateRaceReset: OnRaceReset(); return true;
        case Type::StateRaceEnd:
            // Only a race end that reads lets the clock run free.
            return ReadThen<RaceEndStateVo>(frame, [this](RaceEndStateVo& end) {
                // From here on OnTimeSync returns at once, whether or not a state controller is
                // bound.
                _raceIsEnding = true;
                if (StateAnimationController)
                    StateAnimationController->HandleCarStateAnimationData(std::move(end));
            });
        case Type::StateTimeSync:
            return ReadThen<TimeSyncStateVo>(
                frame, [this](const TimeSyncStateVo& sync) { OnTimeSync(static_cast<float>(sync.time)); });
        case Type::StateRaceStart:
            return ReadThen<RaceStartStateVo>(
                frame, [this](RaceStartStateVo& start) { OnRaceStart(std::move(start)); });
        case Type::StateCountdown:
            return ReadThen<RaceCountdownStateVo>(frame, [this](const RaceCountdownStateVo& countdown) {
                OnCountdown(countdown.time);
                if (RaceCountdownSignal) RaceCountdownSignal->Dispatch(countdown);
            });
        case Type::StatsStartPosition:
            return ReadThen<StartPositionStatsVo>(
                frame, [this](const StartPositionStatsVo& start) { OnStartPosition(start); });
        case Type::StatePause:
            return ReadThen<PauseStateVo>(frame, [this](const PauseStateVo& pause) {
                OnPause(pause.on, static_cast<float>(pause.time));
            });
        case Type::StateTutorial:
            return ReadThen<TutorialStateVo>(frame, [this](const TutorialStateVo& tutorial) {
                // The reader has refused a step beyond int.
                const auto step =
                    static_cast<TutorialSteps>(static_cast<std::int32_t>(tutorial.TutorialStep()));
                if (ShowRaceTutorialStepSignal) ShowRaceTutorialStepSignal->Dispatch(step, ContextView.Get());
            });
        case Type::StateRaceResult: OnRaceResult(); return true;
        case Type::StateUsedPowerUpsIds:
            return ReadThen<UsedPowerUpsIdsVo>(frame, [this](const UsedPowerUpsIdsVo& used) {
                if (PrePoolUsedPowerUpsSignal) PrePoolUsedPowerUpsSignal->Dispatch(used.ids);
            });
        // The matchmaking and socket-state messages (the Main context answers the socket state) and any code
        // the race does not know are ignored after the latency step.
        default: return true;
    }
}

void RaceController::OnTimeSync(float time)
{
    if (_raceIsEnding) return;
    const float now = vexa::platform::EngineTime::TimeSinceStart();
    if (!_animationTimerInitialized)
    {
        // The first sync, also the first after a reset, is taken as it is, in either direction:
        // engine time 50 and server time 8 give StartTime 42, so the race clock reads 8.
        RaceTime::StartTime = now - time;
        _animationTimerInitialized = true;
        // The clock jumps from engine time to the server's: no step is taken across the jump.
        Rebase();
        return;
    }
    // The race clock leaves pauses out, so _pausedTime is added back before comparing with the
    // server's time. With now 35, StartTime 15 and 5 paused, the local side is 25: a sync of 26
    // gives -1, StartTime becomes 14 and the race clock moves from 20 to 21. A sync of 24 gives +1
    // and is ignored, so a late message does not pull the clock back.
    const float behind = (now - RaceTime::StartTime) + _pausedTime - time;
    if (behind < 0.0f) RaceTime::StartTime += behind;
}

void RaceController::OnPause(bool on, float time)
{
    _isPaused = on;
    if (on)
    {
        // StepClock does not run during a pause, so the last step would otherwise stay visible to
        // whatever reads DeltaTime.
        RaceTime::DeltaTime = 0.0f;
        vexa::platform::Tweens::PauseAll();
        if (SoundManager) SoundManager->PauseAllEffects();
        return;
    }
    // Shifting StartTime by the length of the pause lets the clock go on where it stopped: halted
    // at 20 with StartTime 10, and resumed at engine time 35 after a pause of 5, it reads 35 - 15
    // = 20.
    _pausedTime += time;
    RaceTime::StartTime += time;
    vexa::platform::Tweens::ResumeAll();
    if (SoundManager) SoundManager->ResumeAllEffects();
}

void RaceController::OnCountdown(std::int32_t time)
{
    if (SoundManager)
    {
        // A countdown of 10 delays the sound by 7; a countdown of 3 or less gives no delay.
        vexa::platform::EffectOptions options;
        // Widened first: a start long past is no overflow, it plays at once.
        options.Delay = std::max(0.0f, static_cast<float>(std::int64_t{time} - 3));
        SoundManager->PlayEffect(CountdownSound, options);
    }
}

void RaceController::OnRaceStart(RaceStartStateVo start)
{
    if (_startAmbientAudioSource && SoundManager && SoundManager->IsPlaying(_startAmbientAudioSource))
        SoundManager->FadeOut(_startAmbientAudioSource, AmbientFadeSeconds);
    _startAmbientAudioSource = {};
    if (SoundManager)
    {
        // The ramp may outlast this controller, so the callback locks the weak pointer first and
        // only then reads SoundManager through this.
        std::weak_ptr<vexa::platform::Injectable> life = weak_from_this();
        vexa::platform::Tweens::Value(ContextView.Get(), RaceMusicVolume, 1.0f, MusicRampSeconds,
                                      [this, life](float volume) {
                                          if (life.lock() && SoundManager)
                                              SoundManager->SetMusicVolume(volume);
                                      });
    }
    if (StateAnimationController) StateAnimationController->HandleCarStateAnimationData(std::move(start));
}

void RaceController::OnStartPosition(const StartPositionStatsVo& start)
{
    // The cars get their start position before the loading overlay is told to go, so the race is
    // not uncovered with the cars still unplaced.
    if (RaceAnimationController) RaceAnimationController->SetStartPosition(_messages.Make(start));
    if (StartPositionSignal) StartPositionSignal->Dispatch(start);
    if (ShowLoadingOverlaySignal) ShowLoadingOverlaySignal->Dispatch(false);
    // The versus overlay and whatever came before the race go; a tutorial step the race has already
    // announced stays and opens.
    if (OverlayManager) OverlayManager->CloseAllBut(ContextView.Get());
}

void RaceController::OnRaceReset()
{
    // Lets the next sync set the clock outright; with the flag still set, a sync could only move
    // it forward.
    _animationTimerInitialized = false;
    RaceTime::StartTime = 0.0f;
    // Until the next sync the race clock is the engine's own time; no step is taken across the jump.
    Rebase();
    if (RaceAnimationController) RaceAnimationController->Reset();
    if (RaceEliminationWallAnimationController) RaceEliminationWallAnimationController->Reset();
    if (RacePowerUpController) RacePowerUpController->Reset();
    if (StateAnimationController) StateAnimationController->Reset();
    if (StatsAnimationController) StatsAnimationController->Reset();
    // Goes out after the playback controllers are reset, so its listeners do not meet the state of
    // the abandoned run.
    if (RaceResetSignal) RaceResetSignal->Dispatch();
    if (auto latencies = Injector ? Injector->TryGet<ILatencyTrackingService>() : nullptr) latencies->Reset();
}

void RaceController::OnRaceResult()
{
    if (auto latencies = Injector ? Injector->TryGet<ILatencyTrackingService>() : nullptr)
        latencies->LogLatencies();
    // Set before the delay below, so a socket that closes while the result is pending does not
    // make OnSocketClosed leave the race.
    _showingRaceResult = true;
    auto tutorial = RowOf<TutorialEntity>(AccountModel);
    auto config = RowOf<GeneralConfigEntity>(GameDataModel);
    // With tutorial_races at 5 this holds when races is 3, and the result is shown at once. If
    // either row is missing, the delayed path below is taken.
    if (tutorial && config && config->tutorial_races - 2 == tutorial->races)
    {
        if (ShowRaceResultSignal) ShowRaceResultSignal->Dispatch();
        return;
    }
    std::weak_ptr<vexa::platform::Injectable> life = weak_from_this();
    // Tied to the context view, so Dispose cancels it; the weak pointer covers a controller that
    // goes away without Dispose.
    vexa::platform::Tweens::DelayedCall(ContextView.Get(), ResultDelaySeconds, [this, life] {
        if (life.lock() && ShowRaceResultSignal) ShowRaceResultSignal->Dispatch();
    });
}

// A lost connection leaves the race, except once the result has been announced: then the player
// stays to see it.
void RaceController::OnSocketClosed()
{
    if (!_showingRaceResult && LeaveRaceSignal) LeaveRaceSignal->Dispatch();
}

}  // namespace vexa::game::race::logic
