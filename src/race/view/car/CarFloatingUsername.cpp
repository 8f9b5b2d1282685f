#include "race/view/car/CarFloatingUsername.h"

#include "platform/core/RectTransform.h"
#include "platform/core/Transform.h"

#include <string>

namespace vexa::game::race::view
{

// Writes a racer's name into its text part, turning the text round for a track driven the other
// way. The participant fixed at construction lets the mediator pick the name message meant for
// this car.
CarFloatingUsername::CarFloatingUsername(CarFloatingUsernameParts parts, logic::Participant participant)
    : ViewWithParts(std::move(parts))
    , _participant(participant)
{
}

// The participant must be copied by hand here; left out, it would fall back to None.
CarFloatingUsername::CarFloatingUsername(const CarFloatingUsername& other)
    : ViewWithParts(other)
    , _participant(other._participant)
{
}

void CarFloatingUsername::SetUsername(std::string_view userName, std::int32_t direction)
{
    vexa::platform::Text& text = *Parts().TxtUsername;
    if (direction < 0)
    {
        if (auto* rect = text.GetRectTransform())
        {
            vexa::platform::Vector2 pivot = rect->Pivot();
            pivot.x = 1.0f;
            rect->SetPivot(pivot);
        }
        vexa::platform::Transform& transform = text.GetTransform();
        const vexa::platform::Vector3 angles = transform.LocalEulerAngles();
        // An absolute angle, not an added half turn, so naming the car twice leaves the text
        // turned the same way.
        transform.SetLocalEulerAngles({angles.x, angles.y, 180.0f});
    }
    text.SetText(std::string(userName));
}

}  // namespace vexa::game::race::view
