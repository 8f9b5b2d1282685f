/*
 * Turns a tween's progress into a mix factor. Evaluate first separates Punch and Shake, then
 * settles the end values, so the formulas run only for progress inside 0..1. Many helpers define
 * one direction, from which the switch derives the rest: In is 1 - Out(1 - t), and InOut joins two
 * half-size curves at 0.5.
 */
#include "platform/tween/Easing.h"

#include <algorithm>
#include <cmath>

namespace vexa::platform
{
namespace
{
constexpr float Pi = 3.14159265358979f;
// The classic Back constant: about 10 % overshoot.
constexpr float BackConstant = 1.70158f;

float PowerIn(float t, int power) { return std::pow(t, static_cast<float>(power)); }
float PowerOut(float t, int power) { return 1.0f - std::pow(1.0f - t, static_cast<float>(power)); }
// The factor 2^(p - 1) makes the halves meet: for power 2 at t = 0.5 the first gives 2 * 0.25 =
// 0.5 and the second 1 - 1 / 2 = 0.5.
float PowerInOut(float t, int power)
{
    const float p = static_cast<float>(power);
    return t < 0.5f ? std::pow(2.0f, p - 1.0f) * std::pow(t, p) : 1.0f - std::pow(2.0f - 2.0f * t, p) / 2.0f;
}

// Four parabolas that join at height 1. The first reaches it at t = 1 / 2.75, since 7.5625 /
// 2.75^2 = 1. Each later arc is centred in its segment and lifted so that its edges return to 1:
// in the second, 7.5625 * (0.5 / 2.75)^2 + 0.75 = 0.25 + 0.75. Changing one constant alone breaks
// the joins.
float BounceOut(float t)
{
    constexpr float strength = 7.5625f;
    constexpr float step = 2.75f;
    if (t < 1.0f / step) return strength * t * t;
    if (t < 2.0f / step)
    {
        t -= 1.5f / step;
        return strength * t * t + 0.75f;
    }
    if (t < 2.5f / step)
    {
        t -= 2.25f / step;
        return strength * t * t + 0.9375f;
    }
    t -= 2.625f / step;
    return strength * t * t + 0.984375f;
}

// The shift by a quarter period makes the sine -1 at t = 0, so the curve starts at 0 and then
// swings around 1 with shrinking size.
float ElasticOut(float t, float period)
{
    return std::pow(2.0f, -10.0f * t) * std::sin((t - period / 4.0f) * 2.0f * Pi / period) + 1.0f;
}

float BackIn(float t, float s) { return (s + 1.0f) * t * t * t - s * t * t; }
// The mirror of BackIn: equal to 1 - BackIn(1 - t), with u = t - 1.
float BackOut(float t, float s)
{
    const float u = t - 1.0f;
    return 1.0f + (s + 1.0f) * u * u * u + s * u * u;
}

// A damped sine with four half swings: the first peak (about 0.08 in) is scaled to exactly 1.
float Punch(float t)
{
    constexpr float damping = 8.0f;
    constexpr float frequency = 4.0f * Pi;
    // The slope is zero where tan(frequency * t) = frequency / damping, which gives the first
    // peak. It depends on constants alone, so it is computed once.
    static const float peakTime = std::atan(frequency / damping) / frequency;
    static const float peak = std::exp(-damping * peakTime) * std::sin(frequency * peakTime);
    return std::exp(-damping * t) * std::sin(frequency * t) / peak;
}

// Two full swings whose size falls linearly to nothing.
float Shake(float t) { return std::sin(4.0f * Pi * t) * (1.0f - t); }
}  // namespace

float Easing::Evaluate(Ease ease, float t, float overshoot, float period)
{
    if (Easing::ReturnsToStart(ease))
    {
        if (!(t > 0.0f) || t >= 1.0f) return 0.0f;
        return ease == Ease::Punch ? Punch(t) : Shake(t);
    }
    // Exact ends for every curve: float rounding in the formulas must not leave a tween short of its target.
    if (!(t > 0.0f)) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    const float s = BackConstant * overshoot;
    // The period is a divisor in ElasticOut; zero, negative and NaN values fall back to the
    // default.
    const float p = period > 0.0f ? period : DefaultPeriod;
    switch (ease)
    {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.0f - std::cos(t * Pi / 2.0f);
        case Ease::OutSine: return std::sin(t * Pi / 2.0f);
        case Ease::InOutSine: return (1.0f - std::cos(Pi * t)) / 2.0f;
        case Ease::InQuad: return PowerIn(t, 2);
        case Ease::OutQuad: return PowerOut(t, 2);
        case Ease::InOutQuad: return PowerInOut(t, 2);
        case Ease::InCubic: return PowerIn(t, 3);
        case Ease::OutCubic: return PowerOut(t, 3);
        case Ease::InOutCubic: return PowerInOut(t, 3);
        case Ease::InQuart: return PowerIn(t, 4);
        case Ease::OutQuart: return PowerOut(t, 4);
        case Ease::InOutQuart: return PowerInOut(t, 4);
        case Ease::InQuint: return PowerIn(t, 5);
        case Ease::OutQuint: return PowerOut(t, 5);
        case Ease::InOutQuint: return PowerInOut(t, 5);
        case Ease::InExpo: return std::pow(2.0f, 10.0f * t - 10.0f);
        case Ease::OutExpo: return 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                            : (2.0f - std::pow(2.0f, 10.0f - 20.0f * t)) / 2.0f;
        // Rounding could push the difference slightly below 0, where sqrt gives NaN.
        case Ease::InCirc: return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t));
        case Ease::OutCirc: return std::sqrt(std::max(0.0f, 1.0f - (t - 1.0f) * (t - 1.0f)));
        case Ease::InOutCirc:
        {
            // The second half mirrors the first: t = 0.75 gives u = 0.5, half = 0.067 and a result
            // of 0.933.
            const float u = t < 0.5f ? 2.0f * t : 2.0f - 2.0f * t;
            const float half = (1.0f - std::sqrt(std::max(0.0f, 1.0f - u * u))) / 2.0f;
            return t < 0.5f ? half : 1.0f - half;
        }
        case Ease::InBack: return BackIn(t, s);
        case Ease::OutBack: return BackOut(t, s);
        case Ease::InOutBack:
            // Halving the curve also halves its overshoot, so s is enlarged by 1.525 to keep it
            // near 10 % at the default.
            return t < 0.5f ? BackIn(2.0f * t, s * 1.525f) / 2.0f
                            : (1.0f + BackOut(2.0f * t - 1.0f, s * 1.525f)) / 2.0f;
        case Ease::InElastic: return 1.0f - ElasticOut(1.0f - t, p);
        case Ease::OutElastic: return ElasticOut(t, p);
        case Ease::InOutElastic:
            return t < 0.5f ? (1.0f - ElasticOut(1.0f - 2.0f * t, p)) / 2.0f
                            : (1.0f + ElasticOut(2.0f * t - 1.0f, p)) / 2.0f;
        case Ease::InBounce: return 1.0f - BounceOut(1.0f - t);
        case Ease::OutBounce: return BounceOut(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1.0f - BounceOut(1.0f - 2.0f * t)) / 2.0f
                            : (1.0f + BounceOut(2.0f * t - 1.0f)) / 2.0f;
        // Both returned before the switch; the return below also serves values outside the enum.
        case Ease::Punch:
        case Ease::Shake: break;
    }
    return t;
}

}  // namespace vexa::platform
