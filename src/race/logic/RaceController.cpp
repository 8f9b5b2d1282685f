#include "race/logic/RaceController.h"

#include "data/rows/AccountRows.h"
#include "data/services/ILatencyTrackingService.h"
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
namespace
{
// The codes the race loop routes; the rest are ignored after the latency step.
namespace Code
{
constexpr std::int32_t StateRaceReset = 0;
constexpr std::int32_t AnimationCar = 1;
constexpr std::int32_t AnimationObject = 2;
constexpr std::int32_t AnimationWall = 3;
constexpr std::int32_t StatsPowerUpSlot = 6;
constexpr std::int32_t StateRaceEnd = 8;
constexpr std::int32_t StatsPitStopFlag = 10;
constexpr std::int32_t StateTimeSync = 15;
constexpr std::int32_t StateRaceStart = 17;
constexpr std::int32_t StatsUpcomingPowerUp = 19;
constexpr std::int32_t StatsPitLane = 22;
constexpr std::int32_t StateCountdown = 25;
constexpr std::int32_t StatsStartPosition = 26;
constexpr std::int32_t StatePause = 37;
constexpr std::int32_t StateTutorial = 39;
constexpr std::int32_t StateRaceResult = 40;
constexpr std::int32_t StatsEmoticon = 41;
constexpr std::int32_t StatsUserInfo = 42;
constexpr std::int32_t StatsSignalHorn = 46;
constexpr std::int32_t StatsPerkSetup = 52;
constexpr std::int32_t StateUsedPowerUpsIds = 63;
}  // namespace Code

// The timed car events, read and queued by the stats controller.
constexpr std::int32_t StatsCodes[] = {5,  9,  12, 13, 16, 18, 24, 27, 30, 32,
                                       33, 34, 35, 36, 38, 43, 44, 45, 47, 64};

bool IsStatsCode(std::int32_t code)
{
    return std::find(std::begin(StatsCodes), std::end(StatsCodes), code) != std::end(StatsCodes);
}

}  // namespace

RaceController::~RaceController()
{
    // The routine runs on the Main context's runner, which outlives this controller.
    if (_updateRoutine.IsRunning() && RoutineRunner) RoutineRunner->StopRoutine(_updateRoutine);
}

ConnectivityStatus RaceController::RateLatency(std::int32_t latency)
{
    if (latency < GoodConnectionUpperMargin) return ConnectivityStatus::Good;
    if (latency < SlowConnectionUpperMargin) return ConnectivityStatus::Slow;
    return ConnectivityStatus::Bad;
}

bool RaceController::Start()
{
    if (_started) return !_gaveUp;
    _started = true;
    _carCount = RaceSetupModel
                    ? static_cast<std::int32_t>(RaceSetupModel->GetElements<RaceSubscriptionEntity>().size())
                    : 0;
    _reader.SetCarCount(_carCount);
    if (CameraController) CameraController->Init();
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
        _closedConnection = SocketService->OnClosed().AddListener([this] { OnSocketClosed(); });
        _updateConnection = SocketService->OnUpdate().AddListener(
            [this](SocketMessageType type, const ISocketService::Bytes& bytes) {
                OnSocketUpdate(type, bytes);
            });
    }
    if (SoundManager)
    {
        vexa::platform::EffectOptions looping;
        looping.Loop = true;
        _startAmbientAudioSource = SoundManager->PlayEffect(StartAmbientLoopSound, looping);
    }
    RaceTime::StartTime = 0.0f;
    RaceTime::RunningTime = 0.0f;
    RaceTime::DeltaTime = 0.0f;
    // The engine has run since the app started; the first frame takes its time as the race's without a step.
    Rebase();
    if (RoutineRunner) _updateRoutine = RoutineRunner->StartRoutine(UpdateRoutine());
    _connectivityStatus = ConnectivityStatus::Good;
    return true;
}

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
        co_await vexa::platform::NextFrame{};
    }
}

void RaceController::StepClock()
{
    const float running = vexa::platform::EngineTime::TimeSinceStart() - RaceTime::StartTime;
    // A clock moved back (a pause said to be longer than it was) stands still rather than step backwards.
    RaceTime::DeltaTime = _rebase ? 0.0f : std::max(0.0f, running - RaceTime::RunningTime);
    RaceTime::RunningTime = running;
    _rebase = false;
}

void RaceController::Dispose()
{
    if (auto* view = ContextView.Get()) vexa::platform::Tweens::Cancel(*view);
    if (_updateRoutine.IsRunning() && RoutineRunner) RoutineRunner->StopRoutine(_updateRoutine);
    _updateRoutine = {};
    _closedConnection.Disconnect();
    _updateConnection.Disconnect();
    if (CameraController) CameraController->Dispose();
    if (RaceAnimationController) RaceAnimationController->Dispose();
    if (RaceEliminationWallAnimationController) RaceEliminationWallAnimationController->Dispose();
    if (RacePowerUpController) RacePowerUpController->Dispose();
}

