#pragma once

#include "data/rows/RaceRows.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace vexa::game::home::progression
{

// The arithmetic of the league screens, apart from their views. Every table the server sends is read
// range-checked: an index outside a table reads its nearest entry, an empty table reads 0.
class LeagueRules
{
public:
    // A counter runs at most this long, however far the count jumps.
    static constexpr float MaxCountSeconds = 10.0f;
    static constexpr float CountSecondsPerTrophy = 0.05f;
    // More leagues than this are not listed.
    static constexpr int MaxLeagueRows = 100;

    // Entry `index` of `values`, clamped into the table; 0 for an empty table.
    static std::int32_t At(const std::vector<std::int32_t>& values, int index);
    // Whether `index` names an entry of a table of `size` entries.
    static bool Has(std::size_t size, int index)
    {
        return index >= 0 && static_cast<std::size_t>(index) < size;
    }

    // The energy recharge rate of table entry `index` (single-precision product with the simulation factor,
    // then two decimals, halves to even); 0 without a configuration or outside its table.
    static double EnergyPerSecond(const RaceConfigEntity* config, int index);

    // League `league` opens a new track: league 1 always, a later league when its track differs from the
    // previous league's. No league (0 or below) has no previous track to compare and opens none.
    static bool IsNewTrack(const std::vector<std::int32_t>& tracks, int league);

    // Where `count` tiles of `tileWidth` go in a horizontal view `viewWidth` wide.
    struct TileLayout
    {
        float Step = 0.0f;
        float FirstX = 0.0f;
        float ContentWidth = 0.0f;
        bool Scrolls = false;
    };
    static TileLayout LayTiles(int count, float viewWidth, float tileWidth);

    // The car health of a player level and of the level before it; a level without both (0, or the last
    // of the table) shows the nearest value and does not count.
    struct HealthCount
    {
        std::int32_t From = 0;
        std::int32_t To = 0;
        bool Counts = false;
    };
    static HealthCount Health(const std::vector<std::int32_t>& health, int level);

    // The league bar's fill scale for league `league` at `trophies`: -0.25 at the previous league's
    // threshold, 0.25 at the own, 0.75 at the next, up to 1.25 below the one after (0.75 beyond it). A
    // segment of no length reads its lower end.
    static float ProgressScale(int league, int trophies, const std::vector<std::int32_t>& thresholds,
                               int maxLeague, int seasonThreshold);
    // Below the own league's threshold the fill turns red.
    static bool IsBelowOwnThreshold(int league, int trophies, const std::vector<std::int32_t>& thresholds);
    // The league of the step that slides in for a change from `oldLeague` to `league`: the one after the
    // next on a rise, the one before on a fall; none for no change or a league below 1.
    static std::optional<int> ThirdStep(int oldLeague, int league);
    // How long a counter runs from `from` to `to`.
    static float CountSeconds(int from, int to);
    // What a league step shows: a league above the highest is the season, at the season's threshold.
    struct StepValue
    {
        std::int32_t Trophies = 0;
        bool SeasonInfo = false;
    };
    static StepValue Step(int league, const std::vector<std::int32_t>& thresholds, int maxLeague,
                          int seasonThreshold);

    // The share of players a season toolbox level finished among, in percent: level 1 is the top 100 %,
    // 10 the top 10 %; a level outside 1 to 10 reads the nearest.
    static int SeasonPosition(int toolboxLevel);

    // The league road: entries 58 + 660 apart from the training entry, scrolled so that the player's league
    // (or, below its threshold, the one before) comes first.
    static constexpr float RoadFrontPadding = 58.0f;
    static constexpr float RoadItemWidth = 660.0f;
    static float RoadContentWidth(int thresholds);
    static float RoadScrollX(int playerLeague, int trophies, const std::vector<std::int32_t>& thresholds);
    // The fills of league `league`'s road entry at count `value`.
    struct RoadFill
    {
        float Progress = 0.0f;
        bool Regression = false;
        float RegressionScale = 0.0f;
    };
    static RoadFill RoadFillOf(int league, int playerLeague, int trophies, float value,
                               const std::vector<std::int32_t>& thresholds);

    // The y of the league summary's content that brings league `playerLeague` into view: the rows' total
    // height less one row (the last row's height, whole) for every league above 1.
    static float SummaryScrollY(float totalHeight, int playerLeague, float rowHeight);
};

}  // namespace vexa::game::home::progression
