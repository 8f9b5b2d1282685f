/*
 * Runs a drone from its fly-in to its return to the pool, with two static flag arrays recording
 * which angles are taken. Enabling claims a slot and drops the body in; arrival starts the loop
 * sound, the effect and a chain of hops in which each finished turn starts the next. Disable ends
 * that chain and frees the slot, then hides the object at once or after the fly-out. Height is
 * tweened on the body and rotation on the root, so each can be cancelled alone.
 */
#include "race/view/GenericDroneBehaviour.h"

#include "framework/views/OwnerLife.h"
#include "platform/math/Random.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Tweens.h"

#include <algorithm>

namespace vexa::game::race::view
{
namespace
{
using vexa::platform::GameObject;
using vexa::platform::Tweens;
}  // namespace

std::array<bool, GenericDroneBehaviour::SlotCount>& GenericDroneBehaviour::UsedFrontPositionFlags()
{
    // A function-local static gives all drones the same array, with every flag false at first.
    static std::array<bool, SlotCount> flags{};
    return flags;
}

std::array<bool, GenericDroneBehaviour::SlotCount>& GenericDroneBehaviour::UsedRearPositionFlags()
{
    static std::array<bool, SlotCount> flags{};
    return flags;
}

void GenericDroneBehaviour::FreeAllSlots()
{
    UsedFrontPositionFlags().fill(false);
    UsedRearPositionFlags().fill(false);
}

std::array<bool, GenericDroneBehaviour::SlotCount>& GenericDroneBehaviour::Slots() const
{
    // IsOffensive picks both this array and the angles, so an index means the same slot in both.
    // Changing it while a slot is held would make FreeSlot clear a flag in the wrong array.
    return IsOffensive ? UsedFrontPositionFlags() : UsedRearPositionFlags();
}

const std::array<float, GenericDroneBehaviour::SlotCount>& GenericDroneBehaviour::Angles() const
{
    return IsOffensive ? FrontPositions : RearPositions;
}

void GenericDroneBehaviour::Awake()
{
    _currentPositionIndex = -1;
    GameObject& self = SceneObject();
    // A particle system on the drone's own object is passed over: switching that object off along
    // with the effect would hide the whole drone.
    for (auto* particles : self.GetComponentsInChildren<vexa::platform::ParticleSystem>(true))
        if (&particles->GetGameObject() != &self)
        {
            _particleEffect = vexa::platform::Handle<vexa::platform::ParticleSystem>(particles);
            break;
        }
    if (GameObject* body = self.GetChild(0))
    {
        _drone = vexa::platform::Handle<GameObject>(body);
        // The resting height is read before any tween moves the body, as each fly-in ends there.
        _defaultPosY = body->GetTransform().LocalPosition().y;
    }
    if (!UsePlayAndStop)
        if (auto* particles = _particleEffect.Get()) particles->GetGameObject().SetActive(false);
    // Hidden until a drone effect shows it.
    self.SetActive(false);
}

void GenericDroneBehaviour::OnEnable()
{
    // Placed without a tween, so the root already stands at its angle while the body drops from
    // 200 to its resting height.
    DoRandomRotate(false);
    if (auto sound = Sound()) sound->PlayEffect("sfx_powerups_drone_flying_start");
    GameObject* body = _drone.Get();
    if (body == nullptr) return;
    auto& transform = body->GetTransform();
    vexa::platform::Vector3 local = transform.LocalPosition();
    local.y = FromPosY;
    transform.SetLocalPosition(local);
    Tweens::MoveLocalY(*body, _defaultPosY, MoveTweenDuration)
        .SetEase(vexa::platform::Ease::OutCubic)
        .SetOnComplete(WhileAlive(this, [this] { OnArrived(); }));
}

void GenericDroneBehaviour::OnArrived()
{
    if (auto sound = Sound(); sound && !sound->IsPlaying(_loopAudioSource))
    {
        _loopAudioSource = sound->PlayEffect("sfx_powerups_drone_flying_loop", {.Loop = true});
        // The loop ends with the drone's object.
        if (_loopAudioSource) sound->AttachTo(_loopAudioSource, SceneObject());
    }
    PlayEffect();
    DoRandomRotate(true);
}

void GenericDroneBehaviour::DoRandomRotate(bool animate)
{
    auto& slots = Slots();
    // Returning here also ends the hop chain, because the next hop is scheduled only by the tween
    // at the end of this method.
    if (std::all_of(slots.begin(), slots.end(), [](bool used) { return used; })) return;
    // The drone's own slot is marked taken, so some other slot is free and the draw ends.
    std::int32_t index = 0;
    // With the drone in slot 2 and another in slot 4, a draw of 2 or 4 is repeated until 0, 1 or 3
    // comes up; slot 3 in front then means 210 degrees.
    do index = vexa::platform::Random::Range(0, static_cast<int>(SlotCount));
    while (index == _currentPositionIndex || slots[index]);
    // The old slot is freed after the draw, so it can't be drawn again, and before the new index
    // overwrites the one FreeSlot needs.
    FreeSlot();
    slots[index] = true;
    _currentPositionIndex = index;
    const float angle = Angles()[_currentPositionIndex];
    GameObject& self = SceneObject();
    if (!animate)
    {
        self.GetTransform().SetLocalEulerAngles({0.0f, angle, 0.0f});
        return;
    }
    // The new slot is already claimed during the wait of 0.3 to 0.5 seconds and the turn, so no
    // other drone picks it meanwhile.
    Tweens::RotateLocal(self, {0.0f, angle, 0.0f}, RotateDuration)
        .SetEase(vexa::platform::Ease::OutCubic)
        .SetDelay(vexa::platform::Random::Range(MinHopDelay, MaxHopDelay))
        .SetOnComplete(WhileAlive(this, [this] { DoRandomRotate(true); }));
}

void GenericDroneBehaviour::FreeSlot()
{
    // The index goes to -1 afterwards, so a second call does nothing and can't clear a flag that
    // another drone has set since.
    if (_currentPositionIndex >= 0) Slots()[_currentPositionIndex] = false;
    _currentPositionIndex = -1;
}

void GenericDroneBehaviour::PlayEffect()
{
    auto* particles = _particleEffect.Get();
    if (particles == nullptr) return;
    if (UsePlayAndStop)
        particles->Play();
    else
        particles->GetGameObject().SetActive(true);
}

void GenericDroneBehaviour::StopEffect()
{
    auto* particles = _particleEffect.Get();
    if (particles == nullptr) return;
    if (UsePlayAndStop)
        particles->Stop();
    else
        particles->GetGameObject().SetActive(false);
}

void GenericDroneBehaviour::CancelTweens()
{
    if (GameObject* body = _drone.Get()) Tweens::Cancel(*body);
    Tweens::Cancel(SceneObject());
}

void GenericDroneBehaviour::Disable(vexa::platform::Transform* explosion)
{
    if (auto sound = Sound()) sound->Stop(_loopAudioSource);
    _loopAudioSource = {};
    StopEffect();
    // Ends the pending hop, which would otherwise claim a slot again for a drone already
    // dismissed.
    Tweens::Cancel(SceneObject());
    GameObject* body = _drone.Get();
    if (explosion != nullptr)
    {
        // The body is what the tweens raise and lower, so the blast goes to its world position;
        // the root's stands in when there is no body.
        explosion->SetPosition(body != nullptr ? body->GetTransform().Position() : Transform().Position());
        Hide();
        if (auto sound = Sound()) sound->PlayEffect("sfx_powerups_drone_destroyed");
    }
    else if (body != nullptr)
    {
        // Hiding has to wait for this tween to finish, because deactivating the object cancels the
        // body's tweens in OnDisable.
        Tweens::MoveLocalY(*body, FromPosY, MoveTweenDuration)
            .SetEase(vexa::platform::Ease::InCubic)
            .SetOnComplete(WhileAlive(this, [this] {
                Hide();
                if (auto sound = Sound()) sound->PlayEffect("sfx_powerups_drone_flying_end");
            }));
    }
    else
        Hide();
    // Freed at once, so a new drone can claim this angle while the old one is still flying out.
    FreeSlot();
}

void GenericDroneBehaviour::Hide()
{
    // Deactivated before it is handed back, so the pool receives it inactive; if the pool is gone,
    // the drone just stays hidden.
    SceneObject().SetActive(false);
    if (auto pool = Pool.lock()) pool->ReturnInstance(&SceneObject());
}

void GenericDroneBehaviour::OnDisable()
{
    CancelTweens();
    StopEffect();
}

void GenericDroneBehaviour::OnDestroy() { CancelTweens(); }

}  // namespace vexa::game::race::view
