// The client as shipped against the local game server: the main screen's league bar counts a rise and
// announces it once with the league overlay, its steps open the league summary (and from it the road) and
// the season information; a player level counts the car health up; the season reward dialog counts the
// trophies down and claims the season box once, which then opens.

#include "runner/LoopbackClientTest.h"

#include "app/main/MainBootstrap.h"
#include "app/main/UiAnimationController.h"
#include "app/modals/SeasonStartInfoDialog.h"
#include "data/ApplicationState.h"
#include "data/IUiAnimationController.h"
#include "framework/localisation/Translator.h"
#include "home/progression/LeagueProgressionPopup.h"
#include "home/progression/LeagueProgressionView.h"
#include "home/progression/LeagueRewardItem.h"
#include "home/progression/LeagueSummaryCardInfoPopupView.h"
#include "home/progression/LeagueSummaryOverlay.h"
#include "home/progression/PlayerLevelUpOverlay.h"
#include "home/progression/RewardLevelUpOverlay.h"
#include "home/progression/SeasonRewardDialog.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/device/AnalyticsStandIn.h"
#include "platform/ioc/Context.h"
#include "platform/ui/UiDriver.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace vexa::game
{
namespace
{
using home::progression::LeagueProgressionView;
using home::progression::LeagueSummaryOverlay;
using home::progression::PlayerLevelUpOverlay;
using home::progression::RewardLevelUpOverlay;
using home::progression::SeasonRewardDialog;
using nlohmann::ordered_json;

// Tests call Enter() first: it fills ticks and bar, which Tick(), Leagues() and Count() use
// without checking.
class LeagueEndToEndTest : public testing::LoopbackClientTest
{
protected:
    LeagueEndToEndTest()
        : LoopbackClientTest(std::chrono::seconds{60})
    {
    }

    // Logged in at 1,150 trophies in league 3, the main screen's bar shown. The scenario's ticks are held
    // back for the test to send when it is ready for them.
    void Enter()
    {
        std::ifstream file(testing::SourceFolder() / "testserver/scenarios/home_leagues.json");
        ordered_json scenario = ordered_json::parse(file);
        // Kept before the reply is emptied, so that the client's own ticks bring nothing until a
        // test queues one of these.
        ticks = scenario["replies"]["/general/tick"];
        scenario["replies"]["/general/tick"] = ordered_json::object();
        server.LoadScenarioText(scenario.dump());
        StartClient();
        ASSERT_TRUE(RunUntil([this] {
            // The order matters: bar is looked up once the context is Home, and its steps are read
            // after the null check. Two steps are the bar at rest, here leagues 3 and 4.
            return ApplicationState::ActiveContext == ContextType::Home &&
                   (bar = engine->FindObjectOfType<LeagueProgressionView>()) != nullptr &&
                   bar->Steps().size() == 2;
        }));
        ASSERT_TRUE(RunFor(0.5));
    }
    // The n-th tick of the scenario comes with the next tick.
    void Tick(std::size_t index) { server.QueueNotification(ticks[index]["notification"]); }
    // Copies of a template share their paths: taps go to where the object is.
    bool TapWhere(const vexa::platform::GameObject& object)
    {
        // An object may have no centre on the screen; then nothing is tapped and the caller's
        // ASSERT_TRUE fails.
        const auto point = vexa::platform::UiDriver::ScreenCenterOf(object);
        if (!point) return false;
        // The driver is created on first use and kept, so the later tap on the road's backdrop can
        // use it directly.
        if (driver == nullptr) driver = std::make_unique<vexa::platform::UiDriver>(*engine);
        driver->TapAt(*point);
        return true;
    }
    // Polls until an object of the type exists. It uses EXPECT because ASSERT cannot be used in a
    // function that returns a value; on a timeout it returns null, which callers check.
    template <typename T>
    T* WaitFor()
    {
        T* found = nullptr;
        EXPECT_TRUE(RunUntil([&] { return (found = engine->FindObjectOfType<T>()) != nullptr; }));
        return found;
    }
    // Polls until no object of the type is left, and returns false if one remains. Pointers
    // obtained earlier from WaitFor() must not be used after it succeeds.
    template <typename T>
    bool Gone()
    {
        return RunUntil([this] { return engine->FindObjectOfType<T>() == nullptr; });
    }
    // The leagues in the order of the bar's steps: {3, 4} at rest, {3, 4, 5} while a rise slides
    // in, {4, 5} afterwards.
    std::vector<int> Leagues() const
    {
        std::vector<int> leagues;
        for (const auto* step : bar->Steps()) leagues.push_back(step->Item);
        return leagues;
    }
    std::string Count() const { return bar->Parts().TxtTrophiesValue->GetText(); }
    // The grouping commas are removed before parsing, as "1,200" would otherwise be read as 1.
    int CountValue() const
    {
        std::string digits = Count();
        std::erase(digits, ',');
        return std::stoi(digits);
    }
    // Reduces the recorded analytics to the parameters of the league changes, so that their number
    // and content can be compared as plain text.
    std::vector<std::string> LeagueEvents() const
    {
        std::vector<std::string> events;
        auto analytics =
            std::dynamic_pointer_cast<vexa::platform::AnalyticsStandIn>(client->Services().Analytics);
        for (const auto& event : analytics->Events())
            if (event.Name == "league_changed") events.push_back(event.Parameters.dump());
        return events;
    }
    // Null when there is no bootstrap or the bound controller is of another type, hence the check
    // in the test before it is used.
    main::UiAnimationController* Animations() const
    {
        auto* main = engine->FindObjectOfType<main::MainBootstrap>();
        return main != nullptr ? dynamic_cast<main::UiAnimationController*>(
                                     main->GetContext()->GetInjector().Get<IUiAnimationController>().get())
                               : nullptr;
    }
    // The parameters sit under "body" in the request; a request without any gives an empty object.
    static ordered_json Params(const vexa::testserver::RecordedRequest& request)
    {
        return ordered_json::parse(request.body)["body"].value("params", ordered_json::object());
    }

    ordered_json ticks;
    // Found by Enter() and not owned here.
    LeagueProgressionView* bar = nullptr;
};

// The rise goes from 1,150 to 1,250 trophies and crosses league 4's threshold of 1,200, so the bar
// has to count, stop for the overlay, and then finish.
TEST_F(LeagueEndToEndTest, ARiseIsCountedAndAnnouncedOnceAndTheStepsOpenTheSummaryAndTheSeasonInformation)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    EXPECT_EQ(Count(), "1,150");
    EXPECT_EQ(Leagues(), (std::vector<int>{3, 4}));

    Tick(0);
    // Three steps exist just during the slide: the old pair and the incoming league.
    ASSERT_TRUE(RunUntil([this] { return bar->Steps().size() == 3; }));
    EXPECT_EQ(Leagues(), (std::vector<int>{3, 4, 5})) << "league 5 comes in on the right";
    EXPECT_GT(bar->Steps()[2]->RectTransform()->AnchoredPosition().x, 0.0f);
    ASSERT_TRUE(RunUntil([this] { return !LeagueEvents().empty(); }));
    EXPECT_EQ(LeagueEvents(), (std::vector<std::string>{R"({"league":4})"}));
    // A lower bound, because the count moves on from frame to frame and may have passed 1,200 when
    // it is read.
    EXPECT_GE(CountValue(), 1200) << "announced at the new league's threshold";
    EXPECT_LT(bar->Parts().RectItemContainer->AnchoredPosition().x, 0.0f) << "sliding left";

    auto* overlay = WaitFor<RewardLevelUpOverlay>();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->Parts().TxtNewTrack->GetGameObject().ActiveSelf()) << "league 4 opens track 3";
    EXPECT_EQ(overlay->Tiles().size(), 2u) << "the two power-ups of league 4";
    // OK is tapped after the overlay has finished its own sequence.
    ASSERT_TRUE(RunUntil([&] { return overlay->IsComplete(); }));
    ASSERT_NE(Animations(), nullptr);
    // The block keeps the trophy animation waiting; closing the overlay has to lift it, or the
    // count would never reach 1,250.
    EXPECT_TRUE(Animations()->IsBlocked(UiAnimationTypes::Trophies)) << "held while the overlay is open";
    ASSERT_TRUE(Tap(&overlay->Parts().BtnOk->GetGameObject()));
    ASSERT_TRUE(Gone<RewardLevelUpOverlay>());
    EXPECT_FALSE(Animations()->IsBlocked(UiAnimationTypes::Trophies));

    // Both conditions are needed: the final number and a bar that has stopped moving, since the
    // steps are compared next.
    ASSERT_TRUE(RunUntil([this] { return !bar->IsAnimating() && Count() == "1,250"; }));
    EXPECT_EQ(Leagues(), (std::vector<int>{4, 5}));
    // Checked again after the count has ended, so a second announcement on the way from 1,200 to
    // 1,250 would be caught.
    EXPECT_EQ(LeagueEvents().size(), 1u);
    EXPECT_EQ(LogLinesContaining("scene    loaded RewardLevelUpOverlay (60)"), 1u) << "announced once";

    // After the slide the first step is league 4; before it, the same index was league 3.
    ASSERT_TRUE(TapWhere(bar->Steps()[0]->GetGameObject()));
    auto* summary = WaitFor<LeagueSummaryOverlay>();
    ASSERT_NE(summary, nullptr);
    ASSERT_TRUE(RunFor(0.3));
    ASSERT_EQ(summary->Rows().size(), 5u);
    const float rowHeight = summary->Rows()[0]->RectTransform()->Height();
    // The offset is the height of five rows less three: with rows 100 high, 500 - 300 = 200.
    EXPECT_FLOAT_EQ(summary->Parts().Content->AnchoredPosition().y, 5 * rowHeight - 3 * rowHeight)
        << "scrolled to league 4";
    // Rows are indexed from zero, so league 4 is row 3.
    const auto& cards = summary->Rows()[3]->Cards();
    ASSERT_EQ(cards.size(), 3u) << "two power-ups and the car, not the component";
    ASSERT_TRUE(TapWhere(cards[0]->Parts().ImgClick->GetGameObject()));
    // Looked up without waiting, so it has to exist as soon as the tap returns; being shown may
    // take longer. Closing hides it without destroying it, which is why the pointer is still used
    // afterwards.
    auto* info = engine->FindObjectOfType<home::progression::LeagueSummaryCardInfoPopupView>();
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(RunUntil([&] { return info->IsShown(); }));
    EXPECT_EQ(info->Parts().TxtLabelCardName->GetText(),
              Translator::GetTranslation("label_power_up_missile"));
    ASSERT_TRUE(Tap(&info->GetGameObject()));
    ASSERT_TRUE(RunUntil([&] { return !info->IsShown(); }));

    ASSERT_TRUE(Tap(&summary->Parts().BtnOk->GetGameObject()));
    ASSERT_TRUE(Gone<LeagueSummaryOverlay>());

    // Once more, on to the road, which takes the summary's place.
    ASSERT_TRUE(TapWhere(bar->Steps()[0]->GetGameObject()));
    // Fetched anew, because the first summary is gone and its pointer with it.
    summary = WaitFor<LeagueSummaryOverlay>();
    ASSERT_NE(summary, nullptr);
    ASSERT_TRUE(RunFor(0.3));
    ASSERT_TRUE(Tap(&summary->Parts().BtnRoad->GetGameObject()));
    auto* road = WaitFor<home::progression::LeagueProgressionPopup>();
    ASSERT_NE(road, nullptr);
    // Opening the road has to close the summary, without a tap on its OK button.
    ASSERT_TRUE(Gone<LeagueSummaryOverlay>());
    EXPECT_EQ(road->Entries().size(), 5u);
    // Three entries of 660 lie to the left of league 4's, which gives an offset of -1980.
    EXPECT_FLOAT_EQ(road->Parts().ScrollRect->Content()->AnchoredPosition().x, -3 * 660.0f)
        << "league 4's entry first, below league 5's threshold";
    ASSERT_TRUE(RunFor(0.3));
    // Its backdrop, beside the panel, closes it.
    driver->TapAt({20.0f, 20.0f});
    ASSERT_TRUE(Gone<home::progression::LeagueProgressionPopup>());
    ASSERT_TRUE(RunFor(0.3));

    EXPECT_EQ(bar->Steps()[1]->Parts().TxtTrophiesValue->GetText(), "5,000");
    // The second step leads to the season information here, unlike the first, which opens the
    // summary.
    ASSERT_TRUE(TapWhere(bar->Steps()[1]->GetGameObject()));
    EXPECT_NE(WaitFor<modals::SeasonStartInfoDialog>(), nullptr);
    // The two openings are the ones made above from the first step; a third would mean that this
    // tap opened the summary too.
    EXPECT_EQ(LogLinesContaining("scene    loaded LeagueSummaryOverlay (64)"), 2u)
        << "the season step opens no summary";
    EXPECT_TRUE(Warnings().empty()) << ::testing::PrintToString(Warnings());
}

