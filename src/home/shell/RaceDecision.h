#pragma once

#include "data/rows/AccountRows.h"
#include "data/rows/ServerConfigRows.h"
#include "data/rows/ToolboxQuestRows.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace vexa::game::home::shell
{

// The flags handed to the reward-limitation notice.
enum class RaceRewardLimitations : std::int32_t
{
    None = 0,
    ToolboxSlotsFull = 1,
    CreditsLimitReached = 2,
};

// What a press of the race button leads to.
struct RaceDecision
{
    enum class Road
    {
        RacesDeactivated,
        RewardLimitation,
        Matchmaking,
        TrainingRace,
    };
    Road Choice = Road::Matchmaking;
    std::int32_t Limitations = 0;

    // Races switched off come first, then the limitation notice (when the player wants it), then matchmaking
    // for a player with a league and a training race for one without. A missing row reads as its defaults.
    static RaceDecision Decide(const ZentravoxEntity* status, const ProgressionEntity* progression,
                               const GeneralConfigEntity* config,
                               const std::vector<std::shared_ptr<ToolboxSlotEntity>>& slots,
                               bool showRaceRewardLimitations);
};

}  // namespace vexa::game::home::shell
