/*
 * Turns a pointer click into an OnClick dispatch, reading the raycast setting at click time.
 */
#include "framework/widgets/ClickableImage.h"

namespace vexa::game
{

ClickableImage::ClickableImage(const ClickableImage& other)
    : Image(other)
{
}

void ClickableImage::OnPointerClick(vexa::platform::PointerEventData& /*eventData*/)
{
    if (RaycastTarget()) OnClick.Dispatch();
}

}  // namespace vexa::game
