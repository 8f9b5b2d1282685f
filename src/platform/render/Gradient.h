#pragma once

#include "platform/math/Color.h"

#include <vector>

namespace vexa::platform
{

struct GradientColorKey
{
    Color KeyColor;  // its alpha is not used: alpha comes from the alpha keys
    float Time = 0.0f;
};

struct GradientAlphaKey
{
    float Alpha = 1.0f;
    float Time = 0.0f;
};

enum class GradientMode
{
    Blend,  // linear between neighbouring keys
    Fixed,  // the value of the first key at or after the time, no blending
};

// Colour along 0..1 from colour keys and, separately, alpha keys. Before the first key and after the last
// a key list holds its end values; an empty list reads as white, opaque. A new gradient is opaque white.
class Gradient
{
public:
    Gradient();
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);

    // Keys are kept sorted by time; times are clamped to 0..1.
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& ColorKeys() const { return _colorKeys; }
    const std::vector<GradientAlphaKey>& AlphaKeys() const { return _alphaKeys; }
    GradientMode Mode() const { return _mode; }
    void SetMode(GradientMode mode) { _mode = mode; }

    // `time` is clamped to 0..1.
    Color Evaluate(float time) const;

    friend bool operator==(const Gradient& a, const Gradient& b);

private:
    std::vector<GradientColorKey> _colorKeys;
    std::vector<GradientAlphaKey> _alphaKeys;
    GradientMode _mode = GradientMode::Blend;
};

}  // namespace vexa::platform
