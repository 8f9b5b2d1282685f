#pragma once

#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Easing.h"
#include "platform/tween/TweenRecord.h"

#include <functional>
#include <memory>

namespace vexa::platform
{

// A handle to a running tween or delayed call, returned by the Tweens functions to set its options in a
// chain: Tweens::Scale(go, to, 0.15f).SetEase(Ease::OutBack).SetOvershoot(2.0f).Id(). Set options right
// after creation; once the tween has ended, the setters do nothing.
class Tween
{
public:
    static constexpr int Endless = 0;

    Tween() = default;
    explicit Tween(const std::shared_ptr<TweenRecord>& record);

    // Stays readable after the tween has ended.
    TweenId Id() const { return _id; }
    bool IsTweening() const;

    Tween& SetEase(Ease ease);
    Tween& SetEase(AnimationCurve curve);
    // Scales the overshoot of the Back eases; 1 is the classic amount.
    Tween& SetOvershoot(float overshoot);
    // Length of one Elastic swing, in progress units.
    Tween& SetPeriod(float period);
    // Seconds before the tween starts; it reads its start value only then.
    Tween& SetDelay(float seconds);
    // `loops` round trips to the target and back; Endless (or any count below 1) runs until cancelled.
    Tween& SetLoopPingPong(int loops = Endless);
    // `loops` runs from the start value to the target; Endless (or below 1) runs until cancelled.
    Tween& SetLoopRestart(int loops = Endless);
    Tween& SetLoopClamp(int loops = Endless) { return SetLoopRestart(loops); }
    Tween& SetLoopOnce();
    // Keeps the loop type (restart when none was set) and changes the count.
    Tween& SetLoopCount(int loops);
    // Runs on the engine's unscaled clock: unaffected by the time scale, e.g. during slow motion.
    Tween& SetIgnoreTimeScale(bool ignore = true);
    // Runs once when the last loop has ended, after the final value was applied.
    Tween& SetOnComplete(std::function<void()> onComplete);
    // Runs after every step that applied a value.
    Tween& SetOnUpdate(std::function<void()> onUpdate);

    float Delay() const;
    float Duration() const;
    // Start delay plus every loop, in seconds; infinite for an endless tween.
    double TotalDuration() const;

private:
    std::weak_ptr<TweenRecord> _record;
    TweenId _id = 0;
};

}  // namespace vexa::platform