// Sends the three ticks one after another and closes each overlay before the next tick, so that
// each announcement is checked on its own.
TEST_F(LeagueEndToEndTest, APlayerLevelCountsTheHealthUpAndTheSeasonRewardIsClaimedOnceAndOpened)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Tick(0);
    auto* league = WaitFor<RewardLevelUpOverlay>();
    ASSERT_NE(league, nullptr);
    ASSERT_TRUE(RunUntil([&] { return league->IsComplete(); }));
    ASSERT_TRUE(Tap(&league->Parts().BtnOk->GetGameObject()));
    ASSERT_TRUE(Gone<RewardLevelUpOverlay>());

    Tick(1);
    auto* level = WaitFor<PlayerLevelUpOverlay>();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->Parts().TxtPlayerLevel->GetText(), "5");
    // The health is read twice: 160 before the overlay has completed and 185 after, which matches
    // the shown gain of 25.
    EXPECT_EQ(level->Parts().StatValue->GetText(), "160");
    ASSERT_TRUE(RunUntil([&] { return level->IsComplete(); }));
    EXPECT_EQ(level->Parts().StatValue->GetText(), "185");
    EXPECT_EQ(level->Parts().StatUpgradeValue->GetText(), "+25");
    ASSERT_TRUE(Tap(&level->Parts().BtnOk->GetGameObject()));
    ASSERT_TRUE(Gone<PlayerLevelUpOverlay>());

    Tick(2);
    auto* dialog = WaitFor<SeasonRewardDialog>();
    ASSERT_NE(dialog, nullptr);
    // A reference into the dialog, valid while the dialog lives; it is not used after the dialog
    // has closed.
    const auto& parts = dialog->Parts();
    EXPECT_EQ(parts.TxtChampionName->GetText(), "<b>Ace</b>");
    // With rich text off, the tags in the champion's name appear as characters instead of making
    // it bold.
    EXPECT_FALSE(parts.TxtChampionName->RichText());
    EXPECT_EQ(parts.TxtChampionValue->GetText(), "4000");
    EXPECT_NE(parts.TxtPosition->GetText().find("60"), std::string::npos);
    EXPECT_EQ(parts.TxtFinalScoreValue->GetText(), "1500");
    // The clock is read after the dialog was found, so part of the 1.5 s wait may already be over;
    // the limit of 1.4 allows for that.
    const double opened = Now();
    // The starting text has no grouping comma, while the counted result does, so any change from
    // "1500" marks the start of the count.
    ASSERT_TRUE(RunUntil([&] { return parts.TxtFinalScoreValue->GetText() != "1500"; }));
    EXPECT_GE(Now() - opened, 1.4) << "the count waits 1.5 s";
    ASSERT_TRUE(RunUntil([&] { return dialog->HasCounted(); }));
    EXPECT_EQ(parts.TxtFinalScoreValue->GetText(), "1,200");

    // Turns false once the object is destroyed, which the raw dialog pointer could not tell. It is
    // taken while the dialog is still open.
    const vexa::platform::Handle<vexa::platform::GameObject> object(&dialog->GetGameObject());
    ASSERT_TRUE(Tap(&parts.BtnOpen->GetGameObject()));
    // The second tap comes straight after the first, and its result is ignored because the button
    // may no longer take it. What matters is that one claim is sent.
    Tap(&parts.BtnOpen->GetGameObject());
    ASSERT_TRUE(RunUntil([&] { return !object; }));
    // The box is opened by a request of its own, so the claim count is checked once this one has
    // been seen.
    ASSERT_TRUE(RunUntil([this] { return CountOf("/toolbox/openToolbox/") == 1; }));
    EXPECT_EQ(CountOf("/misc/getSeasonReward/"), 1u);
    // A missing slot reads as 0 and fails the comparison instead of throwing.
    EXPECT_EQ(Params(RequestsTo("/toolbox/openToolbox/")[0]).value("toolbox_slot_id", 0), 30)
        << "the season slot";
    // Leaves time for the dialog to open a second time, which the next check would catch.
    ASSERT_TRUE(RunFor(1.0));
    EXPECT_EQ(LogLinesContaining("dialog   opened SeasonRewardDialog"), 1u);
    EXPECT_TRUE(Warnings().empty()) << ::testing::PrintToString(Warnings());
}

}  // namespace
}  // namespace vexa::game
