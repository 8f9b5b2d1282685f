/*
 * Drives the race camera rig: it flies in on a car, trails it along the race spline, shakes on
 * hits, switches to an overview from above and plays a slow-motion ending. Init finds the scene
 * objects and connects the signals, whose handlers set the flags that Update reads. While
 * _skipUpdate or _zoomedOut is set, Update leaves the rig to the tweens or the overview. Scene
 * objects may be missing, so their handles are tested before use. Dispose has to end what Init
 * began, as it also restores the global time scale.
 */
#include "race/view/CameraController.h"

#include "data/rows/AccountRows.h"
#include "data/rows/CardRows.h"
#include "data/rows/PowerUpIds.h"
#include "data/rows/RaceRows.h"
#include "framework/views/OwnerLife.h"
#include "framework/views/StoreRows.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineTime.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Random.h"
#include "platform/tween/Easing.h"
#include "platform/tween/Tweens.h"
#include "race/logic/RaceTime.h"
#include "race/logic/track/PathSpline.h"
#include "race/view/RaceSetupView.h"

#include <cmath>

namespace vexa::game::race::view
{
namespace
{
using vexa::platform::Ease;
using vexa::platform::EngineTime;
using vexa::platform::GameObject;
using vexa::platform::Mathf;
using vexa::platform::Quaternion;
using vexa::platform::Tweens;
using vexa::platform::Vector3;

bool IsHit(std::uint32_t effectId)
{
    // Overdrive is not among these, because OnPowerUpEffect handles it first with an endless shake
    // of its own.
    switch (effectId)
    {
        case PowerUpIds::MissileEffectId:
        case PowerUpIds::RamEffectId:
        case PowerUpIds::MineEffectId:
        case PowerUpIds::BombEffectId:
        case PowerUpIds::ClusterMissileEffectId: return true;
        default: return false;
    }
}

// The yaw of a rotation that looks along `direction`; 0 for no direction.
float YawOf(const Vector3& direction)
{
    // A direction straight up or down has no yaw either, so y is not tested.
    if (direction.x == 0.0f && direction.z == 0.0f) return 0.0f;
    return Quaternion::LookRotation(direction).EulerAngles().y;
}
}  // namespace

std::int32_t CameraController::LookAheadSegment(std::int32_t carSegment, std::int32_t offset,
                                                std::int32_t segmentCount)
{
    if (segmentCount <= 0) return 0;
    // A C++ remainder keeps the sign of the dividend. With 20 segments, car segment 18 and offset
    // 5 give 3, while car segment 1 and offset -3 give -2, which the next line turns into 18.
    const std::int32_t segment = (carSegment + offset) % segmentCount;
    return segment < 0 ? segment + segmentCount : segment;
}

void CameraController::Init()
{
    _cameraRig = GameObject::FindWithTag(CameraRigTag);
    _cameraComponent = _cameraRig ? _cameraRig->GetComponent<CameraComponent>() : nullptr;
    GameObject* mainCamera = GameObject::FindWithTag(MainCameraTag);
    _mainCam = mainCamera ? mainCamera->GetComponent<vexa::platform::Camera>() : nullptr;
    _audioListener = vexa::platform::Engine::Current().FindObjectOfType<vexa::platform::AudioListener>();
    _overviewTarget = GameObject::Find(OverviewTargetName);

    _moveVelocity = Vector3::Zero();
    _rotateVelocity = 0.0f;
    _lookPosition = Vector3::Zero();
    _rotateCamera = true;
    _skipUpdate = false;
    _actSmoothly = false;
    _raceStarted = false;
    _raceEnded = false;
    _lateFlyIn = false;
    _zoomedOut = false;
    _shakeTween = 0;
    _targetAnimationVo.reset();

    if (GameObject* flyBy = GameObject::FindWithTag(FlyByCameraTag))
        if (const auto* setup = flyBy->GetComponent<RaceSetupView>())
            if (auto* camera = _mainCam.Get()) camera->SetBackgroundColor(setup->CameraBackgroundColor());

    if (FollowTargetSignal)
        _followConnection = FollowTargetSignal->AddListener(this, &CameraController::OnFollowTarget);
    if (PowerUpEffectSignal)
        _effectConnection = PowerUpEffectSignal->AddListener(this, &CameraController::OnPowerUpEffect);
    if (RaceStartSignal) _startConnection = RaceStartSignal->AddOnce(this, &CameraController::OnRaceStart);
    // A destroyed car and an end signal may both arrive, each heard once; _raceEnded lets only the
    // first accepted one play an ending.
    if (EndRaceSignal) _endConnection = EndRaceSignal->AddOnce(this, &CameraController::OnEndRace);
    if (CarDestroyedSignal)
        _destroyedConnection = CarDestroyedSignal->AddOnce(this, &CameraController::OnCarDestroyed);
    // Heard for the whole race; it acts only between the race start and the race end.
    if (ToggleCameraZoomSignal)
        _zoomConnection = ToggleCameraZoomSignal->AddListener(this, &CameraController::OnToggleZoom);
}

void CameraController::PlaceCamera()
{
    const CameraComponent* component = _cameraComponent.Get();
    vexa::platform::Camera* camera = component ? component->Cam() : nullptr;
    if (camera == nullptr) return;
    // The camera sits on a circle around the rig's origin: at 45 degrees and distance 400 it is
    // about 283 up and 283 back, and the equal pitch points it at the origin. OffsetZ then slides
    // it along the forward axis.
    const float angle = component->ViewingAngle * Mathf::Deg2Rad;
    vexa::platform::Transform& transform = camera->GetTransform();
    transform.SetLocalRotation(Quaternion::AngleAxis(component->ViewingAngle, Vector3::Right()));
    transform.SetLocalPosition({0.0f, component->DistanceToTarget * std::sin(angle),
                                component->OffsetZ - component->DistanceToTarget * std::cos(angle)});
}

void CameraController::OnFollowTarget(const std::shared_ptr<logic::RaceAnimationVo>& target)
{
    // Once the race has ended the rig stays on its ending.
    GameObject* rig = _cameraRig.Get();
    if (_raceEnded || target == nullptr || rig == nullptr) return;
    GameObject* car = target->View.Get();
    if (car == nullptr) return;
    _targetAnimationVo = target;
    PlaceCamera();
    // Without this, Update would put the rig on the car while the fly-in tween is moving it.
    _skipUpdate = true;
    // OnRaceStart is heard once. If it has already run, nothing else would hand the rig back to
    // Update, so the tween's completion has to do it.
    _lateFlyIn = _raceStarted;

    const vexa::platform::Transform& carTransform = car->GetTransform();
    const auto track = RowOf<RacetrackEntity>(RaceSetupModel);
    const float direction = track ? static_cast<float>(track->direction) : 0.0f;
    const float yaw = YawOf(carTransform.Right()) + FlyInYawOffset - FlyInYawPerDirection * direction;
    vexa::platform::Transform& rigTransform = rig->GetTransform();
    rigTransform.SetRotation(Quaternion::Euler(0.0f, yaw, 0.0f));

    // A fly-in still running for an earlier target would compete with the new one for the rig's
    // position.
    Tweens::Cancel(*rig);
    const Vector3 end = carTransform.Position();
    // The fly-in aims at the car's position at this moment, not at a moving one. After a late
    // fly-in the damping in Update closes the gap the car has opened meanwhile.
    rigTransform.SetPosition(end - carTransform.Forward() * FlyInDistance);
    Tweens::Move(*rig, end, FlyInSeconds).SetEase(Ease::OutQuad).SetOnComplete(WhileAlive(this, [this] {
        // The race start ended the first fly-in already; a late one hands following back itself.
        if (!_lateFlyIn || _raceEnded) return;
        _lateFlyIn = false;
        _skipUpdate = false;
        PlaceCamera();
    }));
}

void CameraController::OnRaceStart()
{
    // Both orders of events work: a target set before the start has its fly-in cut short here, and
    // one that comes later sees _raceStarted and flies in late.
    _raceStarted = true;
    _skipUpdate = false;
    _lateFlyIn = false;
    if (GameObject* rig = _cameraRig.Get()) Tweens::Cancel(*rig);
    PlaceCamera();
    // From where the fly-in was cut, the rig now glides to the car instead of jumping.
    _actSmoothly = true;
}

void CameraController::Update()
{
    if (_skipUpdate || _zoomedOut || _targetAnimationVo == nullptr || !RaceSetupModel) return;
    const std::shared_ptr<const logic::PathSpline> spline = RaceSetupModel->SplineRace();
    GameObject* rig = _cameraRig.Get();
    GameObject* car = _targetAnimationVo->View.Get();
    // An empty spline must stop here, since GetQx throws when there is no segment to read.
    if (spline == nullptr || spline->NumOfSegments() <= 0 || rig == nullptr || car == nullptr) return;

    vexa::platform::Transform& rigTransform = rig->GetTransform();
    const Vector3 carPosition = car->GetTransform().Position();
    const float deltaTime = EngineTime::DeltaTime();
    const Vector3 position = _actSmoothly
                                 ? Vector3::SmoothDamp(rigTransform.Position(), carPosition, _moveVelocity,
                                                       _cameraComponent ? _cameraComponent->DampSpeed : 1.0f,
                                                       Mathf::Infinity, deltaTime)
                                 : carPosition;
    rigTransform.SetPosition(position);

    if (_rotateCamera)
    {
        const std::int32_t offset = _cameraComponent ? _cameraComponent->PreviewSegmentOffset : 0;
        const std::int32_t segment =
            LookAheadSegment(_targetAnimationVo->SegmentIndex, offset, spline->NumOfSegments());
        // The point looked at shares the car's t but lies some segments on: with offset 5, a car
        // at segment 2 and t 0.3 looks at segment 7 and t 0.3. The track's y becomes negative z in
        // the scene.
        const float t = _targetAnimationVo->CurrentT;
        _lookPosition = {spline->GetQx(segment, t), 0.0f, -spline->GetQy(segment, t)};
        // Measured from the damped position, not from the car, so the rig looks at the point from
        // where it really stands.
        const float targetYaw = YawOf(_lookPosition - position);
        // Yaw wraps, so it needs the angle version of the damping: from 350 to 10 degrees is a
        // turn of 20, not of 340.
        const float yaw =
            _actSmoothly ? Mathf::SmoothDampAngle(rigTransform.EulerAngles().y, targetYaw, _rotateVelocity,
                                                  _cameraComponent ? _cameraComponent->RotationDamping : 0.2f,
                                                  Mathf::Infinity, deltaTime)
                         : targetYaw;
        rigTransform.SetRotation(Quaternion::Euler(0.0f, yaw, 0.0f));
    }
    // The listener takes the car's true place, not the trailing rig's, but turns with the rig, so
    // left and right in the sound match the picture.
    SetListener(carPosition, rigTransform.Rotation());
}

void CameraController::SetListener(const Vector3& position, const Quaternion& rotation)
{
    if (auto* listener = _audioListener.Get())
        listener->GetGameObject().GetTransform().SetPositionAndRotation(position, rotation);
}

void CameraController::OnPowerUpEffect(bool isOwn, const std::shared_ptr<PowerUpEntity>&,
                                       const logic::PowerUpEffectStatsVo& effect)
{
    // Zoomed out, the other car's hits shake the overview as well.
    if (!isOwn && !_zoomedOut) return;
    vexa::platform::Camera* camera = _mainCam.Get();
    if (camera == nullptr) return;
    // This shake loops without end, so the report that the effect is no longer active has to lead
    // to CancelShake.
    if (effect.power_up_id == PowerUpIds::OverdriveId)
    {
        if (effect.active)
            _shakeTween =
                Tweens::ShakeRotation(camera->GetGameObject(), vexa::platform::Random::InsideUnitSphere(),
                                      OverdriveShakeDegrees, OverdriveShakeSeconds)
                    .SetEase(Ease::Shake)
                    .SetLoopClamp(vexa::platform::Tween::Endless)
                    .Id();
        else
            CancelShake();
        return;
    }
    // A hit during a running shake, the endless overdrive one included, starts nothing new.
    if (IsHit(effect.power_up_id) && effect.active && !Tweens::IsTweening(_shakeTween)) StartHitShake();
}

// Does not look for a running shake itself. The callers see to that, since the new id replaces the
// only one CancelShake knows.
void CameraController::StartHitShake()
{
    vexa::platform::Camera* camera = _mainCam.Get();
    if (camera == nullptr) return;
    _shakeTween = Tweens::ShakeRotation(camera->GetGameObject(), vexa::platform::Random::InsideUnitSphere(),
                                        HitShakeDegrees, HitShakeSeconds)
                      .SetDelay(HitShakeDelaySeconds)
                      .SetEase(Ease::Shake)
                      .SetLoopClamp(HitShakeLoops)
                      .Id();
}

void CameraController::CancelShake()
{
    Tweens::Cancel(_shakeTween);
    _shakeTween = 0;
}

std::shared_ptr<logic::RaceAnimationVo> CameraController::Car(std::int32_t carId) const
{
    // The car id is the position in the list. A negative id, one past the end or a missing model
    // gives null, which RaceEnd accepts.
    if (!RaceModel || carId < 0) return nullptr;
    const logic::RaceAnimationVos& cars = RaceModel->CarAnimationVos();
    return static_cast<std::size_t>(carId) < cars.size() ? cars[static_cast<std::size_t>(carId)] : nullptr;
}

void CameraController::OnCarDestroyed(const logic::CarDestroyedStatsVo& destroyed)
{
    // A running shake gives way to the wreck's, where an ordinary hit would leave it alone.
    CancelShake();
    StartHitShake();
    RaceEnd(Car(destroyed.car_id), true);
}

void CameraController::OnEndRace(const logic::RaceEndStateVo& end) { RaceEnd(Car(end.winner_car_id), false); }

void CameraController::RaceEnd(const std::shared_ptr<logic::RaceAnimationVo>& car, bool elimination)
{
    // Only the first end counts; the fly-in before the start keeps the camera on its way in.
    if (_raceEnded || (_skipUpdate && !_lateFlyIn)) return;
    _raceEnded = true;
    _skipUpdate = true;
    _lateFlyIn = false;
    GameObject* rig = _cameraRig.Get();
    if (rig != nullptr) Tweens::Cancel(*rig);
    GameObject* carObject = car ? car->View.Get() : nullptr;
    // Without a rig or a car the race still counts as ended, but there is no slow motion and no
    // turn.
    if (rig != nullptr && carObject != nullptr && RaceModel &&
        static_cast<std::size_t>(car->CarId) < RaceModel->CarAnimationVos().size())
    {
        _targetAnimationVo.reset();
        EngineTime::SetTimeScale(SlowMotionScale);
        logic::RaceTime::DeltaTime = 0.0f;
        if (SoundManager) SoundManager->PlayEffect(SlowDownSound);

        vexa::platform::Transform& rigTransform = rig->GetTransform();
        const vexa::platform::Transform& carTransform = carObject->GetTransform();
        const Vector3 local = elimination ? carTransform.Forward() : -carTransform.Forward();
        const Vector3 end =
            Quaternion::FromToRotation(rigTransform.Forward(), rigTransform.TransformDirection(local))
                .EulerAngles();
        // The move ignores the time scale, or the slow motion set above would stretch it far
        // beyond EndMoveSeconds.
        if (!RaceSetupModel || car->CarId != RaceSetupModel->PlayerCarId())
            Tweens::Move(*rig, carTransform.Position(), EndMoveSeconds)
                .SetEase(Ease::InOutQuad)
                .SetIgnoreTimeScale();
        // A win always turns by the negative offset; only an elimination can take the positive
        // one.
        const float yawOffset =
            elimination && std::fabs(Mathf::DeltaAngle(end.y, rigTransform.EulerAngles().y)) > EndYawOffset
                ? EndYawOffset
                : -EndYawOffset;

        // The sequence also runs in real seconds. After the turn, normal speed returns in 0.5 +
        // 0.7 = 1.2 seconds for an elimination and in 0.3 + 0.5 = 0.8 seconds for a win, with the
        // speed-up sound in between.
        _raceEndSequence = vexa::platform::TweenSequence(rig);
        _raceEndSequence.SetIgnoreTimeScale();
        _raceEndSequence.Append(
            Tweens::Rotate(*rig, {end.x, end.y + yawOffset, end.z}, EndTurnSeconds).SetEase(Ease::OutQuad));
        if (elimination)
            _raceEndSequence.AppendCallback([] { EngineTime::SetTimeScale(EliminationSlowMotionScale); });
        _raceEndSequence.AppendInterval(elimination ? 0.5f : 0.3f);
        _raceEndSequence.AppendCallback(WhileAlive(this, [this] {
            if (SoundManager) SoundManager->PlayEffect(SpeedUpSound);
        }));
        _raceEndSequence.AppendInterval(elimination ? 0.7f : 0.5f);
        _raceEndSequence.AppendCallback([] { EngineTime::SetTimeScale(1.0f); });
    }
    PlaceCamera();
}

void CameraController::OnToggleZoom()
{
    if (!_raceStarted || _raceEnded) return;
    const auto progression = RowOf<ProgressionEntity>(AccountModel);
    if (progression == nullptr || progression->reward_level <= 0) return;
    GameObject* rig = _cameraRig.Get();
    vexa::platform::Camera* camera = _mainCam.Get();
    if (rig == nullptr || camera == nullptr) return;
    // Flipped only after the checks above, so an ignored toggle leaves the flag and the camera in
    // agreement.
    _zoomedOut = !_zoomedOut;
    vexa::platform::Transform& rigTransform = rig->GetTransform();
    if (_zoomedOut)
    {
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(OverviewSize);
        camera->SetNearClipPlane(0.0f);
        // A running shake would go on turning the camera away from the straight downward view set
        // below.
        CancelShake();
        if (const GameObject* overview = _overviewTarget.Get())
            rigTransform.SetPositionAndRotation(overview->GetTransform().Position(), Quaternion::Identity());
        camera->GetTransform().SetLocalPositionAndRotation({0.0f, OverviewHeight, 0.0f},
                                                           Quaternion::Euler(90.0f, 0.0f, 0.0f));
        return;
    }
    camera->SetOrthographic(false);
    camera->SetNearClipPlane(FollowNearClip);
    // The overview overwrote the camera's local position and rotation, and this puts the follow
    // pose back.
    PlaceCamera();
    // The rig jumps to the car, as the damping would otherwise sweep it across the track from the
    // overview point. Its yaw is left for Update to turn back.
    if (_targetAnimationVo)
        if (const GameObject* car = _targetAnimationVo->View.Get())
            rigTransform.SetPosition(car->GetTransform().Position());
}

void CameraController::Dispose()
{
    // The sequence goes before the time scale is restored, so that none of its callbacks changes
    // the scale afterwards.
    _raceEndSequence.Reset();
    if (GameObject* rig = _cameraRig.Get()) Tweens::Cancel(*rig);
    if (vexa::platform::Camera* camera = _mainCam.Get()) Tweens::Cancel(camera->GetGameObject());
    _shakeTween = 0;
    // The time scale is global: an ending cut off halfway would leave the slow motion on for
    // whatever comes next.
    EngineTime::SetTimeScale(1.0f);
    SetListener(Vector3::Zero(), Quaternion::Identity());
    _followConnection.Disconnect();
    _effectConnection.Disconnect();
    _startConnection.Disconnect();
    _endConnection.Disconnect();
    _destroyedConnection.Disconnect();
    _zoomConnection.Disconnect();
    _targetAnimationVo.reset();
}

}  // namespace vexa::game::race::view