void RaceController::ReportLatency()
{
    const std::int32_t latency = SocketService ? SocketService->Latency() : 0;
    if (LatencySignal) LatencySignal->Dispatch(latency);
    const ConnectivityStatus status = RateLatency(latency);
    if (status != _connectivityStatus && ConnectivityStatusSignal) ConnectivityStatusSignal->Dispatch(status);
    _connectivityStatus = status;
}

void RaceController::OnSocketUpdate(SocketMessageType messageType, const std::vector<std::uint8_t>& message)
{
    ReportLatency();
    const auto code = static_cast<std::int32_t>(messageType);
    // A frame that does not read as its class, or names what the race does not have, is the server's fault:
    // it is dropped whole and the stream goes on. So is a message whose receiver throws.
    try
    {
        if (!HandleMessage(messageType, message))
            NLog::LogWarningFormat("Race message {0} dropped: {1}", code, _reader.Error());
    }
    catch (const std::exception& error)
    {
        NLog::LogWarningFormat("Race message {0} dropped: {1}", code, error.what());
    }
}

bool RaceController::HandleMessage(SocketMessageType type, const std::vector<std::uint8_t>& message)
{
    const auto code = static_cast<std::int32_t>(type);
    if (IsStatsCode(code))
    {
        StatsEvent event;
        if (!_reader.ReadStatsEvent(type, message, event)) return false;
        if (StatsAnimationController) StatsAnimationController->HandleCarStatsAnimationData(std::move(event));
        return true;
    }
    switch (code)
    {
        case Code::AnimationCar:
            return ReadThen<AnimationTimeCarVo>(message, [this](AnimationTimeCarVo& vo) {
                if (RaceAnimationController)
                    RaceAnimationController->HandleAnimationData(
                        std::make_shared<AnimationTimeCarVo>(std::move(vo)));
            });
        case Code::AnimationObject:
            return ReadThen<AnimationObjectVo>(message, [this](AnimationObjectVo& vo) {
                if (RacePowerUpController)
                    RacePowerUpController->HandleAnimationData(
                        std::make_shared<AnimationObjectVo>(std::move(vo)));
            });
        case Code::AnimationWall:
            return ReadThen<EliminationWallAnimationTimeVo>(
                message, [this](EliminationWallAnimationTimeVo& vo) {
                    if (RaceEliminationWallAnimationController)
                        RaceEliminationWallAnimationController->HandleAnimationData(
                            std::make_shared<EliminationWallAnimationTimeVo>(std::move(vo)));
                });
        case Code::StatsPowerUpSlot:
            return ReadThen<PowerUpSlotStatsVo>(message, [this](const PowerUpSlotStatsVo& vo) {
                if (RaceModel) RaceModel->UpdatePowerUpSlot(vo);
            });
        case Code::StatsPitStopFlag:
            return ReadThen<PitStopFlagStatsVo>(message, [this](const PitStopFlagStatsVo& vo) {
                if (RaceModel) RaceModel->UpdatePitStopFlag(vo);
            });
        case Code::StatsUpcomingPowerUp:
            return ReadThen<UpcomingPowerUpStatsVo>(message, [this](const UpcomingPowerUpStatsVo& vo) {
                if (RaceModel) RaceModel->UpdateUpcomingPowerUp(vo);
            });
        case Code::StatsPitLane:
            return ReadThen<PitLaneStatsVo>(message, [this](const PitLaneStatsVo& vo) {
                if (PitLaneChangedSignal) PitLaneChangedSignal->Dispatch(vo);
            });
        case Code::StatsEmoticon:
            return ReadThen<EmoticonStatsVo>(message, [this](const EmoticonStatsVo& vo) {
                if (EmoticonSignal) EmoticonSignal->Dispatch(vo);
            });
        case Code::StatsUserInfo:
            return ReadThen<UserInfoStatsVo>(message, [this](const UserInfoStatsVo& vo) {
                if (UserInfoSignal) UserInfoSignal->Dispatch(vo);
            });
        case Code::StatsSignalHorn:
            return ReadThen<SignalHornStatsVo>(message, [this](const SignalHornStatsVo& vo) {
                if (HonkSignal) HonkSignal->Dispatch(vo);
            });
        case Code::StatsPerkSetup:
            return ReadThen<PerkSetupStatsVo>(message, [this](const PerkSetupStatsVo& vo) {
                if (PerkSetupSignal) PerkSetupSignal->Dispatch(vo);
            });
        case Code::StateRaceReset: OnRaceReset(); return true;
        case Code::StateRaceEnd:
            // Only a race end that reads lets the clock run free.
            return ReadThen<RaceEndStateVo>(message, [this](RaceEndStateVo& end) {
                _raceIsEnding = true;
                if (StateAnimationController)
                    StateAnimationController->HandleCarStateAnimationData(std::move(end));
            });
        case Code::StateTimeSync:
            return ReadThen<TimeSyncStateVo>(
                message, [this](const TimeSyncStateVo& sync) { OnTimeSync(static_cast<float>(sync.time)); });
        case Code::StateRaceStart:
            return ReadThen<RaceStartStateVo>(
                message, [this](RaceStartStateVo& start) { OnRaceStart(std::move(start)); });
        case Code::StateCountdown:
            return ReadThen<RaceCountdownStateVo>(message, [this](const RaceCountdownStateVo& countdown) {
                OnCountdown(countdown.time);
                if (RaceCountdownSignal) RaceCountdownSignal->Dispatch(countdown);
            });
        case Code::StatsStartPosition:
            return ReadThen<StartPositionStatsVo>(
                message, [this](const StartPositionStatsVo& start) { OnStartPosition(start); });
        case Code::StatePause:
            return ReadThen<PauseStateVo>(message, [this](const PauseStateVo& pause) {
                OnPause(pause.on, static_cast<float>(pause.time));
            });
        case Code::StateTutorial:
            return ReadThen<TutorialStateVo>(message, [this](const TutorialStateVo& tutorial) {
                // The reader has refused a step beyond int.
                const auto step =
                    static_cast<TutorialSteps>(static_cast<std::int32_t>(tutorial.TutorialStep()));
                if (ShowRaceTutorialStepSignal) ShowRaceTutorialStepSignal->Dispatch(step, ContextView.Get());
            });
        case Code::StateRaceResult: OnRaceResult(); return true;
        case Code::StateUsedPowerUpsIds:
            return ReadThen<UsedPowerUpsIdsVo>(message, [this](const UsedPowerUpsIdsVo& used) {
                if (PrePoolUsedPowerUpsSignal) PrePoolUsedPowerUpsSignal->Dispatch(used.ids);
            });
        default: return true;
    }
}

