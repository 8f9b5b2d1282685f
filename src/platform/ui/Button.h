#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace vexa::platform
{

// A selectable that raises OnClick when a press is released over it while it is interactable.
class Button : public Selectable, public IPointerClickHandler
{
public:
    UiEvent<> OnClick;

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    // Raises OnClick when active and interactable.
    void Press();
};

}  // namespace vexa::platform
