#pragma once

#include <vector>

namespace vexa::platform
{

// One key of a curve: its value at a time, and the slopes with which the curve arrives and leaves.
// An infinite slope holds the key's value up to the next key (a step).
struct Keyframe
{
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

// How AddKey and SetTangents choose slopes. Linear runs straight from key to key; Smooth passes each inner
// key with the slope between its neighbours and arrives flat at the two ends.
enum class TangentMode
{
    Linear,
    Smooth,
};

// A curve through keys, cubic (Hermite) between neighbouring keys. Before the first key and after the last
// the curve holds their values. Used as a custom easing and by components that animate along a curve.
class AnimationCurve
{
public:
    AnimationCurve() = default;
    // Keys in any order; they are sorted by time.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // Inserts a key at its place by time, replacing a key at the same time, and gives it (and its
    // neighbours) slopes by `mode`. Returns the key's index.
    int AddKey(float time, float value, TangentMode mode = TangentMode::Smooth);
    int AddKey(const Keyframe& key);
    void RemoveKey(int index);
    // Recomputes every key's slopes.
    void SetTangents(TangentMode mode);

    float Evaluate(float time) const;

    const std::vector<Keyframe>& Keys() const { return _keys; }
    int Length() const { return static_cast<int>(_keys.size()); }

private:
    void ComputeTangents(int index, TangentMode mode);

    std::vector<Keyframe> _keys;
};

}  // namespace vexa::platform
