#pragma once

#include "data/rows/ServerConfigRows.h"
#include "data/rows/ShopRows.h"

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
};

}  // namespace vexa::game::home::shop
