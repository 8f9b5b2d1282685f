/*
 * Clamps the fill amount and reads native and preferred sizes from the active sprite, so an
 * override sprite changes them too.
 */
#include "platform/ui/Image.h"

#include "platform/core/RectTransform.h"
#include "platform/math/Mathf.h"

namespace vexa::platform
{

void Image::SetFillAmount(float amount) { _fillAmount = Mathf::Clamp01(amount); }

void Image::SetNativeSize()
{
    const std::optional<Sprite>& sprite = ActiveSprite();
    RectTransform* rect = GetRectTransform();
    if (!sprite || rect == nullptr) return;
    // With both anchors equal, the size delta is the rectangle's full size, not an addition to a
    // stretched span.
    rect->SetAnchorMax(rect->AnchorMin());
    rect->SetSizeDelta(sprite->Size);
}

float Image::PreferredWidth() const
{
    const std::optional<Sprite>& sprite = ActiveSprite();
    return sprite ? sprite->Size.x : 0.0f;
}

float Image::PreferredHeight() const
{
    const std::optional<Sprite>& sprite = ActiveSprite();
    return sprite ? sprite->Size.y : 0.0f;
}

}  // namespace vexa::platform
