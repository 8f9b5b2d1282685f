/*
 * Turns move, scale, rotate and value requests into records whose `apply` closure does the work,
 * and hands them to the current engine's tween system, so nothing changes before that system's
 * next step. Launch is the common end of these paths; FromTo gets its start value from the caller,
 * while FromCurrent, Axis, Euler and Around capture theirs at the first call. Delayed calls use a
 * record with just a delay and a completion. Starting a tween makes the system if there is none,
 * but the cancel, pause and query methods only use an existing one.
 */
#include "platform/tween/Tweens.h"

#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/tween/TweenSystem.h"

#include <memory>
#include <optional>
#include <utility>

namespace vexa::platform
{
namespace
{
// Unclamped: Back and Elastic carry the mix factor past 0 and 1.
float Mix(float a, float b, float t) { return a + (b - a) * t; }
Vector2 Mix(Vector2 a, Vector2 b, float t) { return Vector2::LerpUnclamped(a, b, t); }
Vector3 Mix(const Vector3& a, const Vector3& b, float t) { return Vector3::LerpUnclamped(a, b, t); }
Color Mix(const Color& a, const Color& b, float t) { return Color::LerpUnclamped(a, b, t); }

// A null `owner` gives a tween that no object's destruction stops. An empty `apply` is allowed:
// the system skips it but still keeps time and completes.
Tween Launch(GameObject* owner, float time, std::function<void(float)> apply)
{
    auto record = std::make_shared<TweenRecord>();
    record->owner = owner;
    // A negative or NaN time fails the comparison and becomes 0, so the tween applies its final
    // value on its first step past the delay.
    record->duration = time > 0.0f ? time : 0.0;
    record->apply = std::move(apply);
    return TweenSystem::Current().Start(record);
}

template <typename T>
Tween FromTo(GameObject* owner, const T& from, const T& to, float time, std::function<void(T)> set)
{
    // `from` and `to` are copied into the closure, because the references end with the call while
    // the tween runs on. An empty `set` is tested at each step, so the tween still runs its time
    // and completes.
    return Launch(owner, time, [from, to, set = std::move(set)](float t) {
        if (set) set(Mix(from, to, t));
    });
}

// Reads the start through `get` at the first step, then mixes towards `to` and writes through `set`.
template <typename T, typename Get, typename Set>
Tween FromCurrent(GameObject* owner, Get get, Set set, const T& to, float time)
{
    // The start value lives inside the closure and is kept from one step to the next, which is why
    // the lambda is mutable.
    auto apply = [get = std::move(get), set = std::move(set), to,
                  from = std::optional<T>()](float t) mutable {
        // Read once only. Later loops reuse this value, so a Restart loop jumps back to the first
        // start instead of going on from the target.
        if (!from) from = get();
        set(Mix(*from, to, t));
    };
    return Launch(owner, time, std::move(apply));
}

template <typename T>
Tween Accessor(GameObject* owner, std::function<T()> get, std::function<void(T)> set, const T& to, float time)
{
    // Calling an empty std::function throws, and FromCurrent calls both unchecked. The record
    // without `apply` changes no value, but its duration and completion still work.
    if (!get || !set) return Launch(owner, time, nullptr);
    return FromCurrent<T>(owner, std::move(get), std::move(set), to, time);
}

// One axis of a vector read and written whole, so the other axes stay as others leave them.
template <typename V, typename Get, typename Set>
Tween Axis(GameObject* owner, Get get, Set set, int axis, float to, float time)
{
    auto apply = [get = std::move(get), set = std::move(set), axis, to,
                  from = std::optional<float>()](float t) mutable {
        // Read afresh at each step, unlike `from`. An X tween and a Y tween on the same vector can
        // therefore run together without undoing each other.
        V value = get();
        if (!from) from = value[axis];
        // From 2 to 10 with a mix of 0.25, the axis becomes 4.
        value[axis] = Mix(*from, to, t);
        set(value);
    };
    return Launch(owner, time, std::move(apply));
}

// The closures keep a raw Transform pointer, so `target` must also be the owner: the system tests
// the owner before each call to `apply` and ends the tween once the object is gone. The other
// helpers that capture a transform rely on the same rule.
Tween WorldAxis(GameObject& target, int axis, float to, float time)
{
    Transform* transform = &target.GetTransform();
    return Axis<Vector3>(
        &target, [transform] { return transform->Position(); },
        [transform](const Vector3& v) { transform->SetPosition(v); }, axis, to, time);
}

// Works in the parent's space, so the object still follows a moving parent while one axis is
// tweened.
Tween LocalAxis(GameObject& target, int axis, float to, float time)
{
    Transform* transform = &target.GetTransform();
    return Axis<Vector3>(
        &target, [transform] { return transform->LocalPosition(); },
        [transform](const Vector3& v) { transform->SetLocalPosition(v); }, axis, to, time);
}

// Scale is tweened as a local value, so a parent's scale still multiplies the result.
Tween ScaleAxis(GameObject& target, int axis, float to, float time)
{
    Transform* transform = &target.GetTransform();
    return Axis<Vector3>(
        &target, [transform] { return transform->LocalScale(); },
        [transform](const Vector3& v) { transform->SetLocalScale(v); }, axis, to, time);
}

// Euler angles towards a target, each angle the shorter way round. `axis` -1 turns all three angles.
template <typename Get, typename Set>
Tween Euler(GameObject& target, Get get, Set set, int axis, const Vector3& eulerTo, float time)
{
    return Launch(&target, time,
                  [get = std::move(get), set = std::move(set), axis, eulerTo, from = std::optional<Vector3>(),
                   to = Vector3()](float t) mutable {
                      // The target angles depend on the start angles, so both are worked out
                      // together at the first step and then stay fixed.
                      if (!from)
                      {
                          from = get();
                          // Angles not chosen by `axis` get equal start and end values. They are
                          // written back at each step as they were at the first one, so unlike
                          // Axis this holds them still.
                          to = *from;
                          // From 350 to a target of 10 the difference is 20, so the end becomes
                          // 370 and the angle passes through 360 instead of turning back by 340. A
                          // turn is thus never more than 180 degrees before easing; RotateAround
                          // serves for longer ones.
                          for (int i = 0; i < 3; ++i)
                              if (axis < 0 || axis == i)
                                  to[i] = (*from)[i] + Mathf::DeltaAngle((*from)[i], eulerTo[i]);
                      }
                      set(Mix(*from, to, t));
                  });
}

Tween LocalEuler(GameObject& target, int axis, const Vector3& eulerTo, float time)
{
    Transform* transform = &target.GetTransform();
    return Euler(
        target, [transform] { return transform->LocalEulerAngles(); },
        [transform](const Vector3& v) { transform->SetLocalEulerAngles(v); }, axis, eulerTo, time);
}

// Turns by an amount rather than towards a target, so 720 degrees gives two full turns.
Tween Around(GameObject& target, const Vector3& axis, float degrees, float time, bool local)
{
    Transform* transform = &target.GetTransform();
    auto apply = [transform, axis, degrees, local, from = std::optional<Quaternion>()](float t) mutable {
        // Each step is computed from this kept rotation and not from the last one, so rounding
        // errors do not add up and a mix of 0 gives back the start.
        if (!from) from = local ? transform->LocalRotation() : transform->Rotation();
        // With 720 degrees, a mix of 0.25 gives a turn of 180. The angle is scaled before the
        // quaternion is made, because a quaternion alone does not keep full turns.
        const Quaternion turn = Quaternion::AngleAxis(degrees * t, axis);
        // The order of the product picks the space of `axis`: with the turn on the right it is one
        // of the object's own axes, with the turn on the left a world axis.
        if (local)
            transform->SetLocalRotation(*from * turn);
        else
            transform->SetRotation(turn * *from);
    };
    return Launch(&target, time, std::move(apply));
}
}  // namespace

// Makes the system if needed. Room is only ever added, so a capacity below the system's default
// changes nothing.
void Tweens::Init(std::size_t capacity) { TweenSystem::Current().Reserve(capacity); }

// `onUpdate` is not called here; it gets its first value in a step, after the start delay if there
// is one.
Tween Tweens::Value(GameObject* owner, float from, float to, float time, std::function<void(float)> onUpdate)
{
    return FromTo<float>(owner, from, to, time, std::move(onUpdate));
}
Tween Tweens::Value(GameObject* owner, Vector2 from, Vector2 to, float time,
                    std::function<void(Vector2)> onUpdate)
{
    return FromTo<Vector2>(owner, from, to, time, std::move(onUpdate));
}
Tween Tweens::Value(GameObject* owner, const Vector3& from, const Vector3& to, float time,
                    std::function<void(Vector3)> onUpdate)
{
    return FromTo<Vector3>(owner, from, to, time, std::move(onUpdate));
}
Tween Tweens::Value(GameObject* owner, const Color& from, const Color& to, float time,
                    std::function<void(Color)> onUpdate)
{
    return FromTo<Color>(owner, from, to, time, std::move(onUpdate));
}

// `get` is called once, at the first step past the delay, so changes made to the value before then
// are taken into account.
Tween Tweens::Value(GameObject* owner, std::function<float()> get, std::function<void(float)> set, float to,
                    float time)
{
    return Accessor<float>(owner, std::move(get), std::move(set), to, time);
}
Tween Tweens::Value(GameObject* owner, std::function<Vector2()> get, std::function<void(Vector2)> set,
                    Vector2 to, float time)
{
    return Accessor<Vector2>(owner, std::move(get), std::move(set), to, time);
}
Tween Tweens::Value(GameObject* owner, std::function<Vector3()> get, std::function<void(Vector3)> set,
                    const Vector3& to, float time)
{
    return Accessor<Vector3>(owner, std::move(get), std::move(set), to, time);
}
Tween Tweens::Value(GameObject* owner, std::function<Color()> get, std::function<void(Color)> set,
                    const Color& to, float time)
{
    return Accessor<Color>(owner, std::move(get), std::move(set), to, time);
}

// The same path as the getter form of Value. `owner` only decides when the tween stops; the alpha
// itself is reached through the two functions alone.
Tween Tweens::Alpha(GameObject* owner, std::function<float()> get, std::function<void(float)> set, float to,
                    float time)
{
    return Accessor<float>(owner, std::move(get), std::move(set), to, time);
}
Tween Tweens::Tint(GameObject* owner, std::function<Color()> get, std::function<void(Color)> set,
                   const Color& to, float time)
{
    return Accessor<Color>(owner, std::move(get), std::move(set), to, time);
}

Tween Tweens::Move(GameObject& target, const Vector3& to, float time)
{
    Transform* transform = &target.GetTransform();
    return FromCurrent<Vector3>(
        &target, [transform] { return transform->Position(); },
        [transform](const Vector3& v) { transform->SetPosition(v); }, to, time);
}
// The index selects the vector component: 0 for x, 1 for y, 2 for z.
Tween Tweens::MoveX(GameObject& target, float to, float time) { return WorldAxis(target, 0, to, time); }
Tween Tweens::MoveY(GameObject& target, float to, float time) { return WorldAxis(target, 1, to, time); }
Tween Tweens::MoveZ(GameObject& target, float to, float time) { return WorldAxis(target, 2, to, time); }

Tween Tweens::MoveLocal(GameObject& target, const Vector3& to, float time)
{
    Transform* transform = &target.GetTransform();
    return FromCurrent<Vector3>(
        &target, [transform] { return transform->LocalPosition(); },
        [transform](const Vector3& v) { transform->SetLocalPosition(v); }, to, time);
}
Tween Tweens::MoveLocalX(GameObject& target, float to, float time) { return LocalAxis(target, 0, to, time); }
Tween Tweens::MoveLocalY(GameObject& target, float to, float time) { return LocalAxis(target, 1, to, time); }
Tween Tweens::MoveLocalZ(GameObject& target, float to, float time) { return LocalAxis(target, 2, to, time); }

Tween Tweens::MoveAnchored(GameObject* owner, std::function<Vector2()> get, std::function<void(Vector2)> set,
                           Vector2 to, float time)
{
    return Accessor<Vector2>(owner, std::move(get), std::move(set), to, time);
}
Tween Tweens::MoveAnchoredX(GameObject* owner, std::function<Vector2()> get, std::function<void(Vector2)> set,
                            float to, float time)
{
    // Axis calls both functions unchecked, so the fallback from Accessor is repeated here.
    if (!get || !set) return Launch(owner, time, nullptr);
    return Axis<Vector2>(owner, std::move(get), std::move(set), 0, to, time);
}
Tween Tweens::MoveAnchoredY(GameObject* owner, std::function<Vector2()> get, std::function<void(Vector2)> set,
                            float to, float time)
{
    if (!get || !set) return Launch(owner, time, nullptr);
    return Axis<Vector2>(owner, std::move(get), std::move(set), 1, to, time);
}

// The rect's own game object is the owner, which guards the captured raw pointer. The overload
// with functions leaves the choice of owner to the caller.
Tween Tweens::MoveAnchored(RectTransform& target, Vector2 to, float time)
{
    RectTransform* rect = &target;
    return FromCurrent<Vector2>(
        &target.GetGameObject(), [rect] { return rect->AnchoredPosition(); },
        [rect](Vector2 v) { rect->SetAnchoredPosition(v); }, to, time);
}
Tween Tweens::MoveAnchoredX(RectTransform& target, float to, float time)
{
    RectTransform* rect = &target;
    return Axis<Vector2>(
        &target.GetGameObject(), [rect] { return rect->AnchoredPosition(); },
        [rect](Vector2 v) { rect->SetAnchoredPosition(v); }, 0, to, time);
}
Tween Tweens::MoveAnchoredY(RectTransform& target, float to, float time)
{
    RectTransform* rect = &target;
    return Axis<Vector2>(
        &target.GetGameObject(), [rect] { return rect->AnchoredPosition(); },
        [rect](Vector2 v) { rect->SetAnchoredPosition(v); }, 1, to, time);
}

Tween Tweens::Scale(GameObject& target, const Vector3& to, float time)
{
    Transform* transform = &target.GetTransform();
    return FromCurrent<Vector3>(
        &target, [transform] { return transform->LocalScale(); },
        [transform](const Vector3& v) { transform->SetLocalScale(v); }, to, time);
}
// The current scale is neither read nor changed at once: with a start delay the object keeps its
// old scale until the delay is over, then takes `from`.
Tween Tweens::Scale(GameObject& target, const Vector3& from, const Vector3& to, float time)
{
    Transform* transform = &target.GetTransform();
    return FromTo<Vector3>(&target, from, to, time, [transform](Vector3 v) { transform->SetLocalScale(v); });
}
Tween Tweens::ScaleX(GameObject& target, float to, float time) { return ScaleAxis(target, 0, to, time); }
Tween Tweens::ScaleY(GameObject& target, float to, float time) { return ScaleAxis(target, 1, to, time); }
Tween Tweens::ScaleZ(GameObject& target, float to, float time) { return ScaleAxis(target, 2, to, time); }
// Only the ease sets this apart from Scale, so choosing another ease on the returned tween
// replaces the punch.
Tween Tweens::PunchScale(GameObject& target, const Vector3& to, float time)
{
    return Scale(target, to, time).SetEase(Ease::Punch);
}

// Turns the world angles on all three axes, as -1 stands for every axis in Euler.
Tween Tweens::Rotate(GameObject& target, const Vector3& eulerTo, float time)
{
    Transform* transform = &target.GetTransform();
    return Euler(
        target, [transform] { return transform->EulerAngles(); },
        [transform](const Vector3& v) { transform->SetEulerAngles(v); }, -1, eulerTo, time);
}
Tween Tweens::RotateLocal(GameObject& target, const Vector3& eulerTo, float time)
{
    return LocalEuler(target, -1, eulerTo, time);
}
// Turns a local angle, whereas MoveX works on the world position. `degrees` is the angle to reach,
// not an amount to add, and the zeros for the other axes are ignored.
Tween Tweens::RotateX(GameObject& target, float degrees, float time)
{
    return LocalEuler(target, 0, {degrees, 0.0f, 0.0f}, time);
}
Tween Tweens::RotateY(GameObject& target, float degrees, float time)
{
    return LocalEuler(target, 1, {0.0f, degrees, 0.0f}, time);
}
Tween Tweens::RotateZ(GameObject& target, float degrees, float time)
{
    return LocalEuler(target, 2, {0.0f, 0.0f, degrees}, time);
}
Tween Tweens::RotateAround(GameObject& target, const Vector3& axis, float degrees, float time)
{
    return Around(target, axis, degrees, time, false);
}
Tween Tweens::RotateAroundLocal(GameObject& target, const Vector3& axis, float degrees, float time)
{
    return Around(target, axis, degrees, time, true);
}
// Turns about the object's own axis. `degrees` scales the ease's output, so the ease decides the
// actual swing.
Tween Tweens::ShakeRotation(GameObject& target, const Vector3& axis, float degrees, float time)
{
    return RotateAroundLocal(target, axis, degrees, time).SetEase(Ease::Shake);
}

// Without an owner, the call stays scheduled until it fires or is cancelled by id or by CancelAll.
Tween Tweens::DelayedCall(float delay, std::function<void()> callback)
{
    return DelayedCall(nullptr, delay, std::move(callback));
}
// The duration stays 0, so the record completes on the first step that reaches the delay, and the
// callback is that completion. Even with a delay of 0 the callback runs in a step, never inside
// this call.
Tween Tweens::DelayedCall(GameObject* owner, float delay, std::function<void()> callback)
{
    auto record = std::make_shared<TweenRecord>();
    record->owner = owner;
    record->delay = delay > 0.0f ? delay : 0.0;
    record->onComplete = std::move(callback);
    return TweenSystem::Current().Start(record);
}

// Looks for an existing system only: without one no tween can be running, so false is the right
// answer and nothing needs to be made.
bool Tweens::Cancel(TweenId id, bool complete)
{
    TweenSystem* system = TweenSystem::TryCurrent();
    return system != nullptr && system->Cancel(id, complete);
}
void Tweens::Cancel(const GameObject& owner, bool complete)
{
    if (TweenSystem* system = TweenSystem::TryCurrent()) system->Cancel(owner, complete);
}
void Tweens::CancelAll(bool complete)
{
    if (TweenSystem* system = TweenSystem::TryCurrent()) system->CancelAll(complete);
}
// A paused tween gains no elapsed time, so after Resume it goes on from the same point, also
// within its start delay.
void Tweens::Pause(TweenId id)
{
    if (TweenSystem* system = TweenSystem::TryCurrent()) system->Pause(id);
}
void Tweens::Resume(TweenId id)
{
    if (TweenSystem* system = TweenSystem::TryCurrent()) system->Resume(id);
}
// Marks the records that exist now, those waiting for their first step included; it is not a
// lasting state of the system.
void Tweens::PauseAll()
{
    if (TweenSystem* system = TweenSystem::TryCurrent()) system->PauseAll();
}
void Tweens::ResumeAll()
{
    if (TweenSystem* system = TweenSystem::TryCurrent()) system->ResumeAll();
}
bool Tweens::IsTweening(TweenId id)
{
    const TweenSystem* system = TweenSystem::TryCurrent();
    return system != nullptr && system->IsTweening(id);
}
// Finds tweens by their owner, so one that changes this object but was started with another owner,
// or none, is not seen.
bool Tweens::IsTweening(const GameObject& owner)
{
    const TweenSystem* system = TweenSystem::TryCurrent();
    return system != nullptr && system->IsTweening(owner);
}
// Finished records awaiting removal are left out, so the number is also right when asked from a
// callback.
std::size_t Tweens::Count()
{
    const TweenSystem* system = TweenSystem::TryCurrent();
    return system != nullptr ? system->Count() : 0;
}

}  // namespace vexa::platform
