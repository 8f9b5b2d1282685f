#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector2.h"

namespace vexa::platform
{

// Clips its subtree to its rectangle: the pointer hits nothing of the subtree outside it.
class Mask : public Component
{
public:
    // Whether the masking graphic itself is drawn; clipping happens either way.
    bool ShowMaskGraphic() const { return _showMaskGraphic; }
    void SetShowMaskGraphic(bool show) { _showMaskGraphic = show; }

    bool IsRaycastLocationValid(Vector2 screenPoint) const;

private:
    bool _showMaskGraphic = true;
};

}  // namespace vexa::platform
