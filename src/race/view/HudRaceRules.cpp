/*
 * Answers questions about the race from the rows passed in, keeping no state, so the same rows
 * give the same answer. The row pointers may be null, while the race configuration is a reference
 * and must exist.
 */
#include "race/view/HudRaceRules.h"

#include "data/rows/AccountRows.h"
#include "data/rows/RaceRows.h"
#include "data/rows/ServerConfigRows.h"

namespace vexa::game::race::view
{
namespace
{
std::int32_t TutorialRaces(const GeneralConfigEntity* general)
{
    return general != nullptr ? general->tutorial_races : 0;
}
}  // namespace

bool HudRaceRules::IsTutorialRace(const TutorialEntity* tutorial, const GeneralConfigEntity* general)
{
    // With tutorial_races at 3, this holds for races 0 and 1, while HidesPitStop holds through the
    // tutorial for race 0 only. Without a configuration the limit is -1, which no count from 0 up
    // is below.
    return tutorial != nullptr && tutorial->races < TutorialRaces(general) - 1;
}

bool HudRaceRules::ShowsPowerUpHints(const TutorialEntity* tutorial)
{
    return tutorial != nullptr && tutorial->races < NumOfSpecialTutorialRaces;
}

bool HudRaceRules::HidesPitStop(const TutorialEntity* tutorial, const GeneralConfigEntity* general,
                                const RaceEntity* race)
{
    if (tutorial != nullptr && tutorial->races < TutorialRaces(general) - 2) return true;
    return IsDestruction(race);
}

bool HudRaceRules::IsDestruction(const RaceEntity* race)
{
    return race != nullptr && race->mode == "destruction";
}

bool HudRaceRules::IsTraining(const RaceEntity* race)
{
    return race != nullptr && race->type == "pve_training";
}

std::int32_t HudRaceRules::MaxLaps(const RaceEntity* race, const TutorialEntity* tutorial,
                                   const RaceConfigEntity& config)
{
    // Comes first, so a destruction race keeps its own lap count even during the tutorial.
    if (IsDestruction(race)) return config.max_laps_in_destruction_mode;
    // Without a configured count the first tutorial race counts as any other.
    if (tutorial != nullptr && tutorial->races == 0 && !config.laps_per_tutorial_race.empty())
        return config.laps_per_tutorial_race.front();
    if (IsTraining(race)) return config.laps_per_training_race;
    return config.laps_per_race;
}

}  // namespace vexa::game::race::view
