/*
 * Evaluates a curve through keys by cubic Hermite interpolation and computes the keys' slopes. The
 * constructor sorts and AddKey inserts in place, so _keys stays ordered by time, which the binary
 * searches rely on. Linear sets slopes after building its two keys, while EaseInOut and Constant
 * keep them at 0.
 */
#include "platform/tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace vexa::platform
{
namespace
{
bool EarlierKey(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

float Slope(const Keyframe& from, const Keyframe& to)
{
    const float span = to.time - from.time;
    return span > 0.0f ? (to.value - from.value) / span : 0.0f;
}
}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys)
    : _keys(std::move(keys))
{
    // Keys with equal times keep their given order and are all kept, whereas AddKey replaces.
    std::stable_sort(_keys.begin(), _keys.end(), EarlierKey);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd)
{
    AnimationCurve curve({{timeStart, valueStart, 0.0f, 0.0f}, {timeEnd, valueEnd, 0.0f, 0.0f}});
    curve.SetTangents(TangentMode::Linear);
    return curve;
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd)
{
    // Flat slopes at both ends give a smoothstep: from 0 to 1, a quarter of the way yields 3 *
    // 0.0625 - 2 * 0.015625 = 0.15625.
    return AnimationCurve({{timeStart, valueStart, 0.0f, 0.0f}, {timeEnd, valueEnd, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value)
{
    return AnimationCurve({{timeStart, value, 0.0f, 0.0f}, {timeEnd, value, 0.0f, 0.0f}});
}

int AnimationCurve::AddKey(float time, float value, TangentMode mode)
{
    const int index = AddKey(Keyframe{time, value, 0.0f, 0.0f});
    // The neighbours' slopes depend on the new key too. ComputeTangents ignores indices out of
    // range, so the ends need no check here.
    for (int neighbour = index - 1; neighbour <= index + 1; ++neighbour) ComputeTangents(neighbour, mode);
    return index;
}

int AnimationCurve::AddKey(const Keyframe& key)
{
    auto place = std::lower_bound(_keys.begin(), _keys.end(), key, EarlierKey);
    if (place != _keys.end() && place->time == key.time)
        *place = key;
    else
        place = _keys.insert(place, key);
    return static_cast<int>(place - _keys.begin());
}

void AnimationCurve::RemoveKey(int index)
{
    if (index >= 0 && index < Length()) _keys.erase(_keys.begin() + index);
}

void AnimationCurve::SetTangents(TangentMode mode)
{
    for (int i = 0; i < Length(); ++i) ComputeTangents(i, mode);
}

void AnimationCurve::ComputeTangents(int index, TangentMode mode)
{
    if (index < 0 || index >= Length()) return;
    const auto at = static_cast<std::size_t>(index);
    Keyframe& key = _keys[at];
    const Keyframe* previous = at > 0 ? &_keys[at - 1] : nullptr;
    const Keyframe* next = at + 1 < _keys.size() ? &_keys[at + 1] : nullptr;
    if (mode == TangentMode::Linear)
    {
        // An end key takes the slope of its only segment for both sides; a lone key gets 0.
        const float before = previous ? Slope(*previous, key) : (next ? Slope(key, *next) : 0.0f);
        const float after = next ? Slope(key, *next) : before;
        key.inTangent = before;
        key.outTangent = after;
        return;
    }
    // With keys (0, 0), (1, 3) and (2, 4) the middle slope is (4 - 0) / 2 = 2.
    const float slope = previous && next ? Slope(*previous, *next) : 0.0f;
    key.inTangent = slope;
    key.outTangent = slope;
}

float AnimationCurve::Evaluate(float time) const
{
    if (_keys.empty()) return 0.0f;
    // Written negated so that a NaN time also returns here.
    if (!(time > _keys.front().time)) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;

    const auto next =
        std::upper_bound(_keys.begin(), _keys.end(), Keyframe{time, 0.0f, 0.0f, 0.0f}, EarlierKey);
    // The time now lies strictly between the first and last key, so next is neither begin() nor
    // end().
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float span = b.time - a.time;
    // An infinite slope must return before the formula, which would yield infinity or NaN.
    if (!(span > 0.0f) || std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;

    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Slopes are per unit of time while s runs 0..1 over the segment, hence the factor span.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace vexa::platform
