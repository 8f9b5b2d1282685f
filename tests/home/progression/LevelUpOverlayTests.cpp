// The level-up overlays: the league overlay's track, rate and tiles, the player overlay's health count,
// and the one close of each with what it took given back.

#include "home/progression/LeagueTestContext.h"

#include "framework/Scenes.h"
#include "home/progression/LeagueRules.h"
#include "home/progression/PlayerLevelUpOverlay.h"
#include "home/progression/RewardLevelUpOverlay.h"
#include "platform/core/EngineTime.h"
#include "platform/core/RectTransform.h"

#include <gtest/gtest.h>

namespace vexa::game::home::testing
{
namespace
{
using progression::LeagueRules;

TEST(LevelUpRulesTest, ANewTrackIsLeagueOneOrAChangedTrackAndNoLeagueHasNone)
{
    // A track is new when tracks[league] differs from tracks[league - 1]: league 4 compares 3 with
    // 2, league 3 compares 2 with 2. League 1 counts as new although both its entries are 1.
    // League 0, a negative league and one past the table give false, as does an empty table.
    const std::vector<std::int32_t> tracks{1, 1, 2, 2, 3, 3};
    const std::vector<std::tuple<int, bool>> cases{{1, true},  {2, true},   {3, false}, {4, true},
                                                   {0, false}, {-1, false}, {9, false}};
    for (const auto& [league, isNew] : cases)
    {
        SCOPED_TRACE(league);
        EXPECT_EQ(LeagueRules::IsNewTrack(tracks, league), isNew);
    }
    EXPECT_FALSE(LeagueRules::IsNewTrack({}, 2));
}

TEST(LevelUpRulesTest, TilesShareTheViewUpToThreeAndRunInARowBeyond)
{
    struct Case
    {
        int count;
        float view;
        float tile;
        std::vector<float> xs;
        float width;
        bool scrolls;
    };
    // Two tiles split the view of 600 into cells of 300 and sit at their centres, 150 and 450.
    // Five run in a row: the first centre is half a tile, 100, the step is the tile plus 12, and
    // the width is 5 * 212 = 1060. No tiles must give width 0 without a division by the count. The
    // width of 650 exceeds the view and still doesn't scroll, so Scrolls can't be told from the
    // width alone.
    const std::vector<Case> cases{
        {2, 600, 200, {150, 450}, 650, false},
        {5, 600, 200, {100, 312, 524, 736, 948}, 1060, true},
        {0, 600, 200, {}, 0, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.count);
        const LeagueRules::TileLayout layout = LeagueRules::LayTiles(c.count, c.view, c.tile);
        std::vector<float> xs;
        for (int index = 0; index < c.count; ++index) xs.push_back(layout.FirstX + index * layout.Step);
        // Compared exactly, which works because these positions are whole numbers that a float
        // holds without error.
        EXPECT_EQ(xs, c.xs);
        EXPECT_FLOAT_EQ(layout.ContentWidth, c.width);
        EXPECT_EQ(layout.Scrolls, c.scrolls);
    }
}

TEST(LevelUpRulesTest, HealthCountsFromTheLevelBeforeAndNotPastTheTable)
{
    const std::vector<std::int32_t> hp{100, 110, 125, 140, 160, 185};
    // Level n counts from hp[n - 1] to hp[n]: level 5 goes from 160 to 185. Level 6 has no hp[6],
    // so both ends are the last value, and level 0 has no entry before it and stays at 100. In
    // both cases nothing counts.
    const std::vector<std::tuple<int, LeagueRules::HealthCount>> cases{
        {5, {160, 185, true}}, {1, {100, 110, true}}, {6, {185, 185, false}}, {0, {100, 100, false}}};
    for (const auto& [level, expected] : cases)
    {
        SCOPED_TRACE(level);
        const LeagueRules::HealthCount health = LeagueRules::Health(hp, level);
        EXPECT_EQ(health.From, expected.From);
        EXPECT_EQ(health.To, expected.To);
        EXPECT_EQ(health.Counts, expected.Counts);
    }
    EXPECT_FALSE(LeagueRules::Health({}, 3).Counts);
}

TEST(LevelUpRulesTest, TheRechargeRateIsTheSinglePrecisionProductRoundedHalvesToEven)
{
    RaceConfigEntity config;
    config.simulation_factor = 1;
    // 0.125 and 0.375 are exact in binary and so real ties at two decimals: 12.5 goes to the even
    // 12, 37.5 to 38. Rounding halves up would turn the first into 0.13. Indexes 4 and -1 lie
    // outside the four rates and give 0, as does a null config.
    config.energy_per_second_for_rewardlevels = {0.125f, 0.375f, 0.1f, 2.5f};
    const std::vector<std::tuple<int, double>> cases{{0, 0.12}, {1, 0.38}, {2, 0.1},
                                                     {3, 2.5},  {4, 0.0},  {-1, 0.0}};
    for (const auto& [index, rate] : cases)
    {
        SCOPED_TRACE(index);
        EXPECT_DOUBLE_EQ(LeagueRules::EnergyPerSecond(&config, index), rate);
    }
    EXPECT_EQ(LeagueRules::EnergyPerSecond(nullptr, 0), 0.0);
}

class LevelUpOverlayTest : public LeagueFixture
{
protected:
    void SetUp() override
    {
        LeagueConfig();
        // Two power-ups and a car in league 4 and a power-up in league 2: tiles have to be picked
        // by league and by type, which leaves two.
        LeagueCard(21, "power_up", 4, "mine");
        LeagueCard(22, "power_up", 4, "drone");
        LeagueCard(23, "car", 4, "buggy");
        LeagueCard(24, "power_up", 2, "missile");
        // A fatal failure inside Start returns from Start alone; the wrapper ends SetUp too, and
        // the test body is then skipped.
        ASSERT_NO_FATAL_FAILURE(Start());
    }
};

TEST_F(LevelUpOverlayTest, TheLeagueOverlayShowsItsTrackRateAndTilesThenClosesOnceOnOk)
{
    Player(4, 5, 1250);
    ShowOverlay(Scenes::RewardLevelUpOverlay);
    auto* overlay = Find<progression::RewardLevelUpOverlay>();
    ASSERT_NE(overlay, nullptr);
    const auto& parts = overlay->Parts();
    EXPECT_EQ(parts.TxtTitle->GetText(),
              Translator::Format(Translator::GetTranslation("label_next_league_title"),
                                 Translator::GetTranslation("label_league_4")));
    // tracks[4] is 3 and tracks[3] is 2, so the track is also marked as new.
    EXPECT_EQ(parts.TxtTrackName->GetText(), Translator::GetTranslation("label_track_3"));
    EXPECT_TRUE(parts.TxtNewTrack->GetGameObject().ActiveSelf());
    // This overlay reads the rate at the league's own number, 0.625 * 2 = 1.25, while the
    // summary's row for league 4 reads index 3 and shows 1/s.
    EXPECT_EQ(parts.TxtEnergyValue->GetText(), "1.25/s");
    ASSERT_EQ(overlay->Tiles().size(), 2u) << "power-ups of league 4 only";
    EXPECT_FLOAT_EQ(overlay->Tiles()[0]->RectTransform()->AnchoredPosition().x, 150.0f);
    EXPECT_FLOAT_EQ(overlay->Tiles()[1]->RectTransform()->AnchoredPosition().x, 450.0f);
    EXPECT_EQ(animations->AllBlocks, 1);
    EXPECT_TRUE(sound->MusicMuted());
    // OK comes up with the end of the animation, so time has to advance before it can be tapped.
    EXPECT_FALSE(parts.BtnOk->GetGameObject().ActiveSelf());

    Advance(2.0);
    EXPECT_TRUE(overlay->IsComplete());
    EXPECT_TRUE(overlay->Tiles()[1]->GetGameObject().ActiveSelf());
    ASSERT_TRUE(parts.BtnOk->GetGameObject().ActiveSelf());

    // A second overlay waits in the queue: the second tap must not close it.
    ShowOverlay(Scenes::PlayerLevelUpOverlay);
    Tap(*parts.BtnOk);
    Tap(*parts.BtnOk);
    engine.StepFrames(5);
    EXPECT_EQ(animations->AllBlocks, 1) << "the next overlay's own only";
    EXPECT_EQ(Find<progression::RewardLevelUpOverlay>(), nullptr);
    EXPECT_NE(Find<progression::PlayerLevelUpOverlay>(), nullptr);
}

TEST_F(LevelUpOverlayTest, ALeagueWithoutNewTrackOrPowerUpsStillShowsOk)
{
    // tracks[3] and tracks[2] are both 2 and no card belongs to league 3, so there is neither a
    // track nor a tile to present.
    Player(3, 5, 900);
    ShowOverlay(Scenes::RewardLevelUpOverlay);
    auto* overlay = Find<progression::RewardLevelUpOverlay>();
    ASSERT_NE(overlay, nullptr);
    EXPECT_FALSE(overlay->Parts().TxtNewTrack->GetGameObject().ActiveSelf());
    EXPECT_TRUE(overlay->Tiles().empty());
    EXPECT_FALSE(overlay->Parts().PowerUpsScrollRect->Horizontal());
    Advance(1.0);
    EXPECT_TRUE(overlay->Parts().BtnOk->GetGameObject().ActiveSelf());
}

TEST_F(LevelUpOverlayTest, ThePlayerOverlayCountsTheHealthUpAndGivesBackWhatItTookWhenRemoved)
{
    Player(4, 5, 1250);
    ShowOverlay(Scenes::PlayerLevelUpOverlay);
    auto* overlay = Find<progression::PlayerLevelUpOverlay>();
    ASSERT_NE(overlay, nullptr);
    const auto& parts = overlay->Parts();
    EXPECT_EQ(parts.TxtPlayerLevel->GetText(), "5");
    EXPECT_EQ(parts.StatValue->GetText(), "160");
    EXPECT_FALSE(parts.StatUpgradeValue->GetGameObject().ActiveSelf());
    EXPECT_EQ(animations->AllBlocks, 1);

    overlay->OnClicked();
    // The time scale is engine-wide, so the overlay has to set it back to 1 itself, or whatever
    // follows would run at double speed.
    EXPECT_FLOAT_EQ(vexa::platform::EngineTime::TimeScale(), 2.0f) << "a tap before the end hurries it";
    Advance(3.0);
    EXPECT_TRUE(overlay->IsComplete());
    EXPECT_FLOAT_EQ(vexa::platform::EngineTime::TimeScale(), 1.0f);
    EXPECT_EQ(parts.StatValue->GetText(), "185");
    EXPECT_EQ(parts.StatUpgradeValue->GetText(), "+25");
    EXPECT_TRUE(parts.BtnOk->GetGameObject().ActiveSelf());

    // Hurried again, then taken away by a context switch before OK.
    overlay->OnClicked();
    // Takes the overlay away without OK, so the block, the music and the time scale have to be
    // given back on removal and not by the button alone.
    Root().Get<IOverlayManager>()->CloseAll();
    engine.StepFrames(5);
    EXPECT_EQ(Find<progression::PlayerLevelUpOverlay>(), nullptr);
    EXPECT_EQ(animations->AllBlocks, 0);
    EXPECT_FALSE(sound->MusicMuted());
    EXPECT_FLOAT_EQ(vexa::platform::EngineTime::TimeScale(), 1.0f);
}

TEST_F(LevelUpOverlayTest, AtTheLastLevelTheHealthShowsWithoutACount)
{
    Player(4, 6, 1250);
    ShowOverlay(Scenes::PlayerLevelUpOverlay);
    auto* overlay = Find<progression::PlayerLevelUpOverlay>();
    ASSERT_NE(overlay, nullptr);
    // hp has no entry after level 6, so From and To are both 185; the overlay must still reach its
    // end without a count.
    Advance(2.0);
    EXPECT_EQ(overlay->Parts().StatValue->GetText(), "185");
    EXPECT_FALSE(overlay->Parts().StatUpgradeValue->GetGameObject().ActiveSelf());
    EXPECT_TRUE(overlay->IsComplete());
}

TEST_F(LevelUpOverlayTest, EachOverlayClosesOnlyItselfOnOkAndGivesBackTheMusicAndItsBlock)
{
    Player(4, 5, 1250);
    struct Case
    {
        std::int32_t scene;
        std::int32_t queued;
    };
    // Both orders are run, so each overlay is once the one closed and once the one waiting.
    for (const Case& c : {Case{Scenes::RewardLevelUpOverlay, Scenes::PlayerLevelUpOverlay},
                          Case{Scenes::PlayerLevelUpOverlay, Scenes::RewardLevelUpOverlay}})
    {
        SCOPED_TRACE(c.scene);
        ShowOverlay(c.scene);
        Advance(3.0);
        const auto ok = [this, &c]() -> vexa::platform::Button* {
            if (c.scene == Scenes::RewardLevelUpOverlay)
                return Find<progression::RewardLevelUpOverlay>()->Parts().BtnOk.Get();
            return Find<progression::PlayerLevelUpOverlay>()->Parts().BtnOk.Get();
        };
        // Taken before the other overlay is queued and kept for both taps, so the second tap hits
        // the button of the overlay that is closing and not the next one's.
        vexa::platform::Button* button = ok();
        ASSERT_NE(button, nullptr);
        ShowOverlay(c.queued);
        Tap(*button);
        Tap(*button);
        engine.StepFrames(5);
        const bool leagueShown = Find<progression::RewardLevelUpOverlay>() != nullptr;
        const bool playerShown = Find<progression::PlayerLevelUpOverlay>() != nullptr;
        EXPECT_EQ(leagueShown, c.queued == Scenes::RewardLevelUpOverlay) << "the queued one is up";
        EXPECT_EQ(playerShown, c.queued == Scenes::PlayerLevelUpOverlay);
        EXPECT_EQ(animations->AllBlocks, 1) << "the queued overlay's own only";
        // Removes the overlay that moved up, so the next pass starts with none shown and a block
        // count of 0.
        Root().Get<IOverlayManager>()->CloseAll();
        engine.StepFrames(5);
        EXPECT_EQ(animations->AllBlocks, 0);
        EXPECT_FALSE(sound->MusicMuted());
    }
}

}  // namespace
}  // namespace vexa::game::home::testing
