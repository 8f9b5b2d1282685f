#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injectable.h"
#include "platform/ioc/SignalBase.h"
#include "race/logic/ICameraController.h"
#include "race/logic/RaceSignals.h"

#include <memory>

namespace vexa::game::race::view
{

// The race camera: finds the rig, the cameras and the overview target of the track at the start, follows
// the car it is told to follow, and puts the time scale and the audio listener back at the end.
class CameraController : public logic::ICameraController, public vexa::platform::Injectable
{
public:
    static constexpr const char* OverviewTargetName = "OverviewTarget";
    static constexpr const char* CameraRigTag = "CameraRig";
    static constexpr const char* MainCameraTag = "MainCamera";
    static constexpr const char* FlyByCameraTag = "FlyByCam";

    vexa::platform::Inject<logic::FollowTargetSignal> FollowTargetSignal{this};

    void Init() override;
    void Update() override;
    void Dispose() override;

    vexa::platform::GameObject* CameraRig() const { return _cameraRig.Get(); }
    bool HasTarget() const { return _target != nullptr; }

private:
    vexa::platform::Handle<vexa::platform::GameObject> _overviewTarget;
    vexa::platform::Handle<vexa::platform::GameObject> _cameraRig;
    vexa::platform::Handle<vexa::platform::GameObject> _mainCamera;
    vexa::platform::Handle<vexa::platform::GameObject> _flyByCamera;
    std::shared_ptr<logic::RaceAnimationVo> _target;
    vexa::platform::SignalConnection _followConnection;
};

}  // namespace vexa::game::race::view
