#include "race/view/PowerUpSlotButton.h"

#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerEventData.h"

namespace vexa::game::race::view
{

void PowerUpSlotButton::OnPointerClick(vexa::platform::PointerEventData& eventData)
{
    _clickedArea = logic::Area::Top;
    // The centre is mapped to the screen the way a tap on the button's centre is, so that such a tap
    // counts as the upper half whatever the rounding.
    if (const auto* rect = GetGameObject().GetComponent<vexa::platform::RectTransform>())
    {
        const float centre =
            vexa::platform::Canvas::LocalPointToScreenPoint(*rect, rect->GetRect().Center()).y;
        if (eventData.Position.y < centre) _clickedArea = logic::Area::Bottom;
    }
    Button::OnPointerClick(eventData);
}

}  // namespace vexa::game::race::view
