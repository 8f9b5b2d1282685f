/*
 * Holds the arithmetic behind the league screens as functions that work from their arguments
 * alone. In the threshold lists a league's own threshold is at index league - 1 and the next
 * league's at index league. Most lookups go through At, which clamps, so leagues beyond either end
 * read the nearest entry.
 */
#include "home/progression/LeagueRules.h"

#include <algorithm>
#include <cmath>

namespace vexa::game::home::progression
{

// With {10, 20}, index 5 gives 20 and index -1 gives 10; an empty list gives 0.
std::int32_t LeagueRules::At(const std::vector<std::int32_t>& values, int index)
{
    if (values.empty()) return 0;
    const int last = static_cast<int>(values.size()) - 1;
    return values[static_cast<std::size_t>(std::clamp(index, 0, last))];
}

double LeagueRules::EnergyPerSecond(const RaceConfigEntity* config, int index)
{
    if (config == nullptr || !Has(config->energy_per_second_for_rewardlevels.size(), index)) return 0.0;
    const float product = config->energy_per_second_for_rewardlevels[static_cast<std::size_t>(index)] *
                          static_cast<float>(config->simulation_factor);
    // The default rounding mode sends halves to the even neighbour.
    return std::nearbyint(static_cast<double>(product) * 100.0) / 100.0;
}

bool LeagueRules::IsNewTrack(const std::vector<std::int32_t>& tracks, int league)
{
    if (league <= 0) return false;
    if (league == 1) return true;
    // With tracks {1, 1, 2, 2} league 2 is new and league 3 is not. A league past the end compares
    // the last entry with itself and is not new.
    return At(tracks, league) != At(tracks, league - 1);
}

LeagueRules::TileLayout LeagueRules::LayTiles(int count, float viewWidth, float tileWidth)
{
    if (count <= 0) return {};
    TileLayout layout;
    // Up to three tiles share the view: two in a width of 300 are centred at 75 and 225. More keep
    // their own width plus a gap of 12, so five tiles of 100 make a content width of 560.
    if (count <= 3)
    {
        layout.Step = viewWidth / static_cast<float>(count);
        layout.FirstX = layout.Step / 2.0f;
    }
    else
    {
        layout.Step = tileWidth + 12.0f;
        layout.FirstX = tileWidth / 2.0f;
    }
    layout.ContentWidth = layout.FirstX + static_cast<float>(count) * layout.Step - tileWidth / 2.0f;
    layout.Scrolls = count > 3;
    return layout;
}

LeagueRules::HealthCount LeagueRules::Health(const std::vector<std::int32_t>& health, int level)
{
    if (health.empty()) return {};
    // With {100, 120, 150}, level 2 gives 120 and 150 as a change. Level 0 or 5 has no such pair
    // and repeats the nearest value.
    if (level >= 1 && Has(health.size(), level))
        return {health[static_cast<std::size_t>(level - 1)], health[static_cast<std::size_t>(level)], true};
    const std::int32_t nearest = At(health, level);
    return {nearest, nearest, false};
}

// Puts the league's own threshold at 0.25 and the next at 0.75, the centres of the two steps. With
// 300 and 400, a count of 390 gives 0.7. At the highest league the season threshold stands in for
// the next one.
float LeagueRules::ProgressScale(int league, int trophies, const std::vector<std::int32_t>& a, int maxLeague,
                                 int seasonThreshold)
{
    const int n = static_cast<int>(a.size());
    const float lower = league >= 2 ? static_cast<float>(At(a, league - 2)) : 0.0f;
    const float own = static_cast<float>(At(a, std::max(league - 1, 0)));
    const float next = static_cast<float>(league == maxLeague ? seasonThreshold : At(a, league));
    const int k = std::min(league + 1, n - 1);
    const float after = static_cast<float>(k == maxLeague ? seasonThreshold : At(a, k));
    const float value = static_cast<float>(trophies);
    const auto share = [value](float from, float to) {
        // Equal thresholds would divide by zero.
        return to == from ? 0.0f : (value - from) / (to - from);
    };
    if (value > after) return 0.75f;
    if (value <= own) return share(lower, own) * 0.5f - 0.25f;
    if (value <= next) return share(own, next) * 0.5f + 0.25f;
    return share(next, after) * 0.5f + 0.75f;
}

bool LeagueRules::IsBelowOwnThreshold(int league, int trophies, const std::vector<std::int32_t>& thresholds)
{
    const std::int32_t threshold = league >= 1 ? At(thresholds, league - 1) : 0;
    return trophies < threshold;
}

// A rise from 3 to 4 needs step 5 and a fall from 4 to 3 needs step 3. A fall from 1 to 0 has no
// third step.
std::optional<int> LeagueRules::ThirdStep(int oldLeague, int league)
{
    int third = 0;
    if (oldLeague < league)
        third = oldLeague + 2;
    else if (oldLeague > league)
        third = oldLeague - 1;
    if (third < 1) return std::nullopt;
    return third;
}

float LeagueRules::CountSeconds(int from, int to)
{
    // Subtracted as doubles, so distant counts cannot overflow an int.
    const float seconds =
        static_cast<float>(std::abs(static_cast<double>(to) - from)) * CountSecondsPerTrophy;
    return std::min(seconds, MaxCountSeconds);
}

LeagueRules::StepValue LeagueRules::Step(int league, const std::vector<std::int32_t>& thresholds,
                                         int maxLeague, int seasonThreshold)
{
    if (league > maxLeague) return {seasonThreshold, true};
    return {At(thresholds, std::max(league - 1, 0)), false};
}

float LeagueRules::RoadContentWidth(int thresholds)
{
    return RoadFrontPadding + RoadItemWidth + RoadItemWidth * static_cast<float>(std::max(thresholds - 1, 0));
}

float LeagueRules::RoadScrollX(int playerLeague, int trophies, const std::vector<std::int32_t>& thresholds)
{
    // A player in league 3 below thresholds[3] is scrolled two item widths, and three once it is
    // reached.
    const int back = playerLeague >= 2 && trophies < At(thresholds, playerLeague) ? 1 : 0;
    return std::min(static_cast<float>(playerLeague - back) * -RoadItemWidth, 0.0f);
}

LeagueRules::RoadFill LeagueRules::RoadFillOf(int league, int playerLeague, int trophies, float value,
                                              const std::vector<std::int32_t>& a)
{
    const float lo = static_cast<float>(At(a, std::max(league - 2, 0)));
    float hi = static_cast<float>(At(a, league - 1));
    // League 1 reads the same entry for both ends, so its segment runs to the next threshold
    // instead.
    if (hi <= lo) hi = static_cast<float>(At(a, league));
    // A segment of no length fills nothing.
    const auto share = [lo, hi](float v) {
        return hi == lo ? 0.0f : std::clamp((v - lo) / (hi - lo), 0.0f, 1.0f);
    };
    RoadFill fill;
    if (league == playerLeague + 1 || league == playerLeague + 2)
        fill.Progress = share(value);
    else if (league == 1 || league != playerLeague)
        fill.Progress = playerLeague < league ? 0.0f : 1.0f;
    else if (static_cast<float>(trophies) >= hi)
        fill.Progress = share(value);
    else
    {
        // The player has dropped below the end of their own league's segment: it stays full and
        // the lost share is laid over it. From 300 to 400, a value of 370 gives 0.3.
        fill.Progress = 1.0f;
        fill.Regression = true;
        fill.RegressionScale = hi == lo ? 0.0f : std::clamp((hi - value) / (hi - lo), 0.0f, 1.0f);
    }
    return fill;
}

// Level 1 gives 100 and level 10 gives 10; levels outside that range are clamped.
int LeagueRules::SeasonPosition(int toolboxLevel) { return 110 - 10 * std::clamp(toolboxLevel, 1, 10); }

float LeagueRules::SummaryScrollY(float totalHeight, int playerLeague, float rowHeight)
{
    // The sign and fraction of the row height are dropped: a total of 1000, a row of -120.7 and
    // league 3 give 760.
    const float row = std::trunc(std::fabs(rowHeight));
    return totalHeight - static_cast<float>(playerLeague - 1) * row;
}

}  // namespace vexa::game::home::progression
