#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenSequence.h"

#include <cstddef>
#include <functional>

namespace vexa::platform
{

class GameObject;
class RectTransform;

// The tweening entry points, working on the current engine's TweenSystem.
//
// Every tween has an owner object (or none, where a null owner is allowed): the object whose transform it
// moves, or the one given. Cancel(object) stops the owner's tweens and delayed calls, and a destroyed owner
// stops them silently. Accessor tweens (Value with get/set, Alpha, Tint, MoveAnchored) must only reach
// things that live as long as their owner, such as the owner's own components.
//
// Tweens without a `from` read their start value when they start, after any start delay. Times are in
// seconds of scaled time unless the tween is set to ignore the time scale. A time of 0 sets the end value
// and completes at the next tween step (see TweenSystem). Main thread only.
class Tweens
{
public:
    Tweens() = delete;

    // Reserves room for `capacity` simultaneous tweens; more still work.
    static void Init(std::size_t capacity = 256);

    // Values: `onUpdate` receives the value at every step.
    static Tween Value(GameObject* owner, float from, float to, float time,
                       std::function<void(float)> onUpdate);
    static Tween Value(GameObject* owner, Vector2 from, Vector2 to, float time,
                       std::function<void(Vector2)> onUpdate);
    static Tween Value(GameObject* owner, const Vector3& from, const Vector3& to, float time,
                       std::function<void(Vector3)> onUpdate);
    static Tween Value(GameObject* owner, const Color& from, const Color& to, float time,
                       std::function<void(Color)> onUpdate);
    // From whatever `get` reads when the tween starts to `to`, written through `set`.
    static Tween Value(GameObject* owner, std::function<float()> get, std::function<void(float)> set,
                       float to, float time);
    static Tween Value(GameObject* owner, std::function<Vector2()> get, std::function<void(Vector2)> set,
                       Vector2 to, float time);
    static Tween Value(GameObject* owner, std::function<Vector3()> get, std::function<void(Vector3)> set,
                       const Vector3& to, float time);
    static Tween Value(GameObject* owner, std::function<Color()> get, std::function<void(Color)> set,
                       const Color& to, float time);

    // Alpha and colour through accessors, e.g. of a canvas group or an image of the owner. For a fixed start
    // value use Value(owner, from, to, time, set).
    static Tween Alpha(GameObject* owner, std::function<float()> get, std::function<void(float)> set,
                       float to, float time);
    static Tween Tint(GameObject* owner, std::function<Color()> get, std::function<void(Color)> set,
                      const Color& to, float time);

    // Positions: world (Move) or local (MoveLocal), whole or one axis.
    static Tween Move(GameObject& target, const Vector3& to, float time);
    static Tween MoveX(GameObject& target, float to, float time);
    static Tween MoveY(GameObject& target, float to, float time);
    static Tween MoveZ(GameObject& target, float to, float time);
    static Tween MoveLocal(GameObject& target, const Vector3& to, float time);
    static Tween MoveLocalX(GameObject& target, float to, float time);
    static Tween MoveLocalY(GameObject& target, float to, float time);
    static Tween MoveLocalZ(GameObject& target, float to, float time);
    // Anchored positions of UI rectangles, owned by the rectangle's object; or through accessors.
    static Tween MoveAnchored(RectTransform& target, Vector2 to, float time);
    static Tween MoveAnchoredX(RectTransform& target, float to, float time);
    static Tween MoveAnchoredY(RectTransform& target, float to, float time);
    static Tween MoveAnchored(GameObject* owner, std::function<Vector2()> get,
                              std::function<void(Vector2)> set, Vector2 to, float time);
    static Tween MoveAnchoredX(GameObject* owner, std::function<Vector2()> get,
                               std::function<void(Vector2)> set, float to, float time);
    static Tween MoveAnchoredY(GameObject* owner, std::function<Vector2()> get,
                               std::function<void(Vector2)> set, float to, float time);

    // Local scale.
    static Tween Scale(GameObject& target, const Vector3& to, float time);
    static Tween Scale(GameObject& target, const Vector3& from, const Vector3& to, float time);
    static Tween ScaleX(GameObject& target, float to, float time);
    static Tween ScaleY(GameObject& target, float to, float time);
    static Tween ScaleZ(GameObject& target, float to, float time);
    // Swings out to `to` and back to the scale it started from (the Punch ease).
    static Tween PunchScale(GameObject& target, const Vector3& to, float time);

    // Rotations to Euler angles, each angle taking the shorter way round: world (Rotate) or local
    // (RotateLocal, RotateX/Y/Z for one local angle).
    static Tween Rotate(GameObject& target, const Vector3& eulerTo, float time);
    static Tween RotateLocal(GameObject& target, const Vector3& eulerTo, float time);
    static Tween RotateX(GameObject& target, float degrees, float time);
    static Tween RotateY(GameObject& target, float degrees, float time);
    static Tween RotateZ(GameObject& target, float degrees, float time);
    // Turns by `degrees` about an axis through the object's pivot, world or local; with a restart loop each
    // loop turns again from the start rotation.
    static Tween RotateAround(GameObject& target, const Vector3& axis, float degrees, float time);
    static Tween RotateAroundLocal(GameObject& target, const Vector3& axis, float degrees, float time);
    // Shakes the rotation about a local axis by up to `degrees` and settles back (the Shake ease).
    static Tween ShakeRotation(GameObject& target, const Vector3& axis, float degrees, float time);

    // Runs `callback` after `delay` seconds. An owned call is cancelled with its owner's tweens.
    static Tween DelayedCall(float delay, std::function<void()> callback);
    static Tween DelayedCall(GameObject* owner, float delay, std::function<void()> callback);

    static TweenSequence Sequence(GameObject* owner = nullptr) { return TweenSequence(owner); }

    // Cancelling: with `complete` the completions run, the values stay where they are. Ids of ended tweens
    // and ids 0 or below are ignored.
    static bool Cancel(TweenId id, bool complete = false);
    static void Cancel(const GameObject& owner, bool complete = false);
    static void CancelAll(bool complete = false);
    static void Pause(TweenId id);
    static void Resume(TweenId id);
    static void PauseAll();
    static void ResumeAll();

    static bool IsTweening(TweenId id);
    static bool IsTweening(const GameObject& owner);
    static std::size_t Count();
};

}  // namespace vexa::platform
