#pragma once

#include "data/rows/CardRows.h"
#include "framework/views/GameView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "platform/ui/Image.h"

namespace vexa::game::home::garage
{

struct VisualCarStatViewParts
{
    ViewPart<vexa::platform::Image> Health;
    ViewPart<vexa::platform::Image> Performance;
    ViewPart<vexa::platform::Image> Energy;
};

// The active car's health, performance and energy as three fill bars; values outside 0 to 1 are handed to
// the bars as they are.
class VisualCarStatView : public ViewWithParts<GameView, VisualCarStatViewParts>
{
public:
    using ViewWithParts::ViewWithParts;

    // No performance row empties the bars.
    void SetData(const PropertiesEntity* entity);
};

}  // namespace vexa::game::home::garage
