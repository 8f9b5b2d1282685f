#pragma once

#include "platform/ui/Button.h"
#include "race/logic/messages/RaceMessageEnums.h"

namespace vexa::game::race::view
{

// A power-up slot of the race HUD: a button that also tells which half of it the click landed on.
class PowerUpSlotButton : public vexa::platform::Button
{
public:
    void OnPointerClick(vexa::platform::PointerEventData& eventData) override;

    // Of the last click: Top for the upper half, the centre line included, Bottom for the lower half.
    logic::Area ClickedArea() const { return _clickedArea; }

private:
    logic::Area _clickedArea = logic::Area::Top;
};

}  // namespace vexa::game::race::view
