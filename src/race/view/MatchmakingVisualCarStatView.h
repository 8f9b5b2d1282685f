#pragma once

#include "data/rows/CardRows.h"
#include "framework/views/GameView.h"
#include "framework/views/ViewPart.h"
#include "framework/views/ViewWithParts.h"
#include "platform/math/Color.h"
#include "platform/ui/Image.h"

namespace vexa::game::race::view
{

// What the car stat bars' builder hands over: per car (upper the player's, lower the opponent's) and per
// stat a colour image under a fill image.
struct MatchmakingVisualCarStatViewParts
{
    ViewPart<vexa::platform::Image> UpperCarColorHealth;
    ViewPart<vexa::platform::Image> UpperCarColorPerformance;
    ViewPart<vexa::platform::Image> UpperCarColorEnergy;
    ViewPart<vexa::platform::Image> UpperCarFillHealth;
    ViewPart<vexa::platform::Image> UpperCarFillPerformance;
    ViewPart<vexa::platform::Image> UpperCarFillEnergy;
    ViewPart<vexa::platform::Image> LowerCarColorHealth;
    ViewPart<vexa::platform::Image> LowerCarColorPerformance;
    ViewPart<vexa::platform::Image> LowerCarColorEnergy;
    ViewPart<vexa::platform::Image> LowerCarFillHealth;
    ViewPart<vexa::platform::Image> LowerCarFillPerformance;
    ViewPart<vexa::platform::Image> LowerCarFillEnergy;
};

// The versus screen's bars comparing both cars' health, performance and energy: in both rows the colour
// image shows the larger value and the fill image the smaller, so the difference shows green in the row of
// the car that leads in the stat and red in the other.
class MatchmakingVisualCarStatView : public ViewWithParts<GameView, MatchmakingVisualCarStatViewParts>
{
public:
    static constexpr vexa::platform::Color Leads{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr vexa::platform::Color Trails{1.0f, 0.0f, 0.0f, 1.0f};

    // One stat of both cars: the colours of the two colour images and the amounts of colour and fill.
    struct StatBar
    {
        vexa::platform::Color UpperColor;
        vexa::platform::Color LowerColor;
        float ColorAmount = 0.0f;
        float FillAmount = 0.0f;
    };
    // `player` against `opponent`; a tie leads in neither row, so no difference shows.
    static StatBar Compare(float player, float opponent);

    using ViewWithParts::ViewWithParts;

    void SetData(const PropertiesEntity& player, const PropertiesEntity& opponent);
};

}  // namespace vexa::game::race::view
