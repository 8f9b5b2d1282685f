/*
 * Builds the data behind the league tests in two stores: config rows go to the game data, the
 * player's progress, trophies and cards to the account. LeagueConfig has to run first, as it
 * creates the rows that tests later change through the fixture's members. Player is called in the
 * test body, and screens are opened last, so that they are built from what was stored before.
 */
#include "home/progression/LeagueTestContext.h"

#include "data/rows/ServerConfigRows.h"

namespace vexa::game::home::testing
{

void LeagueFixture::LeagueConfig()
{
    general = std::make_shared<GeneralConfigEntity>();
    general->id = 1;
    general->trophy_reward_levels = {0, 400, 800, 1200, 1600, 2000};
    general->reward_level_to_max_racetrack = {1, 1, 2, 2, 3, 3};
    general->car_hp_for_player_level = {100, 110, 125, 140, 160, 185};
    gameData->AddOrUpdate(general);
    season = std::make_shared<SeasonConfigEntity>();
    season->id = 1;
    season->reward_level_max = 4;
    season->start_trophy_threshold = 5000;
    gameData->AddOrUpdate(season);
    race = std::make_shared<RaceConfigEntity>();
    race->id = 1;
    // Doubled by the factor of 2, these binary fractions give exact rates such as 0.25 and 1.25,
    // so the texts the tests compare don't hang on rounding.
    race->energy_per_second_for_rewardlevels = {0.125f, 0.25f, 0.375f, 0.5f, 0.625f, 0.75f};
    race->simulation_factor = 2;
    race->sections_per_segment = 1;
    gameData->AddOrUpdate(race);
}

void LeagueFixture::Player(std::int32_t league, std::uint16_t level, std::int32_t count)
{
    // New entities under the fixed id 1, so a second call within a test addresses the same rows.
    progression = std::make_shared<ProgressionEntity>();
    progression->id = 1;
    progression->reward_level = league;
    progression->player_level = level;
    account->AddOrUpdate(progression);
    trophies = std::make_shared<TrophiesEntity>();
    trophies->id = 1;
    trophies->trophies = count;
    account->AddOrUpdate(trophies);
}

std::shared_ptr<CollectionCardEntity> LeagueFixture::LeagueCard(std::uint32_t id, std::string type,
                                                                std::int32_t league, std::string name)
{
    auto card = std::make_shared<CollectionCardEntity>();
    card->id = id;
    card->type = type;
    card->v_card.Edit().reward_level = league;
    card->v_card.Edit().name = name;
    card->v_card.Edit().type = type;
    // The type picks the block that also gets the name; with a type outside these four the name
    // stands in v_card alone.
    if (type == "power_up") card->v_power_up.Edit().name = name;
    if (type == "car") card->v_car.Edit().name = name;
    if (type == "perk") card->v_perk.Edit().name = name;
    if (type == "component") card->v_component.Edit().name = name;
    account->AddOrUpdate(card);
    return card;
}

void LeagueFixture::ShowOverlay(std::int32_t sceneId)
{
    Root().Get<IOverlayManager>()->Show(sceneId, home->ContextViewObject(), true, {}, nullptr);
    // Lets the overlay come up, so callers can Find it at once; one queued behind an open overlay
    // still waits.
    engine.StepFrames(3);
}

}  // namespace vexa::game::home::testing
