#pragma once

#include <cstdint>

namespace vexa::game
{
class GeneralConfigEntity;
class RaceConfigEntity;
class RaceEntity;
class TutorialEntity;
}  // namespace vexa::game

namespace vexa::game::race::view
{

// What kind of race the HUD shows, read from the account's tutorial row, the general configuration and the
// race row; a missing row reads as no tutorial, no tutorial races and an ordinary race.
class HudRaceRules
{
public:
    // The tutorial races whose `races` count is below this show the power-up hints.
    static constexpr std::int32_t NumOfSpecialTutorialRaces = 2;

    // races < tutorial_races - 1: the race tutorial leads the HUD.
    static bool IsTutorialRace(const TutorialEntity* tutorial, const GeneralConfigEntity* general);
    static bool ShowsPowerUpHints(const TutorialEntity* tutorial);
    // One tutorial race fewer than IsTutorialRace (races < tutorial_races - 2), and every destruction race.
    static bool HidesPitStop(const TutorialEntity* tutorial, const GeneralConfigEntity* general,
                             const RaceEntity* race);
    static bool IsDestruction(const RaceEntity* race);
    static bool IsTraining(const RaceEntity* race);
    // The laps the header counts, first match: destruction, the first tutorial race (when its lap count is
    // configured), training, any other race.
    static std::int32_t MaxLaps(const RaceEntity* race, const TutorialEntity* tutorial,
                                const RaceConfigEntity& config);
};

}  // namespace vexa::game::race::view
