/*
 * Implements scalar maths for floats and for angles in degrees. The methods build on each other:
 * the int conversions saturate through TruncateToInt, and the angle methods reduce to DeltaAngle,
 * which wraps with Repeat, before they reuse the plain versions. No state is kept here; the
 * damping methods leave theirs with the caller, in velocity.
 */
#include "platform/math/Mathf.h"

#include <cmath>

namespace vexa::platform
{

float Mathf::Abs(float value) { return std::fabs(value); }

float Mathf::Sqrt(float value) { return std::sqrt(value); }

float Mathf::Floor(float value) { return std::floor(value); }

float Mathf::Ceil(float value) { return std::ceil(value); }

float Mathf::Round(float value)
{
    // The default rounding mode rounds halves to even.
    return std::nearbyint(value);
}

int Mathf::TruncateToInt(double value)
{
    // Converting a NaN or an out-of-range double to int is undefined, so the limits are checked first.
    if (std::isnan(value)) return 0;
    // Both int limits are exact as doubles, while as a float the upper one would round up to
    // 2147483648. The float callers therefore widen before they round.
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

int Mathf::RoundToInt(float value) { return TruncateToInt(std::nearbyint(static_cast<double>(value))); }

int Mathf::FloorToInt(float value) { return TruncateToInt(std::floor(static_cast<double>(value))); }

int Mathf::CeilToInt(float value) { return TruncateToInt(std::ceil(static_cast<double>(value))); }

float Mathf::Clamp(float value, float min, float max)
{
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

int Mathf::Clamp(int value, int min, int max)
{
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

float Mathf::Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

float Mathf::InverseLerp(float a, float b, float value)
{
    if (a == b) return 0.0f;
    return Clamp01((value - a) / (b - a));
}

float Mathf::LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float Mathf::DeltaAngle(float current, float target)
{
    // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it stays 340 and becomes
    // -20 below.
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float Mathf::MoveTowards(float current, float target, float maxDelta)
{
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta)
{
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    // The target is restated as current + delta, so the step takes the short way and may leave
    // 0..360: 350 towards 20 by 15 gives 365.
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::Repeat(float t, float length)
{
    // floor makes a negative t wrap upwards: -90 with length 360 gives 270. The clamp holds back
    // rounding error.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length)
{
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

bool Mathf::Approximately(float a, float b)
{
    // The tolerance grows with the larger operand. The tiny second term keeps it above zero:
    // without it 0 would not match 0, as the comparison is strict.
    return std::fabs(b - a) < Max(1e-6f * Max(std::fabs(a), std::fabs(b)), 1.17549435e-38f * 8.0f);
}

float Mathf::SmoothStep(float from, float to, float t)
{
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                        float deltaTime)
{
    // The lower bound keeps omega finite when smoothTime is 0.
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // A cheap fit of exp(-x) that stays stable for large steps.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    const float originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;

    // From 0 to 10 at rest, with smoothTime 1, deltaTime 0.5 and no speed limit, change and temp
    // are both -10 and decay is about 0.368: velocity becomes about 7.37 and output 2.63.
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;

    // Landing past the target means the spring overshot: stop exactly on it.
    if ((originalTarget - current > 0.0f) == (output > originalTarget))
    {
        output = originalTarget;
        velocity = 0.0f;
    }
    return output;
}

float Mathf::SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                             float deltaTime)
{
    // Puts the target within half a turn of current, so that SmoothDamp takes the short way.
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

}  // namespace vexa::platform
