#include "race/view/car/OrbitalDropBehaviour.h"

#include "framework/views/OwnerLife.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"

#include <algorithm>

namespace vexa::game::race::view
{
using vexa::platform::GameObject;
using vexa::platform::Tweens;

void OrbitalDropBehaviour::Awake()
{
    PowerUpBehaviour::Awake();
    _activeIds.clear();
    _delayTweenIds.clear();
    _statusIcons.clear();
    if (HasParts()) _statusIcons.emplace_back(Parts().Icon.Get());
}

void OrbitalDropBehaviour::Play(std::int32_t id, float delay, std::optional<vexa::platform::Sprite> icon)
{
    // Only the first of overlapping drops starts the behaviour.
    PowerUpBehaviour::Play();
    Tweens::Cancel(GetGameObject());
    vexa::platform::LineRenderer* beam = Parts().LineRenderer.Get();
    Tweens::Value(&GetGameObject(), 0.0f, _widthMultiplier, _pulseDuration,
                  [beam](float width) { beam->SetWidthMultiplier(width); })
        .SetLoopPingPong(1)
        .SetDelay(_delay);
    // Not owned by the object: the next drop's Play cancels the object's tweens, and must not take this
    // drop's icon with them.
    std::erase_if(_delayTweenIds,
                  [](vexa::platform::TweenId pending) { return !Tweens::IsTweening(pending); });
    _delayTweenIds.push_back(
        Tweens::DelayedCall(IconDelaySeconds,
                            WhileAlive(this, [this, id, delay, icon] { ShowIcon(id, delay, icon); }))
            .Id());
}

OrbitalDropIcon* OrbitalDropBehaviour::FreeIcon()
{
    // An icon is free once its drop landed or blew up; one still falling keeps its drop, whatever the
    // order in which the drops ended.
    for (const auto& icon : _statusIcons)
        if (OrbitalDropIcon* candidate = icon.Get(); candidate != nullptr && candidate->ActiveId() == 0)
            return candidate;
    OrbitalDropIcon* original = Parts().Icon.Get();
    if (original == nullptr) return nullptr;
    // A copy takes the places of the parts its original has found.
    (void)original->Parts();
    GameObject* copy = GameObject::Instantiate(original->GetGameObject(), original->GetGameObject().Parent());
    auto* icon = copy->GetComponent<OrbitalDropIcon>();
    if (icon == nullptr) return nullptr;
    icon->Init();
    _statusIcons.emplace_back(icon);
    return icon;
}

void OrbitalDropBehaviour::ShowIcon(std::int32_t id, float delay,
                                    std::optional<vexa::platform::Sprite> sprite)
{
    OrbitalDropIcon* icon = FreeIcon();
    if (icon == nullptr) return;
    icon->ActivateObject(true);
    icon->AddStatus(id, std::move(sprite));
    _activeIds[id] = icon;
    GameObject& falling = icon->GetGameObject();
    Tweens::Cancel(falling, true);
    vexa::platform::Transform& place = falling.GetTransform();
    vexa::platform::Vector3 start = place.LocalPosition();
    start.y = _startY;
    place.SetLocalPosition(start);
    // A drop due within the icon's delay lands at the next step.
    const float fall = std::max(0.0f, delay - IconDelaySeconds);
    Tweens::MoveLocalY(falling, LandingY, fall)
        .SetEase(_fallEaseType)
        .SetOnComplete(WhileAlive(this, [this, id] { Stop(id, false); }));
}

void OrbitalDropBehaviour::Stop(std::int32_t id, bool explode)
{
    const auto found = _activeIds.find(id);
    if (found == _activeIds.end()) return;
    OrbitalDropIcon* icon = found->second.Get();
    _activeIds.erase(found);
    if (icon != nullptr)
    {
        Tweens::Cancel(icon->GetGameObject());
        icon->RemoveStatus(id);
        if (explode) Explode(*icon);
        // An exploding icon stays up while its explosion plays.
        icon->ActivateObject(explode);
    }
    if (!_activeIds.empty()) return;
    PowerUpBehaviour::Stop();
    CancelTween();
}

void OrbitalDropBehaviour::Explode(OrbitalDropIcon& icon) { icon.Explode(); }

void OrbitalDropBehaviour::CancelTween()
{
    Tweens::Cancel(GetGameObject());
    if (auto* beam = Parts().LineRenderer.Get()) beam->SetWidthMultiplier(0.0f);
}

void OrbitalDropBehaviour::OnDestroy()
{
    if (HasParts()) CancelTween();
    for (const auto& icon : _statusIcons)
        if (OrbitalDropIcon* each = icon.Get()) Tweens::Cancel(each->GetGameObject());
    for (vexa::platform::TweenId pending : _delayTweenIds) Tweens::Cancel(pending);
    PowerUpBehaviour::OnDestroy();
}

}  // namespace vexa::game::race::view
