/*
 * Applies a perk entry's icon and background to its images; the list sets the colour, the entry's
 * mediator the icon.
 */
#include "race/view/car/RacePerkItemView.h"

namespace vexa::game::race::view
{

// The mediator calls this only after finding a matching perk card, so without one the icon image
// stays untouched.
void RacePerkItemView::SetData(std::optional<vexa::platform::Sprite> icon)
{
    Parts().ImgPerkIcon->SetSprite(std::move(icon));
}

void RacePerkItemView::SetBackgroundColor(const vexa::platform::Color& color)
{
    Parts().ImgBackground->SetColor(color);
}

}  // namespace vexa::game::race::view
