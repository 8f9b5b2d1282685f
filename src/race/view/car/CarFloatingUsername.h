#pragma once

#include "framework/views/GameView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "platform/ui/Text.h"
#include "race/logic/Participant.h"

#include <cstdint>
#include <string_view>

namespace vexa::game::race::view
{

// What the floating name's builder hands over.
struct CarFloatingUsernameParts
{
    ViewPart<vexa::platform::Text> TxtUsername;
};

// The racer's name floating over the car during the countdown.
class CarFloatingUsername : public ViewWithParts<GameView, CarFloatingUsernameParts>
{
public:
    CarFloatingUsername(CarFloatingUsernameParts parts, logic::Participant participant);
    CarFloatingUsername(const CarFloatingUsername& other);

    logic::Participant Participant() const { return _participant; }
    // On a track driven the other way (`direction` below 0) the name is turned half round and anchored at
    // its right edge, so that it reads the right way from the camera.
    void SetUsername(std::string_view userName, std::int32_t direction);

private:
    logic::Participant _participant = logic::Participant::None;
};

}  // namespace vexa::game::race::view
