// The main screen's league bar: the scale of its fill, its colour, the third step of a change of league,
// the one announcement of a rise, one change at a time, and the taps on its steps.

#include "home/progression/LeagueTestContext.h"

#include "data/MainSignals.h"
#include "framework/Scenes.h"
#include "home/progression/LeagueProgressionView.h"
#include "home/progression/LeagueRules.h"
#include "home/progression/LeagueSummaryOverlay.h"
#include "home/progression/RewardLevelUpOverlay.h"
#include "home/progression/ProgressionScenes.h"
#include "home/shell/HomeScenes.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"

#include <gtest/gtest.h>

namespace vexa::game::home::testing
{
namespace
{
using progression::LeagueProgressionView;
using progression::LeagueRules;

// Checks the league arithmetic on its own first, then the bar that uses it on a real main screen.
// In the bar tests Change() stores the new league and trophy rows and sends the trophy animation;
// the bar then counts, scales its fill, slides a third step in if the league changed, and drops
// the surplus step at the end. The clock moves only through Advance(), so each wait is chosen
// against the length of the count. Steps are read by league number, with a sliding third step
// last.
TEST(LeagueBarRulesTest, TheFillScaleRunsFromThePreviousThresholdToTheOneAfterTheNext)
{
    // League n starts at entry n - 1, so league 2 starts at 400. Each stretch between thresholds
    // covers half a unit of scale: previous to own starts at -0.25, own to next at 0.25, and next
    // to the one after at 0.75.
    const std::vector<std::int32_t> a{0, 400, 800, 1200};
    struct Case
    {
        std::string name;
        int league;
        int trophies;
        std::vector<std::int32_t> table;
        float scale;
    };
    // For league 2, 300 trophies are three quarters of the way from 0 to 400: -0.25 + 0.75 x 0.5 =
    // 0.125. With 900 they are a quarter of the way from 800 to 1200: 0.75 + 0.25 x 0.5 = 0.875.
    // Beyond 1200 the scale falls back to 0.75.
    const std::vector<Case> cases{
        {"own to next", 1, 200, a, 0.5f},
        {"below own", 2, 300, a, 0.125f},
        {"past next", 2, 900, a, 0.875f},
        {"past the one after", 2, 1300, a, 0.75f},
        {"zero segment", 1, 0, a, -0.25f},
        {"league past the table", 6, 1000, a, -0.25f},
        {"no table", 2, 100, {}, 0.75f},
        {"the highest league reads the season",
         3,
         1000,
         {0, 400, 800, 1200, 1600},
         0.25f + 200.0f / 4200.0f * 0.5f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The case is picked by its name, so renaming it changes the maximum. With 3 as the
        // highest league the next mark is the season's 5000, not the table's 1200: 200 of 4200
        // past 800.
        const int maxLeague = c.name == "the highest league reads the season" ? 3 : 10;
        EXPECT_FLOAT_EQ(LeagueRules::ProgressScale(c.league, c.trophies, c.table, maxLeague, 5000), c.scale);
    }
}

TEST(LeagueBarRulesTest, ColourStepsAndCountsFollowTheLeague)
{
    const std::vector<std::int32_t> a{0, 400, 800, 1200, 1600, 2000};
    // Reaching the threshold exactly does not count as below. League 0 is never below, and league
    // 9 lies past the table yet still gives an answer.
    for (const auto& [league, trophies, below] : std::vector<std::tuple<int, int, bool>>{
             {2, 300, true}, {2, 400, false}, {0, 0, false}, {9, 1900, true}})
    {
        SCOPED_TRACE(league);
        EXPECT_EQ(LeagueRules::IsBelowOwnThreshold(league, trophies, a), below);
    }
    // A rise needs the league after the next, as the bar already shows from and from + 1. That is
    // why 3 to 7 still gives 5. A fall needs the league it lands on, except for 0.
    for (const auto& [from, to, third] : std::vector<std::tuple<int, int, std::optional<int>>>{
             {3, 4, 5}, {4, 3, 3}, {1, 0, std::nullopt}, {2, 2, std::nullopt}, {3, 7, 5}})
    {
        SCOPED_TRACE(std::to_string(from) + " to " + std::to_string(to));
        EXPECT_EQ(LeagueRules::ThirdStep(from, to), third);
    }
    // The highest league here is 4. The step after it carries the season's count and the season
    // mark instead of a threshold.
    for (const auto& [league, trophies, season] :
         std::vector<std::tuple<int, int, bool>>{{0, 0, false}, {4, 1200, false}, {5, 5000, true}})
    {
        SCOPED_TRACE(league);
        const LeagueRules::StepValue step = LeagueRules::Step(league, a, 4, 5000);
        EXPECT_EQ(step.Trophies, trophies);
        EXPECT_EQ(step.SeasonInfo, season);
    }
    EXPECT_FLOAT_EQ(LeagueRules::CountSeconds(1150, 1250), 5.0f);
    EXPECT_FLOAT_EQ(LeagueRules::CountSeconds(100000, 0), LeagueRules::MaxCountSeconds) << "a jump runs 10 s";
}

class LeagueBarTest : public LeagueFixture
{
protected:
    // The scene builder runs when the scene loads, so it is registered before OpenMainScreen(),
    // and it adds the bar after the main screen itself. The player starts in league 3 with 1,150
    // trophies, 50 short of league 4.
    void SetUp() override
    {
        LeagueConfig();
        LeagueCard(21, "power_up", 4, "mine");
        Player(3, 4, 1150);
        ASSERT_NO_FATAL_FAILURE(Start());
        engine.Scenes().RegisterScene(Scenes::MainScreen, "MainScreen", [](vexa::platform::Scene& scene) {
            shell::HomeScenes::BuildMainScreen(scene);
            progression::ProgressionScenes::BuildLeagueBar(scene);
        });
        OpenMainScreen();
        bar = Find<LeagueProgressionView>();
        ASSERT_NE(bar, nullptr);
    }

    // Gives the order of the steps in the list, not on screen: a step sliding in from the left is
    // still last.
    std::vector<int> Leagues() const
    {
        std::vector<int> leagues;
        for (const auto* step : bar->Steps()) leagues.push_back(step->Item);
        return leagues;
    }
    std::string Count() const { return bar->Parts().TxtTrophiesValue->GetText(); }
    float Fill() const { return bar->Parts().RectProgressValue->GetTransform().LocalScale().x; }
    // The player's rows change and the trophy animation plays.
    void Change(std::int32_t league, std::int32_t count)
    {
        auto before = account->GetElement<TrophiesEntity>();
        progression = std::make_shared<ProgressionEntity>(*account->GetElement<ProgressionEntity>());
        progression->reward_level = league;
        account->AddOrUpdate(progression);
        trophies = std::make_shared<TrophiesEntity>(*before);
        trophies->trophies = count;
        account->AddOrUpdate(trophies);
        Root().Get<UiAnimationSignal>()->Dispatch(UiAnimationTypes::Trophies, trophies, before);
    }
    // Counts the reports sent since the test began, so an announcement made twice shows up.
    int LeagueEvents() const
    {
        int events = 0;
        for (const auto& event : analytics->Events()) events += event.Name == "league_changed" ? 1 : 0;
        return events;
    }

    // Owned by the scene; stale once the main screen is unloaded.
    LeagueProgressionView* bar = nullptr;
};

TEST_F(LeagueBarTest, RegistrationShowsTheLeagueAndTheNextWithoutAnimating)
{
    EXPECT_EQ(Leagues(), (std::vector<int>{3, 4}));
    EXPECT_EQ(Count(), "1,150");
    EXPECT_FALSE(bar->IsAnimating());
    EXPECT_FLOAT_EQ(Fill(), LeagueRules::ProgressScale(3, 1150, general->trophy_reward_levels, 4, 5000));
    EXPECT_EQ(bar->Steps()[1]->Parts().TxtTrophiesValue->GetText(), "1,200");
}

TEST_F(LeagueBarTest, ARiseSlidesTheNextLeagueInAndIsAnnouncedOnceAtItsThreshold)
{
    // The level-up overlay opens only while Home is the active scene; the analytics event does not
    // depend on that.
    engine.Scenes().SetActiveScene(*engine.Scenes().GetSceneByBuildIndex(Scenes::Home));
    Change(4, 1250);
    EXPECT_EQ(Leagues(), (std::vector<int>{3, 4, 5}));
    // Steps stand 400 apart, so the third place is at 800, just right of the two shown.
    EXPECT_FLOAT_EQ(bar->Steps()[2]->RectTransform()->AnchoredPosition().x, 800.0f);
    // The count from 1,150 to 1,250 takes 5 s. At an even pace it passes 1,200 after 2.5 s,
    // between this check and the next.
    Advance(1.0);
    EXPECT_EQ(LeagueEvents(), 0) << "not before 1,200";
    Advance(2.0);
    ASSERT_EQ(LeagueEvents(), 1);
    // Gives the overlay's scene frames to load.
    engine.StepFrames(3);
    EXPECT_EQ(All<progression::RewardLevelUpOverlay>().size(), 1u) << "at Home";
    EXPECT_EQ(analytics->Events().back().Parameters, (nlohmann::json{{"league", 4}}));
    EXPECT_LT(bar->Parts().RectItemContainer->AnchoredPosition().x, 0.0f) << "sliding left";
    Advance(3.0);
    EXPECT_EQ(LeagueEvents(), 1);
    EXPECT_EQ(Count(), "1,250");
    // At the end the old first step is removed and the container goes back to 0, so the remaining
    // two stand where the first two stood.
    EXPECT_EQ(Leagues(), (std::vector<int>{4, 5}));
    EXPECT_FLOAT_EQ(bar->Parts().RectItemContainer->AnchoredPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(Fill(), LeagueRules::ProgressScale(4, 1250, general->trophy_reward_levels, 4, 5000));
    // League 4 is the highest, so the step after it shows the season's count.
    EXPECT_EQ(bar->Steps()[1]->Parts().TxtTrophiesValue->GetText(), "5,000");
    EXPECT_EQ(bar->Steps()[1]->Parts().TxtLeagueLabel->GetText(),
              Translator::GetTranslation("label_season_info"));
}

TEST_F(LeagueBarTest, AFallSlidesThePreviousLeagueInFromTheLeftWithoutAnnouncement)
{
    // The rise has to finish first, so that the fall starts from steps 4 and 5.
    Change(4, 1250);
    Advance(6.0);
    Change(3, 1150);
    EXPECT_EQ(Leagues(), (std::vector<int>{4, 5, 3}));
    // One step width left of the first step, which makes the container slide the other way.
    EXPECT_FLOAT_EQ(bar->Steps()[2]->RectTransform()->AnchoredPosition().x, -400.0f);
    Advance(6.0);
    EXPECT_EQ(Leagues(), (std::vector<int>{3, 4}));
    EXPECT_EQ(LeagueEvents(), 1) << "only the rise";
}

TEST_F(LeagueBarTest, AFallToTrainingMakesNoThirdStepAndTheFirstStepReadsTraining)
{
    Change(1, 300);
    // Longer than the 10 s cap on a count, so it has ended whatever its size.
    Advance(12.0);
    ASSERT_EQ(Leagues(), (std::vector<int>{1, 2}));
    Change(0, 0);
    EXPECT_EQ(bar->Steps().size(), 2u) << "no league 0 slides in";
    Advance(12.0);
    ASSERT_EQ(Leagues(), (std::vector<int>{0, 1}));
    // The first step showed league 1 until now, so both its texts have to be written anew.
    const auto& training = bar->Steps()[0]->Parts();
    EXPECT_EQ(training.TxtLeagueLabel->GetText(), Translator::GetTranslation("label_training"))
        << "not the league it showed before";
    EXPECT_EQ(training.TxtTrophiesValue->GetText(), "0");
    EXPECT_EQ(bar->Steps()[1]->Parts().TxtLeagueLabel->GetText(),
              Translator::GetTranslation("label_league_1"));
}

TEST_F(LeagueBarTest, WithinALeagueTheArrowTurnsAndBlinksAndTheFillTurnsRedBelowTheThreshold)
{
    Change(3, 700);
    const auto& indicator = *bar->Parts().ImgProgressIndicator;
    // The arrow is turned about the vertical axis to point the other way on a fall.
    EXPECT_NEAR(indicator.GetTransform().LocalEulerAngles().y, 180.0f, 0.01f);
    EXPECT_EQ(indicator.GetColor().r, 1.0f);
    Advance(12.0);
    EXPECT_EQ(indicator.GetColor().a, 0.0f);
    EXPECT_EQ(bar->Parts().ImgProgressBarValue->GetColor(), LeagueProgressionView::BelowThreshold);
    // The bound is about 0.25, the mark of the league's own threshold; a count below it must end
    // left of that mark.
    EXPECT_LT(Fill(), -0.25f + 1e-3f + 0.5f);
    EXPECT_EQ(Leagues(), (std::vector<int>{3, 4}));
}

TEST_F(LeagueBarTest, AnAnimationWithoutBothCountsOrWithoutTheLeagueLeavesTheBarAsItIs)
{
    // Copies the row, so the player's stored count stays at 1,150.
    auto count = [this](std::int32_t value) {
        auto row = std::make_shared<TrophiesEntity>(*trophies);
        row->trophies = value;
        return row;
    };
    struct Case
    {
        std::string name;
        UiAnimationTypes type;
        EntityPtr actual;
        EntityPtr retained;
        bool dropLeague;
    };
    // The league row goes last: it stays away.
    const std::vector<Case> cases{
        {"no count before", UiAnimationTypes::Trophies, count(1250), nullptr, false},
        {"no count now", UiAnimationTypes::Trophies, nullptr, trophies, false},
        {"a progression pair", UiAnimationTypes::Progression, progression, progression, false},
        {"no league row", UiAnimationTypes::Trophies, count(1250), trophies, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The pair itself would start a count here; only the absent league row stops it.
        if (c.dropLeague) account->Remove(*progression);
        Root().Get<UiAnimationSignal>()->Dispatch(c.type, c.actual, c.retained);
        // Outlasts the 5 s that a count to 1,250 would take.
        Advance(6.0);
        EXPECT_EQ(Count(), "1,150");
        EXPECT_EQ(Leagues(), (std::vector<int>{3, 4}));
        EXPECT_FALSE(bar->IsAnimating());
    }
}

TEST_F(LeagueBarTest, ANewChangeSnapsTheRunningOneToItsEndFirst)
{
    Change(4, 1250);
    Advance(0.5);
    // After half a second the first count is still short of 1,200. Ending it early must still
    // announce the rise, and the second count then runs from 1,250 within league 4 with nothing
    // left to announce.
    Change(4, 1300);
    EXPECT_EQ(Leagues(), (std::vector<int>{4, 5})) << "the third step of the rise is gone";
    EXPECT_EQ(LeagueEvents(), 1) << "the rise is announced at its end";
    Advance(4.0);
    EXPECT_EQ(Count(), "1,300");
    EXPECT_EQ(LeagueEvents(), 1);
}

TEST_F(LeagueBarTest, ABarTakenAwayMidCountWritesNothingMore)
{
    Change(4, 1250);
    Advance(0.5);
    EXPECT_TRUE(All<progression::RewardLevelUpOverlay>().empty()) << "away from Home";
    engine.Scenes().UnloadSceneAsync(Scenes::MainScreen);
    engine.StepFrames(3);
    EXPECT_EQ(Find<LeagueProgressionView>(), nullptr);
    // Covers the moment at 1,200 and the end of the count, when a surviving animation would have
    // sent the event.
    Advance(6.0);
    EXPECT_EQ(LeagueEvents(), 0);
}

TEST_F(LeagueBarTest, AStepTapOpensTheSummaryOnceAndTheSeasonStepTheSeasonInformation)
{
    // The second tap comes before any frame has run, while the overlay is still on its way, and
    // must not open another one.
    Tap(*bar->Steps()[0]->Parts().BtnElement);
    Tap(*bar->Steps()[0]->Parts().BtnElement);
    engine.StepFrames(5);
    EXPECT_EQ(All<progression::LeagueSummaryOverlay>().size(), 1u);
    Tap(*Find<progression::LeagueSummaryOverlay>()->Parts().BtnOk);
    engine.StepFrames(5);

    // Only at the highest league is the second step the season step.
    Change(4, 1250);
    Advance(12.0);
    Tap(*bar->Steps()[1]->Parts().BtnElement);
    Tap(*bar->Steps()[1]->Parts().BtnElement);
    ASSERT_EQ(dialogs->Requests.size(), 1u);
    EXPECT_EQ(dialogs->Requests[0].SceneId, Scenes::SeasonStartInfoDialog);
    EXPECT_EQ(std::any_cast<bool>(dialogs->Requests[0].Data), false);
    // Takes the callback out before calling it, so the request is closed once. The close is what
    // makes the step accept a tap again.
    std::exchange(dialogs->Requests[0].OnClose, nullptr)(ModalResult{});
    Tap(*bar->Steps()[1]->Parts().BtnElement);
    EXPECT_EQ(dialogs->Requests.size(), 2u) << "tappable again once closed";
}

}  // namespace
}  // namespace vexa::game::home::testing
