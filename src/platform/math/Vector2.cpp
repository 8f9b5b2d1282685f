/*
 * Implements the Vector2 operations that need square roots, trigonometry, Mathf or text output.
 * They are stateless, except that SmoothDamp carries its motion between calls in the caller's
 * velocity.
 */
#include "platform/math/Vector2.h"

#include "platform/math/Mathf.h"

#include <cmath>
#include <cstdio>
#include <ostream>

namespace vexa::platform
{

float Vector2::Magnitude() const { return std::sqrt(SqrMagnitude()); }

Vector2 Vector2::Normalized() const
{
    const float magnitude = Magnitude();
    // The threshold avoids dividing by zero or by a length that is mostly rounding error.
    if (magnitude > 1e-5f) return *this / magnitude;
    return Zero();
}

std::string Vector2::ToString() const
{
    char text[64];
    std::snprintf(text, sizeof text, "(%.2f, %.2f)", static_cast<double>(x), static_cast<double>(y));
    return text;
}

float Vector2::Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }

Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta)
{
    const Vector2 difference = target - current;
    const float squared = difference.SqrMagnitude();
    // Squaring loses the sign, so a negative delta is excluded first; it then moves away from the
    // target below.
    if (squared == 0.0f || (maxDistanceDelta >= 0.0f && squared <= maxDistanceDelta * maxDistanceDelta))
        return target;
    // From (0, 0) towards (3, 4) with a delta of 2, the length is 5 and the result (1.2, 1.6).
    return current + difference / std::sqrt(squared) * maxDistanceDelta;
}

float Vector2::Angle(Vector2 from, Vector2 to)
{
    const float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the quotient just past 1, where acos returns NaN.
    const float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(Vector2 from, Vector2 to)
{
    // The 2D cross product supplies the direction: Right to Up gives 1 and so +90, Up to Right
    // gives -1 and so -90.
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength)
{
    const float squared = v.SqrMagnitude();
    // A zero vector never gets here, so the division is sound. (3, 4) limited to 2.5 becomes (1.5,
    // 2).
    if (squared > maxLength * maxLength) return v / std::sqrt(squared) * maxLength;
    return v;
}

Vector2 Vector2::Min(Vector2 a, Vector2 b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }

Vector2 Vector2::Max(Vector2 a, Vector2 b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime,
                            float maxSpeed, float deltaTime)
{
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float step = omega * deltaTime;
    // Approximates exp(-step): a step of 0.4 gives 0.670.
    const float decay = 1.0f / (1.0f + step + 0.48f * step * step + 0.235f * step * step * step);

    const Vector2 originalTarget = target;
    const Vector2 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    target = current - change;

    const Vector2 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    Vector2 output = target + (change + temp) * decay;

    // A positive dot product means output lies beyond the target as seen from current, so it is
    // pinned there and the motion stops.
    if (Dot(originalTarget - current, output - originalTarget) > 0.0f)
    {
        output = originalTarget;
        velocity = Zero();
    }
    return output;
}

std::ostream& operator<<(std::ostream& stream, Vector2 v) { return stream << v.ToString(); }

}  // namespace vexa::platform
