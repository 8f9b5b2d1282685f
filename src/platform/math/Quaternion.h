#pragma once

#include "platform/math/Vector3.h"

#include <iosfwd>
#include <string>

namespace vexa::platform
{

// A rotation as a unit quaternion. Angles are in degrees; Euler angles apply z first, then x, then y,
// each about the fixed axes, as the engine does.
struct Quaternion
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float xValue, float yValue, float zValue, float wValue)
        : x(xValue)
        , y(yValue)
        , z(zValue)
        , w(wValue)
    {
    }

    static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
    static Quaternion Euler(const Vector3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    // Each angle in [0, 360); Euler(EulerAngles()) gives the same rotation back.
    Vector3 EulerAngles() const;

    static Quaternion AngleAxis(float degrees, const Vector3& axis);
    // Angle in degrees and unit axis; identity gives 0 about the x axis.
    void ToAngleAxis(float& degrees, Vector3& axis) const;
    // Turns the z axis to `forward` and the y axis as close to `upwards` as the forward allows.
    // A zero forward gives identity.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& upwards = Vector3::Up());
    // The shortest rotation that turns direction `from` into direction `to`.
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);

    // Spherical interpolation along the shorter arc; t is clamped to [0, 1].
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Normalised linear interpolation along the shorter arc: cheaper than Slerp, not of constant speed.
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);
    static Quaternion Inverse(const Quaternion& rotation);
    // Angle in degrees between two rotations, 0..180.
    static float Angle(const Quaternion& a, const Quaternion& b);
    static constexpr float Dot(const Quaternion& a, const Quaternion& b)
    {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }

    Quaternion Normalized() const;
    void Normalize() { *this = Normalized(); }
    std::string ToString() const;
};

// Applies b first, then a.
constexpr Quaternion operator*(const Quaternion& a, const Quaternion& b)
{
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

constexpr Vector3 operator*(const Quaternion& q, const Vector3& v)
{
    // v + 2w(u x v) + 2u x (u x v), with u the vector part.
    const Vector3 u{q.x, q.y, q.z};
    const Vector3 t = 2.0f * Vector3::Cross(u, v);
    return v + q.w * t + Vector3::Cross(u, t);
}

// True for the same rotation, also when written with the opposite sign.
constexpr bool operator==(const Quaternion& a, const Quaternion& b)
{
    const float dot = Quaternion::Dot(a, b);
    return dot > 1.0f - 1e-6f || dot < -(1.0f - 1e-6f);
}

std::ostream& operator<<(std::ostream& stream, const Quaternion& q);

}  // namespace vexa::platform
