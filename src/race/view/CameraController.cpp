#include "race/view/CameraController.h"

#include "platform/audio/AudioListener.h"
#include "platform/core/EngineTime.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Tweens.h"

namespace vexa::game::race::view
{
namespace
{
vexa::platform::Handle<vexa::platform::GameObject> Found(vexa::platform::GameObject* object)
{
    return object ? vexa::platform::Handle<vexa::platform::GameObject>(*object)
                  : vexa::platform::Handle<vexa::platform::GameObject>();
}
}  // namespace

void CameraController::Init()
{
    _overviewTarget = Found(vexa::platform::GameObject::Find(OverviewTargetName));
    _cameraRig = Found(vexa::platform::GameObject::FindWithTag(CameraRigTag));
    _mainCamera = Found(vexa::platform::GameObject::FindWithTag(MainCameraTag));
    _flyByCamera = Found(vexa::platform::GameObject::FindWithTag(FlyByCameraTag));
    if (FollowTargetSignal)
        _followConnection = FollowTargetSignal->AddListener(
            [this](const std::shared_ptr<logic::RaceAnimationVo>& target) { _target = target; });
}

void CameraController::Update()
{
    // Without a followed car the rig keeps the track's overview.
}

void CameraController::Dispose()
{
    if (auto* rig = _cameraRig.Get()) vexa::platform::Tweens::Cancel(*rig);
    vexa::platform::EngineTime::SetTimeScale(1.0f);
    if (auto* camera = _mainCamera.Get())
        if (auto* listener = camera->GetComponentInChildren<vexa::platform::AudioListener>())
            listener->GetGameObject().GetTransform().SetPosition(vexa::platform::Vector3{});
    _followConnection.Disconnect();
    _target.reset();
}

}  // namespace vexa::game::race::view
