#pragma once

#include "data/stores/IEntityModel.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/ISoundManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injectable.h"
#include "platform/ioc/SignalBase.h"
#include "platform/math/Vector3.h"
#include "platform/render/Camera.h"
#include "platform/tween/TweenRecord.h"
#include "platform/tween/TweenSequence.h"
#include "race/logic/ICameraController.h"
#include "race/logic/IRaceModel.h"
#include "race/logic/RaceSignals.h"
#include "race/logic/track/IRaceSetupModel.h"
#include "race/view/CameraComponent.h"

#include <cstdint>
#include <memory>

namespace vexa::game::race::view
{

// The race camera, stepped by the race loop: it flies in to the player's car when its start position
// arrives, follows it from the race start looking a few segments ahead along the race lane, shakes when
// the player's car is hit, and at the first race end slows the race down and turns towards the winner or
// the eliminated car. The audio listener rides with the followed car.
class CameraController : public logic::ICameraController, public vexa::platform::Injectable
{
public:
    static constexpr const char* OverviewTargetName = "OverviewTarget";
    static constexpr const char* CameraRigTag = "CameraRig";
    static constexpr const char* MainCameraTag = "MainCamera";
    static constexpr const char* FlyByCameraTag = "FlyByCam";
    static constexpr const char* SlowDownSound = "sfx_race_time_slow_down";
    static constexpr const char* SpeedUpSound = "sfx_race_time_speed_up";

    static constexpr float FlyInSeconds = 3.0f;
    static constexpr float FlyInDistance = 400.0f;
    static constexpr float FlyInYawOffset = 125.0f;
    static constexpr float FlyInYawPerDirection = 90.0f;
    static constexpr float OverdriveShakeDegrees = 0.05f;
    static constexpr float OverdriveShakeSeconds = 0.15f;
    static constexpr float HitShakeDegrees = 0.35f;
    static constexpr float HitShakeSeconds = 0.2f;
    static constexpr float HitShakeDelaySeconds = 0.1f;
    static constexpr int HitShakeLoops = 2;
    static constexpr float SlowMotionScale = 0.05f;
    static constexpr float EliminationSlowMotionScale = 0.01f;
    static constexpr float EndTurnSeconds = 2.0f;
    static constexpr float EndMoveSeconds = 0.5f;
    static constexpr float EndYawOffset = 30.0f;
    static constexpr float OverviewSize = 500.0f;
    static constexpr float OverviewHeight = 120.0f;
    static constexpr float FollowNearClip = 150.0f;

    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<logic::IRaceModel> RaceModel{this};
    vexa::platform::Inject<logic::IRaceSetupModel> RaceSetupModel{this};
    vexa::platform::Inject<vexa::platform::ISoundManager> SoundManager{this};
    vexa::platform::Inject<logic::CarDestroyedSignal> CarDestroyedSignal{this};
    vexa::platform::Inject<logic::EndRaceSignal> EndRaceSignal{this};
    vexa::platform::Inject<logic::FollowTargetSignal> FollowTargetSignal{this};
    vexa::platform::Inject<logic::PowerUpEffectSignal> PowerUpEffectSignal{this};
    vexa::platform::Inject<logic::RaceStartSignal> RaceStartSignal{this};
    vexa::platform::Inject<logic::ToggleCameraZoomSignal> ToggleCameraZoomSignal{this};

    void Init() override;
    void Update() override;
    void Dispose() override;

    // The look-ahead segment: `offset` segments past the car's, round a lane of `segmentCount` segments.
    static std::int32_t LookAheadSegment(std::int32_t carSegment, std::int32_t offset,
                                         std::int32_t segmentCount);

    vexa::platform::GameObject* CameraRig() const { return _cameraRig.Get(); }
    bool HasTarget() const { return _targetAnimationVo != nullptr; }
    // Whether the rig follows its car in the frames to come.
    bool IsFollowing() const { return HasTarget() && !_skipUpdate && !_zoomedOut; }
    bool IsZoomedOut() const { return _zoomedOut; }
    const vexa::platform::Vector3& LookPosition() const { return _lookPosition; }
    // The running shake of the main camera; 0 for none.
    vexa::platform::TweenId CurrentShake() const { return _shakeTween; }

private:
    void OnFollowTarget(const std::shared_ptr<logic::RaceAnimationVo>& target);
    void OnRaceStart();
    void OnPowerUpEffect(bool isOwn, const std::shared_ptr<PowerUpEntity>& powerUp,
                         const logic::PowerUpEffectStatsVo& effect);
    void OnCarDestroyed(const logic::CarDestroyedStatsVo& destroyed);
    void OnEndRace(const logic::RaceEndStateVo& end);
    void OnToggleZoom();

    void PlaceCamera();
    void StartHitShake();
    void CancelShake();
    void RaceEnd(const std::shared_ptr<logic::RaceAnimationVo>& car, bool elimination);
    std::shared_ptr<logic::RaceAnimationVo> Car(std::int32_t carId) const;
    void SetListener(const vexa::platform::Vector3& position, const vexa::platform::Quaternion& rotation);

    vexa::platform::Handle<CameraComponent> _cameraComponent;
    vexa::platform::Handle<vexa::platform::GameObject> _cameraRig;
    vexa::platform::Handle<vexa::platform::Camera> _mainCam;
    vexa::platform::Handle<vexa::platform::AudioListener> _audioListener;
    vexa::platform::Handle<vexa::platform::GameObject> _overviewTarget;
    std::shared_ptr<logic::RaceAnimationVo> _targetAnimationVo;
    bool _skipUpdate = false;
    bool _actSmoothly = false;
    bool _rotateCamera = true;
    bool _raceStarted = false;
    bool _raceEnded = false;
    // A fly-in after the race start (a rejoined race) gives following back when it ends.
    bool _lateFlyIn = false;
    bool _zoomedOut = false;
    vexa::platform::Vector3 _lookPosition;
    vexa::platform::Vector3 _moveVelocity;
    float _rotateVelocity = 0.0f;
    vexa::platform::TweenId _shakeTween = 0;
    vexa::platform::TweenSequence _raceEndSequence;
    vexa::platform::SignalConnection _followConnection;
    vexa::platform::SignalConnection _effectConnection;
    vexa::platform::SignalConnection _startConnection;
    vexa::platform::SignalConnection _endConnection;
    vexa::platform::SignalConnection _destroyedConnection;
    vexa::platform::SignalConnection _zoomConnection;
};

}  // namespace vexa::game::race::view