void RaceController::OnTimeSync(float time)
{
    if (_raceIsEnding) return;
    const float now = vexa::platform::EngineTime::TimeSinceStart();
    if (!_animationTimerInitialized)
    {
        RaceTime::StartTime = now - time;
        _animationTimerInitialized = true;
        // The clock jumps from engine time to the server's: no step is taken across the jump.
        Rebase();
        return;
    }
    const float behind = (now - RaceTime::StartTime) + _pausedTime - time;
    if (behind < 0.0f) RaceTime::StartTime += behind;
}

void RaceController::OnPause(bool on, float time)
{
    _isPaused = on;
    if (on)
    {
        RaceTime::DeltaTime = 0.0f;
        vexa::platform::Tweens::PauseAll();
        if (SoundManager) SoundManager->PauseAllEffects();
        return;
    }
    _pausedTime += time;
    RaceTime::StartTime += time;
    vexa::platform::Tweens::ResumeAll();
    if (SoundManager) SoundManager->ResumeAllEffects();
}

void RaceController::OnCountdown(std::int32_t time)
{
    if (SoundManager)
    {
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
    if (RaceAnimationController)
        RaceAnimationController->SetStartPosition(std::make_shared<StartPositionStatsVo>(start));
    if (StartPositionSignal) StartPositionSignal->Dispatch(start);
    if (ShowLoadingOverlaySignal) ShowLoadingOverlaySignal->Dispatch(false);
    if (OverlayManager) OverlayManager->CloseAll();
}

void RaceController::OnRaceReset()
{
    _animationTimerInitialized = false;
    RaceTime::StartTime = 0.0f;
    // Until the next sync the race clock is the engine's own time; no step is taken across the jump.
    Rebase();
    if (RaceAnimationController) RaceAnimationController->Reset();
    if (RaceEliminationWallAnimationController) RaceEliminationWallAnimationController->Reset();
    if (RacePowerUpController) RacePowerUpController->Reset();
    if (StateAnimationController) StateAnimationController->Reset();
    if (StatsAnimationController) StatsAnimationController->Reset();
    if (RaceResetSignal) RaceResetSignal->Dispatch();
    if (auto latencies = Injector ? Injector->TryGet<ILatencyTrackingService>() : nullptr) latencies->Reset();
}

void RaceController::OnRaceResult()
{
    if (auto latencies = Injector ? Injector->TryGet<ILatencyTrackingService>() : nullptr)
        latencies->LogLatencies();
    _showingRaceResult = true;
    auto tutorial = RowOf<TutorialEntity>(AccountModel);
    auto config = RowOf<GeneralConfigEntity>(GameDataModel);
    if (tutorial && config && config->tutorial_races - 2 == tutorial->races)
    {
        if (ShowRaceResultSignal) ShowRaceResultSignal->Dispatch();
        return;
    }
    std::weak_ptr<vexa::platform::Injectable> life = weak_from_this();
    vexa::platform::Tweens::DelayedCall(ContextView.Get(), ResultDelaySeconds, [this, life] {
        if (life.lock() && ShowRaceResultSignal) ShowRaceResultSignal->Dispatch();
    });
}

void RaceController::OnSocketClosed()
{
    if (!_showingRaceResult && LeaveRaceSignal) LeaveRaceSignal->Dispatch();
}

}  // namespace vexa::game::race::logic
