/*
 * Implements the Vector3 operations that need roots, angles, projections, smoothing or text.
 * Project serves ProjectOnPlane, and ClampMagnitude limits the distance SmoothDamp works with.
 * Nothing is kept between calls except the velocity that the caller of SmoothDamp owns.
 */
#include "platform/math/Vector3.h"

#include "platform/math/Mathf.h"

#include <cmath>
#include <cstdio>
#include <ostream>

namespace vexa::platform
{

float Vector3::Magnitude() const { return std::sqrt(SqrMagnitude()); }

Vector3 Vector3::Normalized() const
{
    const float magnitude = Magnitude();
    // Callers such as Quaternion::AngleAxis and LookRotation detect a missing direction by the
    // exact zero returned for short vectors.
    if (magnitude > 1e-5f) return *this / magnitude;
    return Zero();
}

std::string Vector3::ToString() const
{
    char text[96];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", static_cast<double>(x), static_cast<double>(y),
                  static_cast<double>(z));
    return text;
}

float Vector3::Distance(const Vector3& a, const Vector3& b) { return (a - b).Magnitude(); }

Vector3 Vector3::Lerp(const Vector3& a, const Vector3& b, float t)
{
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta)
{
    const Vector3 difference = target - current;
    const float squared = difference.SqrMagnitude();
    if (squared == 0.0f || (maxDistanceDelta >= 0.0f && squared <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + difference / std::sqrt(squared) * maxDistanceDelta;
}

float Vector3::Angle(const Vector3& from, const Vector3& to)
{
    const float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    // A zero-length input has no direction, so the angle is reported as 0 instead of dividing by
    // zero.
    if (denominator < 1e-15f) return 0.0f;
    const float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis)
{
    // Only the side on which the axis lies matters, not its length: x to y is +90 about z and -90
    // about the opposite axis.
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength)
{
    const float squared = v.SqrMagnitude();
    if (squared > maxLength * maxLength) return v / std::sqrt(squared) * maxLength;
    return v;
}

Vector3 Vector3::Project(const Vector3& v, const Vector3& onNormal)
{
    const float squared = onNormal.SqrMagnitude();
    if (squared < 1e-15f) return Zero();
    // Dividing by the squared length lets onNormal have any length: (3, 4, 0) onto (2, 0, 0) gives
    // 6 / 4 = 1.5, so (3, 0, 0).
    return onNormal * (Dot(v, onNormal) / squared);
}

Vector3 Vector3::ProjectOnPlane(const Vector3& v, const Vector3& planeNormal)
{
    // A zero normal projects to zero, so v comes back unchanged.
    return v - Project(v, planeNormal);
}

Vector3 Vector3::Reflect(const Vector3& direction, const Vector3& normal)
{
    // The normal must have unit length for a true mirror image: (1, -1, 0) on a floor with normal
    // (0, 1, 0) has dot -1 and becomes (1, 1, 0).
    return direction - 2.0f * Dot(normal, direction) * normal;
}

Vector3 Vector3::Min(const Vector3& a, const Vector3& b)
{
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
}

Vector3 Vector3::Max(const Vector3& a, const Vector3& b)
{
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
}

Vector3 Vector3::SmoothDamp(const Vector3& current, Vector3 target, Vector3& velocity, float smoothTime,
                            float maxSpeed, float deltaTime)
{
    // Keeps omega finite when the smoothing time is zero or negative.
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float step = omega * deltaTime;
    // A cheap fit of exp(-step) that stays stable for large steps.
    const float decay = 1.0f / (1.0f + step + 0.48f * step * step + 0.235f * step * step * step);

    const Vector3 originalTarget = target;
    // Limiting the distance limits the speed: with maxSpeed 10 and smoothTime 0.5, the spring sees
    // at most 5 units. The target is then moved to match, and the original is kept for the
    // overshoot test.
    const Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    target = current - change;

    // Uses the incoming velocity, so it must come before the update below. With deltaTime 0 it is
    // zero and decay is 1, leaving position and velocity as they were.
    const Vector3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    Vector3 output = target + (change + temp) * decay;

    // Landing past the target means the spring overshot: stop exactly on it.
    if (Dot(originalTarget - current, output - originalTarget) > 0.0f)
    {
        output = originalTarget;
        // Without this the leftover speed would carry the next call past the target again.
        velocity = Zero();
    }
    return output;
}

std::ostream& operator<<(std::ostream& stream, const Vector3& v) { return stream << v.ToString(); }

}  // namespace vexa::platform
