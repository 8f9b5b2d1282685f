#pragma once

#include "platform/ioc/Signal.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Image.h"

namespace vexa::game
{

// An image that reports taps, while it is a raycast target.
class ClickableImage : public vexa::platform::Image, public vexa::platform::IPointerClickHandler
{
public:
    ClickableImage() = default;
    // A copy has a signal of its own, with no listeners.
    ClickableImage(const ClickableImage& other);

    vexa::platform::Signal<> OnClick;

    void OnPointerClick(vexa::platform::PointerEventData& eventData) override;
};

}  // namespace vexa::game
