#include "platform/ui/Button.h"

#include "platform/ui/PointerEventData.h"

namespace vexa::platform
{

void Button::OnPointerClick(PointerEventData& eventData)
{
    if (eventData.Button != PointerButton::Left) return;
    Press();
}

void Button::Press()
{
    if (!IsInteractable()) return;
    OnClick.Invoke();
}

}  // namespace vexa::platform
