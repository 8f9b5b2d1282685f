// The league road: its scroll, width and fills, and an entry's cards and icon.

#include "home/progression/LeagueTestContext.h"

#include "app/modals/PopupManager.h"
#include "framework/Scenes.h"
#include "home/progression/LeagueProgressionPopup.h"
#include "home/progression/LeagueRules.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Transform.h"

#include <gtest/gtest.h>

namespace vexa::game::home::testing
{
namespace
{
using progression::LeagueProgressionPopup;
using progression::LeagueRules;

const std::vector<std::int32_t> Thresholds{0, 400, 800, 1200, 1600, 2000};

// The expected x values are whole steps of 660. League 3 is measured against table[3], 1200: at
// 1100 trophies the road stops after two steps, at 1200 it goes the third.
TEST(LeagueRoadRulesTest, TheRoadScrollsToThePlayersLeagueOrTheOneBeforeBelowItsThreshold)
{
    // League 1 keeps one full step even with 0 trophies, although table[1] is 400. The last two
    // rows ask for a league the table has no entry for: league 1 with a single threshold still
    // gives one step, and league 9 gives eight, 8 * 660 = 5280.
    for (const auto& [league, trophies, table, x] :
         std::vector<std::tuple<int, int, std::vector<std::int32_t>, float>>{{0, 0, Thresholds, 0.0f},
                                                                             {1, 0, Thresholds, -660.0f},
                                                                             {1, 900, Thresholds, -660.0f},
                                                                             {3, 1100, Thresholds, -1320.0f},
                                                                             {3, 1200, Thresholds, -1980.0f},
                                                                             {1, 0, {0}, -660.0f},
                                                                             {9, 0, Thresholds, -5280.0f}})
    {
        SCOPED_TRACE(std::to_string(league) + " at " + std::to_string(trophies));
        EXPECT_FLOAT_EQ(LeagueRules::RoadScrollX(league, trophies, table), x);
    }
    // One entry needs 718 and each further one adds 660, so six give 718 + 5 * 660 = 4018. A count
    // of 0 gets the width of one entry.
    for (const auto& [count, width] :
         std::vector<std::tuple<int, float>>{{0, 718.0f}, {1, 718.0f}, {2, 1378.0f}, {6, 4018.0f}})
    {
        SCOPED_TRACE(count);
        EXPECT_FLOAT_EQ(LeagueRules::RoadContentWidth(count), width);
    }
}

TEST(LeagueRoadRulesTest, AnEntryFillsByTheWayToItsLeague)
{
    struct Case
    {
        std::string name;
        int league;
        int player;
        int trophies;
        std::vector<std::int32_t> table;
        LeagueRules::RoadFill fill;
    };
    // A fill covers the stretch from the threshold before to the league's own: league 5 goes from
    // 1200 to 1600, so 1400 trophies fill (1400 - 1200) / 400 = 0.5 and 1000 fill nothing. Own
    // league 4 at 1000 stays full and shows the loss apart, (1200 - 1000) / (1200 - 800) = 0.5.
    // League 1 has threshold 0 and is measured up to 400 instead. Equal thresholds leave a span of
    // 0, which must give 0 and not a division by it.
    const std::vector<Case> cases{
        {"own league below its threshold", 4, 4, 1000, Thresholds, {1.0f, true, 0.5f}},
        {"own league above", 4, 4, 1300, Thresholds, {1.0f, false, 0.0f}},
        {"next league", 5, 4, 1000, Thresholds, {0.0f, false, 0.0f}},
        {"next league on the way", 5, 4, 1400, Thresholds, {0.5f, false, 0.0f}},
        {"passed", 2, 4, 1000, Thresholds, {1.0f, false, 0.0f}},
        {"far ahead", 7, 4, 1000, Thresholds, {0.0f, false, 0.0f}},
        {"league 1 reads its next threshold", 1, 0, 200, Thresholds, {0.5f, false, 0.0f}},
        {"no length", 2, 1, 50, {0, 0, 0}, {0.0f, false, 0.0f}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const LeagueRules::RoadFill fill =
            LeagueRules::RoadFillOf(c.league, c.player, c.trophies, static_cast<float>(c.trophies), c.table);
        EXPECT_FLOAT_EQ(fill.Progress, c.fill.Progress);
        EXPECT_EQ(fill.Regression, c.fill.Regression);
        EXPECT_FLOAT_EQ(fill.RegressionScale, c.fill.RegressionScale);
    }
}

class LeagueRoadTest : public LeagueFixture
{
protected:
    void SetUp() override
    {
        LeagueConfig();
        // Six cards of league 2 are two more than an entry shows, and the component of league 4
        // must leave that league's entry without an icon.
        for (std::uint32_t id = 30; id < 36; ++id) LeagueCard(id, "power_up", 2, "missile");
        LeagueCard(40, "component", 4, "engine");
        ASSERT_NO_FATAL_FAILURE(Start());
    }
    LeagueProgressionPopup* Open()
    {
        Root().Get<IPopupManager>()->Show(Scenes::LeagueProgressionPopup, home->ContextViewObject(), nullptr,
                                          {}, nullptr);
        engine.StepFrames(3);
        return Find<LeagueProgressionPopup>();
    }
};

TEST_F(LeagueRoadTest, TheRoadLaysOutEveryLeagueAndScrollsToThePlayers)
{
    Player(4, 5, 1000);
    // Three tracks against six thresholds, set before Open so that the popup is built with the
    // short table.
    general->reward_level_to_max_racetrack = {1, 1, 2};
    LeagueProgressionPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    const auto& entries = popup->Entries();
    ASSERT_EQ(entries.size(), 5u) << "a shorter track table is not read past its end";
    EXPECT_FLOAT_EQ(entries[2]->RectTransform()->AnchoredPosition().x, 58.0f + 1320.0f);
    EXPECT_FLOAT_EQ(popup->Parts().ScrollRect->Content()->AnchoredPosition().x, -1980.0f);
    EXPECT_EQ(entries[0]->Parts().TxtTrophies->GetText(), "0");
    EXPECT_EQ(entries[3]->Parts().TxtTrophies->GetText(), "1200");
    EXPECT_EQ(entries[1]->ShownIcons().size(), 4u) << "as many cards as slots";
    EXPECT_TRUE(entries[2]->ShownIcons().empty());
    EXPECT_TRUE(entries[3]->ShownIcons().empty()) << "the track table ends before league 4";
    const auto& own = entries[3]->Parts();
    // 1000 trophies lie halfway between 800 and 1200, so league 4 shows half of its stretch as
    // lost.
    EXPECT_TRUE(own.ImgRegressionFill->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(own.ImgRegressionFill->GetTransform().LocalScale().x, 0.5f);
    EXPECT_FALSE(entries[3]->Parts().ImgLeague->GetGameObject().ActiveSelf()) << "no track icon";
    EXPECT_FLOAT_EQ(entries[3]
                        ->Parts()
                        .TxtLeague->GetGameObject()
                        .GetComponent<vexa::platform::RectTransform>()
                        ->AnchoredPosition()
                        .x,
                    -14.0f);
    EXPECT_FALSE(
        popup->Parts().StartLeagueProgressionItem->Parts().ImgProgressFill->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace vexa::game::home::testing
