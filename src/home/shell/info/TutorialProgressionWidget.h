#pragma once

#include "framework/views/LocalizedGameView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <cstdint>

namespace vexa::game::home::shell
{

struct TutorialProgressionWidgetParts
{
    ViewPart<vexa::platform::Text> TxtLabel;
    ViewPart<vexa::platform::Text> TxtRaces;
    ViewPart<vexa::platform::Image> ImgProgressFill;
};

// How many tutorial races the player has had of those still to go, on the Main screen until the first
// reward level.
class TutorialProgressionWidget : public ViewWithParts<LocalizedGameView, TutorialProgressionWidgetParts>
{
public:
    using ViewWithParts::ViewWithParts;

    void SetData(std::int32_t currentRaces, std::int32_t totalRaces);
    void UpdateLocalization() override;
    const std::string& Races() const { return Parts().TxtRaces->GetText(); }
    float Fill() const;
};

}  // namespace vexa::game::home::shell
