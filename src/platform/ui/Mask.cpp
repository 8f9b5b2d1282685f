#include "platform/ui/Mask.h"

#include "platform/core/RectTransform.h"
#include "platform/ui/Canvas.h"

namespace vexa::platform
{

bool Mask::IsRaycastLocationValid(Vector2 screenPoint) const
{
    const RectTransform* rect = GetComponent<RectTransform>();
    return rect == nullptr || Canvas::RectangleContainsScreenPoint(*rect, screenPoint);
}

}  // namespace vexa::platform
