#pragma once

#include "app/modals/PopupMediator.h"
#include "home/team/logo/ColorChooserPopup.h"

namespace vexa::game::home::team
{

// Places the colour popup next to the swatch that opened it, preselects the swatch's colour and closes
// with the colour chosen.
class ColorChooserMediator : public modals::PopupMediator<ColorChooserPopup>
{
public:
    void OnRegister() override;
};

}  // namespace vexa::game::home::team
