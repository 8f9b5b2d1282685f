/*
 * Tints the token's icon, and does nothing when the icon's handle is empty.
 */
#include "race/view/LapToken.h"

namespace vexa::game::race::view
{

void LapToken::SetColor(const vexa::platform::Color& color)
{
    if (auto* icon = _icon.Get()) icon->SetColor(color);
}

}  // namespace vexa::game::race::view
