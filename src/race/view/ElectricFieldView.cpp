/*
 * Starts the looping hum on the main audio at launch and fades it in over one second.
 */
#include "race/view/ElectricFieldView.h"

namespace vexa::game::race::view
{

void ElectricFieldView::DoCustomLaunch()
{
    const auto hum = PlayOn(MainAudio(), "sfx_powerups_electric_field_active", {.Loop = true});
    if (auto sound = Sound(); sound && hum) sound->FadeIn(hum, ActiveFadeInSeconds);
}

}  // namespace vexa::game::race::view
