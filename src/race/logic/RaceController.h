#pragma once

#include "data/stores/IEntityModel.h"
#include "data/socket/ISocketService.h"
#include "data/socket/SocketFrame.h"
#include "data/MainSignals.h"
#include "framework/views/ModalManagers.h"
#include "framework/behaviours/RoutineRunner.h"
#include "platform/audio/ISoundManager.h"
#include "platform/audio/SoundHandle.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Injectable.h"
#include "platform/ioc/SignalBase.h"
#include "race/logic/ICameraController.h"
#include "race/logic/playback/IRaceAnimationController.h"
#include "race/logic/IRaceController.h"
#include "race/logic/IRaceModel.h"
#include "race/logic/track/IRaceSetupModel.h"
#include "race/logic/playback/IRaceEliminationWallAnimationController.h"
#include "race/logic/playback/IRacePowerUpController.h"
#include "race/logic/playback/IStateAnimationController.h"
#include "race/logic/playback/IStatsAnimationController.h"
#include "race/logic/RaceEnums.h"
#include "race/logic/messages/MessagePool.h"
#include "race/logic/messages/RaceMessageReader.h"
#include "race/logic/RaceSignals.h"

#include <cstdint>

namespace vexa::game::race::logic
{

// The race loop. It keeps the race clock on the server's time (first sync sets it, later syncs only move
// it forward, pauses hold it), ticks the playback controllers and the camera once per frame in a fixed
// order, and routes every server message of the race to a controller, the race model or a race signal.
class RaceController : public IRaceController, public vexa::platform::Injectable
{
public:
    static constexpr std::int32_t GoodConnectionUpperMargin = 350;
    static constexpr std::int32_t SlowConnectionUpperMargin = 500;
    static constexpr const char* StartAmbientLoopSound = "sfx_race_start_ambient_loop";
    static constexpr const char* CountdownSound = "sfx_race_countdown";
    static constexpr float AmbientFadeSeconds = 1.0f;
    static constexpr float MusicRampSeconds = 1.0f;
    static constexpr float RaceMusicVolume = 0.25f;
    static constexpr float ResultDelaySeconds = 3.0f;

    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<IEntityModel> GameDataModel{this, ModelTypes::GameData};
    vexa::platform::Inject<vexa::platform::GameObject> ContextView{this,
                                                                   vexa::platform::ContextKeys::ContextView};
    vexa::platform::Inject<IRoutineRunner> RoutineRunner{this};
    vexa::platform::Inject<ISocketService> SocketService{this};
    vexa::platform::Inject<IOverlayManager> OverlayManager{this};
    vexa::platform::Inject<IRaceSetupModel> RaceSetupModel{this};
    vexa::platform::Inject<IRaceModel> RaceModel{this};
    // The latency tracking is looked up when a race resets or ends: a run may have none.
    vexa::platform::Inject<vexa::platform::Injector> Injector{this};
    vexa::platform::Inject<vexa::platform::ISoundManager> SoundManager{this};
    vexa::platform::Inject<ICameraController> CameraController{this};
    vexa::platform::Inject<IRaceAnimationController> RaceAnimationController{this};
    vexa::platform::Inject<IRaceEliminationWallAnimationController> RaceEliminationWallAnimationController{
        this};
    vexa::platform::Inject<IRacePowerUpController> RacePowerUpController{this};
    vexa::platform::Inject<IStateAnimationController> StateAnimationController{this};
    vexa::platform::Inject<IStatsAnimationController> StatsAnimationController{this};
    vexa::platform::Inject<::vexa::game::race::logic::ConnectivityStatusSignal> ConnectivityStatusSignal{
        this};
    vexa::platform::Inject<::vexa::game::race::logic::LatencySignal> LatencySignal{this};
    vexa::platform::Inject<::vexa::game::race::logic::LeaveRaceSignal> LeaveRaceSignal{this};
    vexa::platform::Inject<::vexa::game::race::logic::PrePoolUsedPowerUpsSignal> PrePoolUsedPowerUpsSignal{
        this};
    vexa::platform::Inject<::vexa::game::race::logic::RaceResetSignal> RaceResetSignal{this};
    vexa::platform::Inject<::vexa::game::race::logic::ShowRaceTutorialStepSignal> ShowRaceTutorialStepSignal{
        this};
    vexa::platform::Inject<::vexa::game::race::logic::ShowRaceResultSignal> ShowRaceResultSignal{this};
    vexa::platform::Inject<::vexa::game::race::logic::PitLaneChangedSignal> PitLaneChangedSignal{this};
    vexa::platform::Inject<::vexa::game::race::logic::RaceCountdownSignal> RaceCountdownSignal{this};
    vexa::platform::Inject<::vexa::game::race::logic::StartPositionSignal> StartPositionSignal{this};
    vexa::platform::Inject<::vexa::game::race::logic::EmoticonSignal> EmoticonSignal{this};
    vexa::platform::Inject<::vexa::game::race::logic::UserInfoSignal> UserInfoSignal{this};
    vexa::platform::Inject<::vexa::game::race::logic::HonkSignal> HonkSignal{this};
    vexa::platform::Inject<::vexa::game::race::logic::PerkSetupSignal> PerkSetupSignal{this};
    vexa::platform::Inject<::vexa::game::ShowLoadingOverlaySignal> ShowLoadingOverlaySignal{this};

    RaceController() = default;
    ~RaceController() override;

    bool Start() override;
    void Dispose() override;

    // Reads the frame, as the socket decoded it, and routes its message.
    void OnSocketUpdate(const SocketFrame& frame);
    void OnSocketClosed();

    // The rating of one round trip in milliseconds.
    static ConnectivityStatus RateLatency(std::int32_t latency);

    bool IsPaused() const { return _isPaused; }
    float PausedTime() const { return _pausedTime; }

private:
    vexa::platform::Routine UpdateRoutine();
    // One frame of the clock; a rebase takes the current engine time as the frame's without a step.
    void StepClock();
    void Rebase() { _rebase = true; }
    void ReportLatency();
    // Reads the message into the class of its code and acts on it; false, with the reader's error, when it
    // does not read or names what the race does not have, and then nothing has changed.
    bool HandleMessage(const SocketFrame& frame);
    void OnTimeSync(float time);
    void OnPause(bool on, float time);
    void OnCountdown(std::int32_t time);
    void OnRaceStart(RaceStartStateVo start);
    void OnRaceReset();
    void OnRaceResult();
    void OnStartPosition(const StartPositionStatsVo& start);

    // Reads the message as T and hands it to `handle`; false when it does not read.
    template <typename T, typename THandle>
    bool ReadThen(const SocketFrame& frame, THandle&& handle)
    {
        T read;
        if (!_reader.Read(frame, read)) return false;
        handle(read);
        return true;
    }

    RaceMessageReader _reader;
    // The timeline items and start positions handed to the playback, in blocks reused once it lets go.
    MessagePool _messages;
    bool _started = false;
    bool _gaveUp = false;
    // The cars of the race, one per subscription; car ids index them.
    std::int32_t _carCount = 0;
    bool _animationTimerInitialized = false;
    ConnectivityStatus _connectivityStatus = ConnectivityStatus::Good;
    bool _isPaused = false;
    float _pausedTime = 0.0f;
    bool _raceIsEnding = false;
    bool _showingRaceResult = false;
    bool _rebase = false;
    vexa::platform::SoundHandle _startAmbientAudioSource{};
    vexa::platform::RoutineHandle _updateRoutine;
    vexa::platform::SignalConnection _closedConnection;
    vexa::platform::SignalConnection _updateConnection;
};

}  // namespace vexa::game::race::logic
