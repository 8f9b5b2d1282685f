#pragma once

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace vexa::platform
{

// A drop shadow behind the graphic of its object: a copy in the effect colour, offset by the distance.
// Switched on and off through the component's enabled flag.
class Shadow : public Component
{
public:
    const Color& EffectColor() const { return _effectColor; }
    void SetEffectColor(const Color& color) { _effectColor = color; }
    const Vector2& EffectDistance() const { return _effectDistance; }
    void SetEffectDistance(Vector2 distance) { _effectDistance = distance; }
    // Whether the effect's alpha follows the graphic's.
    bool UseGraphicAlpha() const { return _useGraphicAlpha; }
    void SetUseGraphicAlpha(bool use) { _useGraphicAlpha = use; }

private:
    Color _effectColor{0.0f, 0.0f, 0.0f, 0.5f};
    Vector2 _effectDistance{1.0f, -1.0f};
    bool _useGraphicAlpha = true;
};

}  // namespace vexa::platform
