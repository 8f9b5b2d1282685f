#pragma once

#include "data/rows/ServerConfigRows.h"
#include "data/rows/ShopRows.h"
#include "platform/ui/Text.h"

#include <string>

namespace vexa::game::home::shop
{

// The texts the booster dialogs share.
class BoosterTexts
{
public:
    // What the booster does; the victory booster's text carries its factor and the daily victories it
    // counts for.
    static std::string Info(const BoostEntity& boost, const GeneralConfigEntity* config);
    // Writes the booster's value, what it does and the duration label into a dialog's texts.
    static void Show(const BoostEntity& boost, const GeneralConfigEntity* config,
                     vexa::platform::Text& valueText, vexa::platform::Text& kindText,
                     vexa::platform::Text& infoText, vexa::platform::Text& durationLabel);
};

}  // namespace vexa::game::home::shop
