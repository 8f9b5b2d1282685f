/*
 * Evaluates a colour along 0..1 by looking up two independent key lists, one for colour and one
 * for alpha, and joining the results. Setting keys cleans and sorts the times first, and the
 * lookup relies on that order without checking it. Both lists share one mode and the same sampling
 * template, which differs per list only in how a key is read and mixed.
 */
#include "platform/render/Gradient.h"

#include "platform/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace vexa::platform
{
namespace
{
// Value of a key list at `time`: `value` reads a key, `blend` mixes the values of two neighbours.
template <typename Key, typename Value, typename Read, typename Blend>
Value Sample(const std::vector<Key>& keys, float time, GradientMode mode, Value empty, Read value,
             Blend blend)
{
    // The tests below call front() and back(), which need at least one key.
    if (keys.empty()) return empty;
    if (time <= keys.front().Time) return value(keys.front());
    for (std::size_t i = 1; i < keys.size(); ++i)
    {
        const Key& right = keys[i];
        // Since earlier keys were skipped, the time lies after the left key and at or before this
        // one. With keys at 0.2 and 0.6, time 0.3 blends with t = 0.25.
        if (time > right.Time) continue;
        if (mode == GradientMode::Fixed) return value(right);
        const Key& left = keys[i - 1];
        const float span = right.Time - left.Time;
        const float t = span > 0.0f ? (time - left.Time) / span : 1.0f;
        return blend(value(left), value(right), t);
    }
    return value(keys.back());
}

// NaN becomes 0 because it would break the ordering that the sort needs.
float ClampTime(float time) { return std::isnan(time) ? 0.0f : Mathf::Clamp01(time); }
}  // namespace

Gradient::Gradient()
    : Gradient({{Color::White(), 0.0f}, {Color::White(), 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}})
{
}

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys)
{
    SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys)
{
    for (auto& key : colorKeys) key.Time = ClampTime(key.Time);
    for (auto& key : alphaKeys) key.Time = ClampTime(key.Time);
    auto byTime = [](const auto& a, const auto& b) { return a.Time < b.Time; };
    // A stable sort keeps keys of equal time in the order given, so two keys at one time form a
    // hard step: the first applies at that time, the last just after it.
    std::stable_sort(colorKeys.begin(), colorKeys.end(), byTime);
    std::stable_sort(alphaKeys.begin(), alphaKeys.end(), byTime);
    _colorKeys = std::move(colorKeys);
    _alphaKeys = std::move(alphaKeys);
}

Color Gradient::Evaluate(float time) const
{
    time = ClampTime(time);
    const Color rgb = Sample(
        _colorKeys, time, _mode, Color::White(), [](const GradientColorKey& key) { return key.KeyColor; },
        [](const Color& a, const Color& b, float t) { return Color::LerpUnclamped(a, b, t); });
    const float alpha = Sample(
        _alphaKeys, time, _mode, 1.0f, [](const GradientAlphaKey& key) { return key.Alpha; },
        [](float a, float b, float t) { return Mathf::LerpUnclamped(a, b, t); });
    return rgb.WithAlpha(alpha);
}

bool operator==(const Gradient& a, const Gradient& b)
{
    if (a._mode != b._mode || a._colorKeys.size() != b._colorKeys.size() ||
        a._alphaKeys.size() != b._alphaKeys.size())
        return false;
    for (std::size_t i = 0; i < a._colorKeys.size(); ++i)
        if (!(a._colorKeys[i].KeyColor == b._colorKeys[i].KeyColor) ||
            a._colorKeys[i].Time != b._colorKeys[i].Time)
            return false;
    for (std::size_t i = 0; i < a._alphaKeys.size(); ++i)
        if (a._alphaKeys[i].Alpha != b._alphaKeys[i].Alpha || a._alphaKeys[i].Time != b._alphaKeys[i].Time)
            return false;
    return true;
}

}  // namespace vexa::platform
