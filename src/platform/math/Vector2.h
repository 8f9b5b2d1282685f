/*
 * Defines a two-float value type whose simple arithmetic is constexpr and inline, while roots,
 * angles and smoothing are defined out of line. Operands are passed by value, so an operation may
 * safely take its own target as an argument. Equality uses a tolerance and is therefore not
 * transitive: a may equal b and b equal c while a differs from c, which makes it unfit for keys or
 * exact change checks.
 */
#pragma once

#include <iosfwd>
#include <string>

namespace vexa::platform
{

// A 2D vector or point; UI positions and sizes use it. Components are lower case like the engine's.
struct Vector2
{
    // Default construction gives the zero vector.
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float xValue, float yValue)
        : x(xValue)
        , y(yValue)
    {
    }

    static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 One() { return {1.0f, 1.0f}; }
    static constexpr Vector2 Up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 Down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 Left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 Right() { return {1.0f, 0.0f}; }

    float Magnitude() const;
    // Avoids the square root; compare it with a squared limit, as ClampMagnitude does.
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    // Unit length, or zero when the vector is too short to have a direction.
    Vector2 Normalized() const;
    void Normalize() { *this = Normalized(); }
    std::string ToString() const;

    // Index 0 is x and every other value selects y; there is no range check.
    constexpr float& operator[](int index) { return index == 0 ? x : y; }
    constexpr float operator[](int index) const { return index == 0 ? x : y; }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b);
    static Vector2 Lerp(Vector2 a, Vector2 b, float t);
    // A t outside 0 to 1 extends the line past its ends: from 0 to 10, t = 1.5 gives 15. Lerp
    // clamps t and then calls this.
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t)
    {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    // Stops on the target instead of passing it.
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
    // Unsigned angle in degrees, 0..180.
    static float Angle(Vector2 from, Vector2 to);
    // Angle in degrees, positive when `to` lies counter-clockwise of `from`.
    static float SignedAngle(Vector2 from, Vector2 to);
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // Rotated 90 degrees counter-clockwise.
    static constexpr Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
    static Vector2 ClampMagnitude(Vector2 v, float maxLength);
    static Vector2 Min(Vector2 a, Vector2 b);
    static Vector2 Max(Vector2 a, Vector2 b);
    // Call once per step with the same velocity variable, which is read and rewritten each time.
    // Start it at zero for a motion from rest.
    static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime,
                              float maxSpeed, float deltaTime);

    constexpr Vector2& operator+=(Vector2 o)
    {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vector2& operator-=(Vector2 o)
    {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vector2& operator*=(float s)
    {
        x *= s;
        y *= s;
        return *this;
    }
    // s is a copy, so v /= v.x divides both components by the old x.
    constexpr Vector2& operator/=(float s)
    {
        x /= s;
        y /= s;
        return *this;
    }
};

constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2 operator-(Vector2 v) { return {-v.x, -v.y}; }
constexpr Vector2 operator*(Vector2 v, float s) { return {v.x * s, v.y * s}; }
constexpr Vector2 operator*(float s, Vector2 v) { return {v.x * s, v.y * s}; }
// Component-wise, as the engine's Vector2 multiplies.
constexpr Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
// No check for zero: under IEEE floats the components become infinite or NaN, so callers test the
// length first, as Normalized does.
constexpr Vector2 operator/(Vector2 v, float s) { return {v.x / s, v.y / s}; }
constexpr Vector2 operator/(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }
// Approximate, like the engine: equal when closer than 1e-5.
constexpr bool operator==(Vector2 a, Vector2 b) { return (a - b).SqrMagnitude() < 1e-10f; }

std::ostream& operator<<(std::ostream& stream, Vector2 v);

}  // namespace vexa::platform
