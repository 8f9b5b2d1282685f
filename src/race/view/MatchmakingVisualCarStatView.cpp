/*
 * Compares the two cars stat by stat and paints the result on an upper and a lower bar for each
 * stat.
 */
#include "race/view/MatchmakingVisualCarStatView.h"

namespace vexa::game::race::view
{

MatchmakingVisualCarStatView::StatBar MatchmakingVisualCarStatView::Compare(float player, float opponent)
{
    if (player > opponent) return {Leads, Trails, player, opponent};
    return {Trails, Leads, opponent, player};
}

void MatchmakingVisualCarStatView::SetData(const PropertiesEntity& player, const PropertiesEntity& opponent)
{
    // The parts must be present; the mediator checks HasParts before it calls.
    const MatchmakingVisualCarStatViewParts& parts = Parts();
    struct Row
    {
        float Player;
        float Opponent;
        vexa::platform::Image& UpperColor;
        vexa::platform::Image& UpperFill;
        vexa::platform::Image& LowerColor;
        vexa::platform::Image& LowerFill;
    };
    const Row rows[] = {
        {player.performance, opponent.performance, *parts.UpperCarColorPerformance,
         *parts.UpperCarFillPerformance, *parts.LowerCarColorPerformance, *parts.LowerCarFillPerformance},
        {player.health, opponent.health, *parts.UpperCarColorHealth, *parts.UpperCarFillHealth,
         *parts.LowerCarColorHealth, *parts.LowerCarFillHealth},
        {player.energy, opponent.energy, *parts.UpperCarColorEnergy, *parts.UpperCarFillEnergy,
         *parts.LowerCarColorEnergy, *parts.LowerCarFillEnergy},
    };
    for (const Row& row : rows)
    {
        const StatBar bar = Compare(row.Player, row.Opponent);
        row.UpperColor.SetColor(bar.UpperColor);
        row.LowerColor.SetColor(bar.LowerColor);
        // Both cars get the same amounts, so the colours alone tell which one leads. The stats are
        // used as fill amounts without scaling.
        row.UpperColor.SetFillAmount(bar.ColorAmount);
        row.LowerColor.SetFillAmount(bar.ColorAmount);
        row.UpperFill.SetFillAmount(bar.FillAmount);
        row.LowerFill.SetFillAmount(bar.FillAmount);
    }
}

}  // namespace vexa::game::race::view
