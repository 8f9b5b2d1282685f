/*
 * Provides a four-float value type whose plain arithmetic is constexpr, while operations that need
 * a square root or a clamp are only declared. Smaller vectors widen to it implicitly, with absent
 * components zero. Normalized and Distance rest on Magnitude, which rests on SqrMagnitude;
 * equality compares a squared length too, so it needs no root.
 */
#pragma once

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

#include <iosfwd>
#include <string>

namespace vexa::platform
{

// A four-component vector: matrix columns, homogeneous points, shader parameters.
struct Vector4
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float xValue, float yValue, float zValue = 0.0f, float wValue = 0.0f)
        : x(xValue)
        , y(yValue)
        , z(zValue)
        , w(wValue)
    {
    }
    // w is 0 unless given, so a point that a matrix should translate needs an explicit 1; with 0
    // it transforms as a direction.
    constexpr Vector4(const Vector3& v, float wValue = 0.0f)
        : x(v.x)
        , y(v.y)
        , z(v.z)
        , w(wValue)
    {
    }
    constexpr Vector4(Vector2 v)
        : x(v.x)
        , y(v.y)
    {
    }
    // Dropping components is explicit here so that Vector4 arithmetic never decays to a smaller vector.
    explicit constexpr operator Vector3() const { return {x, y, z}; }
    explicit constexpr operator Vector2() const { return {x, y}; }

    static constexpr Vector4 Zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 One() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    float Magnitude() const;
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    Vector4 Normalized() const;
    void Normalize() { *this = Normalized(); }
    std::string ToString() const;

    constexpr float& operator[](int index)
    {
        // The index is not range-checked: anything but 0, 1 or 2, even -1, selects w.
        return index == 0 ? x : (index == 1 ? y : (index == 2 ? z : w));
    }
    constexpr float operator[](int index) const
    {
        return index == 0 ? x : (index == 1 ? y : (index == 2 ? z : w));
    }

    static constexpr float Dot(const Vector4& a, const Vector4& b)
    {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static float Distance(const Vector4& a, const Vector4& b);
    static Vector4 Lerp(const Vector4& a, const Vector4& b, float t);
    static constexpr Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t)
    {
        // t is used as given, so values outside 0..1 extrapolate: from 2 to 6 with t = 1.5 gives 2
        // + 4 * 1.5 = 8.
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }
    // Returns the target itself once it is within reach, so repeated steps land on it exactly; a
    // negative delta moves away from it.
    static Vector4 MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta);
    // Multiplies component by component; the * operators below take only a scalar.
    static constexpr Vector4 Scale(const Vector4& a, const Vector4& b)
    {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
};

constexpr Vector4 operator+(const Vector4& a, const Vector4& b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
constexpr Vector4 operator-(const Vector4& a, const Vector4& b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}
constexpr Vector4 operator-(const Vector4& v) { return {-v.x, -v.y, -v.z, -v.w}; }
constexpr Vector4 operator*(const Vector4& v, float s) { return {v.x * s, v.y * s, v.z * s, v.w * s}; }
constexpr Vector4 operator*(float s, const Vector4& v) { return {v.x * s, v.y * s, v.z * s, v.w * s}; }
// The divisor is not checked for zero; Normalized tests the length before it divides.
constexpr Vector4 operator/(const Vector4& v, float s) { return {v.x / s, v.y / s, v.z / s, v.w / s}; }
// Approximate, like the engine: equal when closer than 1e-5.
constexpr bool operator==(const Vector4& a, const Vector4& b) { return (a - b).SqrMagnitude() < 1e-10f; }

std::ostream& operator<<(std::ostream& stream, const Vector4& v);

}  // namespace vexa::platform
