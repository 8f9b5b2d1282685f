#pragma once

// The league screens in the progression fixture: the league table of the game data, the player's league,
// level and trophies, and cards unlocked by a league.

#include "home/progression/ProgressionTestContext.h"

#include "data/rows/RaceRows.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vexa::game::home::testing
{

class LeagueFixture : public ProgressionFixture
{
protected:
    // Six thresholds, the highest league 4, the season from 5,000; tracks, health and recharge rates by
    // league.
    void LeagueConfig();
    void Player(std::int32_t league, std::uint16_t level, std::int32_t trophies);
    std::shared_ptr<CollectionCardEntity> LeagueCard(std::uint32_t id, std::string type, std::int32_t league,
                                                     std::string name);
    void ShowOverlay(std::int32_t sceneId);

    std::shared_ptr<GeneralConfigEntity> general;
    std::shared_ptr<SeasonConfigEntity> season;
    std::shared_ptr<RaceConfigEntity> race;
    std::shared_ptr<ProgressionEntity> progression;
    std::shared_ptr<TrophiesEntity> trophies;
};

}  // namespace vexa::game::home::testing
