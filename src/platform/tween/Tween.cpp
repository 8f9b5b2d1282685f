/*
 * Sets and reads a tween's options through a handle that holds only a weak reference to its
 * TweenRecord. Each call locks the record for its own duration, so a handle never keeps a tween
 * alive. Once the record is gone, setters change nothing but still return the handle, so chains
 * stay valid, and getters return 0 or false.
 */
#include "platform/tween/Tween.h"

#include <limits>

namespace vexa::platform
{

// A null record gives id 0 and a handle that behaves as if its tween were gone.
Tween::Tween(const std::shared_ptr<TweenRecord>& record)
    : _record(record)
    , _id(record ? record->id : 0)
{
}

bool Tween::IsTweening() const
{
    const auto record = _record.lock();
    // The flag is needed besides the lock, because a finished record can still be held elsewhere.
    return record && !record->finished;
}

Tween& Tween::SetEase(Ease ease)
{
    if (auto record = _record.lock())
    {
        record->ease = ease;
        // Drops a curve set earlier, so the record carries just the named ease. The curve overload
        // leaves record->ease as it was.
        record->curve.reset();
    }
    return *this;
}

Tween& Tween::SetEase(AnimationCurve curve)
{
    if (auto record = _record.lock())
        record->curve = std::make_shared<const AnimationCurve>(std::move(curve));
    return *this;
}

Tween& Tween::SetOvershoot(float overshoot)
{
    if (auto record = _record.lock()) record->overshoot = overshoot;
    return *this;
}

Tween& Tween::SetPeriod(float period)
{
    if (auto record = _record.lock()) record->period = period;
    return *this;
}

Tween& Tween::SetDelay(float seconds)
{
    // Negative and NaN delays become 0 as well.
    if (auto record = _record.lock()) record->delay = seconds > 0.0f ? seconds : 0.0;
    return *this;
}

Tween& Tween::SetLoopPingPong(int loops)
{
    if (auto record = _record.lock())
    {
        record->loopType = LoopType::PingPong;
        record->loops = loops;
    }
    return *this;
}

Tween& Tween::SetLoopRestart(int loops)
{
    if (auto record = _record.lock())
    {
        record->loopType = LoopType::Restart;
        record->loops = loops;
    }
    return *this;
}

Tween& Tween::SetLoopOnce()
{
    if (auto record = _record.lock())
    {
        record->loopType = LoopType::None;
        record->loops = 1;
    }
    return *this;
}

Tween& Tween::SetLoopCount(int loops)
{
    if (auto record = _record.lock())
    {
        // Without a loop type the count would not matter to TotalDuration, which adds a single run
        // for None.
        if (record->loopType == LoopType::None) record->loopType = LoopType::Restart;
        record->loops = loops;
    }
    return *this;
}

Tween& Tween::SetIgnoreTimeScale(bool ignore)
{
    if (auto record = _record.lock()) record->ignoreTimeScale = ignore;
    return *this;
}

Tween& Tween::SetOnComplete(std::function<void()> onComplete)
{
    if (auto record = _record.lock()) record->onComplete = std::move(onComplete);
    return *this;
}

Tween& Tween::SetOnUpdate(std::function<void()> onUpdate)
{
    if (auto record = _record.lock()) record->onUpdate = std::move(onUpdate);
    return *this;
}

float Tween::Delay() const
{
    const auto record = _record.lock();
    return record ? static_cast<float>(record->delay) : 0.0f;
}

float Tween::Duration() const
{
    const auto record = _record.lock();
    return record ? static_cast<float>(record->duration) : 0.0f;
}

double Tween::TotalDuration() const
{
    const auto record = _record.lock();
    if (!record) return 0.0;
    // A tween without duration ends at its first step, whatever its loops.
    if (record->duration <= 0.0) return record->delay;
    // Tested before the count, so a tween that does not loop stays finite even with a count below
    // 1.
    if (record->loopType == LoopType::None) return record->delay + record->duration;
    if (record->loops < 1) return std::numeric_limits<double>::infinity();
    // A ping-pong loop counts the way out and back: delay 1, duration 2 and 3 loops give 1 + 4 * 3
    // = 13 seconds.
    const double cycle = record->loopType == LoopType::PingPong ? 2.0 * record->duration : record->duration;
    return record->delay + cycle * record->loops;
}

}  // namespace vexa::platform
