#include "home/progression/LeagueRules.h"

#include <algorithm>
#include <cmath>

namespace vexa::game::home::progression
{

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
    return At(tracks, league) != At(tracks, league - 1);
}

LeagueRules::TileLayout LeagueRules::LayTiles(int count, float viewWidth, float tileWidth)
{
    if (count <= 0) return {};
    TileLayout layout;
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
    if (level >= 1 && Has(health.size(), level))
        return {health[static_cast<std::size_t>(level - 1)], health[static_cast<std::size_t>(level)], true};
    const std::int32_t nearest = At(health, level);
    return {nearest, nearest, false};
}

float LeagueRules::SummaryScrollY(float totalHeight, int playerLeague, float rowHeight)
{
    const float row = std::trunc(std::fabs(rowHeight));
    return totalHeight - static_cast<float>(playerLeague - 1) * row;
}

}  // namespace vexa::game::home::progression
