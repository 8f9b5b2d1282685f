/*
 * Implements the Vector4 operations that need a square root, a clamp or text output, taking
 * lengths from the header's SqrMagnitude.
 */
#include "platform/math/Vector4.h"

#include "platform/math/Mathf.h"

#include <cmath>
#include <cstdio>
#include <ostream>

namespace vexa::platform
{

float Vector4::Magnitude() const { return std::sqrt(SqrMagnitude()); }

Vector4 Vector4::Normalized() const
{
    const float magnitude = Magnitude();
    // A length of 1e-5 or less, or NaN, fails this test and gives zero, so the division never
    // meets a zero length.
    if (magnitude > 1e-5f) return *this / magnitude;
    return Zero();
}

std::string Vector4::ToString() const
{
    char text[128];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f, %.2f)", static_cast<double>(x),
                  static_cast<double>(y), static_cast<double>(z), static_cast<double>(w));
    return text;
}

float Vector4::Distance(const Vector4& a, const Vector4& b) { return (a - b).Magnitude(); }

Vector4 Vector4::Lerp(const Vector4& a, const Vector4& b, float t)
{
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector4 Vector4::MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta)
{
    const Vector4 difference = target - current;
    const float squared = difference.SqrMagnitude();
    // Squaring would hide a negative delta: with the target 10 away, -20 would give 400 and snap
    // there instead of stepping 20 away. Equal points return before the division by their zero
    // distance.
    if (squared == 0.0f || (maxDistanceDelta >= 0.0f && squared <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + difference / std::sqrt(squared) * maxDistanceDelta;
}

std::ostream& operator<<(std::ostream& stream, const Vector4& v) { return stream << v.ToString(); }

}  // namespace vexa::platform
