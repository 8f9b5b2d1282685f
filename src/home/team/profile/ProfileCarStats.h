#pragma once

#include "framework/views/UiBehaviour.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "platform/ui/Text.h"

#include <string>

namespace vexa::game
{
class VehicleEntity;
}

namespace vexa::game::home::team
{

struct ProfileCarStatsParts
{
    ViewPart<vexa::platform::Text> TxtCarStatsLabel;
    // Acceleration, braking, top speed and health, in that order.
    ViewPart<vexa::platform::Text> TxtStatLabel0;
    ViewPart<vexa::platform::Text> TxtStatValue0;
    ViewPart<vexa::platform::Text> TxtStatLabel1;
    ViewPart<vexa::platform::Text> TxtStatValue1;
    ViewPart<vexa::platform::Text> TxtStatLabel2;
    ViewPart<vexa::platform::Text> TxtStatValue2;
    ViewPart<vexa::platform::Text> TxtStatLabel3;
    ViewPart<vexa::platform::Text> TxtStatValue3;
};

// Another player's active car's four statistics; a row the car sends no figures for stays empty.
class ProfileCarStats : public ViewWithParts<UiBehaviour, ProfileCarStatsParts>
{
public:
    static constexpr std::size_t Rows = 4;

    using ViewWithParts::ViewWithParts;

    // No car empties every row.
    void SetData(const VehicleEntity* car);

    // The value with its unit in the smaller size, the unit's own markup taken out.
    static std::string StatValueText(float value, const std::string& unit);
};

}  // namespace vexa::game::home::team
