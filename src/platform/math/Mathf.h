#pragma once

#include <limits>

namespace vexa::platform
{

// Scalar helpers with the engine's conventions: angles in degrees, Lerp clamps its parameter, Sign(0) is 1.
class Mathf
{
public:
    Mathf() = delete;

    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    // The smallest positive float, not a tolerance: use Approximately to compare results.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

    static float Abs(float value);
    static float Min(float a, float b) { return a < b ? a : b; }
    static float Max(float a, float b) { return a > b ? a : b; }
    static int Min(int a, int b) { return a < b ? a : b; }
    static int Max(int a, int b) { return a > b ? a : b; }
    static float Sqrt(float value);
    static float Floor(float value);
    static float Ceil(float value);
    // Halves go to the even neighbour, as the engine rounds.
    static float Round(float value);

    // Float to int conversions saturate: NaN gives 0, values beyond the int range give its limits.
    static int RoundToInt(float value);
    static int FloorToInt(float value);
    static int CeilToInt(float value);
    static int TruncateToInt(double value);

    static float Clamp(float value, float min, float max);
    static int Clamp(int value, int min, int max);
    static float Clamp01(float value);

    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Where `value` lies between a and b, clamped to [0, 1]; 0 when a equals b.
    static float InverseLerp(float a, float b, float value);
    // Lerp along the shorter way round, for angles in degrees.
    static float LerpAngle(float a, float b, float t);
    // Shortest signed difference from current to target, in (-180, 180].
    static float DeltaAngle(float current, float target);
    static float MoveTowards(float current, float target, float maxDelta);
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    // Wraps t into [0, length).
    static float Repeat(float t, float length);
    // Bounces t between 0 and length.
    static float PingPong(float t, float length);
    static bool Approximately(float a, float b);
    static float Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }
    // Hermite interpolation between from and to, easing in and out.
    static float SmoothStep(float from, float to, float t);

    // Critically damped spring towards target, reaching it in roughly smoothTime seconds without
    // overshooting. `velocity` carries the spring's state between calls; maxSpeed may be Infinity.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                            float deltaTime);
    static float SmoothDampAngle(float current, float target, float& velocity, float smoothTime,
                                 float maxSpeed, float deltaTime);
};

}  // namespace vexa::platform
