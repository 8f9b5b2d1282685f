// End to end on loopback: the trophies boards, locked until the first league and opened from the main
// screen.

#include "runner/LoopbackClientTest.h"

#include "framework/Scenes.h"
#include "framework/views/ColorConstants.h"
#include "framework/views/ModalManagers.h"
#include "home/shell/HomeSignals.h"
#include "home/shell/HomeView.h"
#include "home/shell/MainScreen.h"
#include "home/team/leaderboard/LeaderboardDialog.h"
#include "home/team/leaderboard/ShownBoardRows.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/Context.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/SignalBase.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

namespace vexa::game
{
namespace
{
using json = nlohmann::ordered_json;
using home::team::LeaderboardDialog;

// Requests are recorded with a trailing slash, while the scenario's reply keys, such as the one
// that gets a delay below, are written without it.
constexpr const char* PlayersPath = "/misc/getUserTrophiesLeaderboard/";
constexpr const char* TeamsPath = "/misc/getTeamTrophiesLeaderboard/";

// A test builds its scenario first, because Scenario() also fills the tick that the test later
// queues, then passes it to EnterHome().
class LeaderboardEndToEndTest : public testing::LoopbackClientTest
{
protected:
    LeaderboardEndToEndTest()
        : LoopbackClientTest(std::chrono::seconds{40})
    {
    }

    // The team scenario with the boards, the player in league `rewardLevel`; the scenario's tick is held back
    // for the test to send.
    json Scenario(int rewardLevel)
    {
        // The team scenario is the base and the board replies are merged over it by path, so a
        // path found in both files ends up with the boards' reply.
        std::ifstream file(testing::SourceFolder() / "testserver/scenarios/home_team.json");
        json scenario = json::parse(file);
        std::ifstream boardsFile(testing::SourceFolder() / "testserver/scenarios/home_leaderboards.json");
        const json boards = json::parse(boardsFile);
        for (const auto& [path, reply] : boards["replies"].items()) scenario["replies"][path] = reply;
        // Copied out before the next statement replaces the reply with an empty object; the other
        // way round there would be no notification left to send.
        tick = scenario["replies"]["/general/tick"][0]["notification"];
        scenario["replies"]["/general/tick"] = json::object();
        scenario["replies"]["/account/init"]["notification"]["Progression"][0]["reward_level"] = rewardLevel;
        return scenario;
    }

    // A failed ASSERT returns from this helper alone, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well.
    void EnterHome(const json& scenario)
    {
        server.LoadScenarioText(scenario.dump());
        StartClient();
        ASSERT_TRUE(RunUntil([this] {
            return engine->FindObjectOfType<home::shell::HomeView>() != nullptr &&
                   LogLinesContaining("scene    loaded MainScreen (7)") == 1;
        }));
        ASSERT_TRUE(RunFor(0.5));
    }
    // Gives null when no dialog turns up in time or the extra half second of running fails, so
    // callers check the result before using it.
    LeaderboardDialog* WaitForDialog()
    {
        LeaderboardDialog* dialog = nullptr;
        const bool shown =
            RunUntil([&] { return (dialog = engine->FindObjectOfType<LeaderboardDialog>()) != nullptr; });
        return shown && RunFor(0.5) ? dialog : nullptr;
    }

    json tick;
};

// Starts at league 0 with the dialog already open, so the unlock has to happen in place when the
// tick arrives, without reopening or tapping anything.
TEST_F(LeaderboardEndToEndTest, TheBoardUnlocksWithTheFirstLeagueAndHighlightsTheOwnRowInEachRegion)
{
    ASSERT_NO_FATAL_FAILURE(EnterHome(Scenario(0)));
    // Below the first league the main screen hides its button; the dialog opens as the button would open it.
    const auto home = vexa::platform::Context::Newest();
    home->GetInjector().Get<IDialogManager>()->Show(
        {.SceneId = Scenes::LeaderBoardDialog, .ContextView = home->ContextViewObject()});
    LeaderboardDialog* dialog = WaitForDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->IsLocked());
    // A request sent by mistake gets a second to show up before the counts are read.
    ASSERT_TRUE(RunFor(1.0));
    EXPECT_EQ(CountOf(PlayersPath) + CountOf(TeamsPath), 0u) << "nothing is asked while locked";

    server.QueueNotification(tick);
    // The three rows are the sign that the board was both asked for and filled after the tick.
    ASSERT_TRUE(RunUntil([&] { return dialog->ShownItems() == 3; }));
    EXPECT_FALSE(dialog->IsLocked());
    // Comparing the whole list checks the number of requests too: one so far, for the global
    // board.
    EXPECT_EQ(SentInOrder(PlayersPath), (std::vector<json>{json{{"local", false}}}));
    EXPECT_EQ(home::team::testing::ShownPlayerNames(*dialog),
              (std::vector<std::string>{"Boss", "Tester", "<i>Rookie</i>"}));
    // The name contains tags; with rich text off they are shown as typed instead of turning the
    // name italic.
    EXPECT_FALSE(dialog->Items()[2]->Parts().TxtUsername->RichText());
    // The rows' colours are gathered first, so that one comparison covers the own row and its two
    // neighbours.
    std::vector<bool> highlighted;
    for (std::size_t index = 0; index < 3; ++index)
        highlighted.push_back(dialog->Items()[index]->Parts().ImgBg->GetColor() ==
                              ColorConstants::BlueOwnEntry);
    EXPECT_EQ(highlighted, (std::vector<bool>{false, true, false}))
        << "the own id, not flagged by the server";

    // Switching region asks the server again, this time with local true, and the list shrinks from
    // three rows to one.
    ASSERT_TRUE(Tap(&dialog->Parts().BtnLocal->GetGameObject()));
    ASSERT_TRUE(RunUntil([&] { return dialog->ShownItems() == 1; }));
    EXPECT_EQ(SentInOrder(PlayersPath), (std::vector<json>{json{{"local", false}}, json{{"local", true}}}));
    EXPECT_EQ(home::team::testing::ShownPlayerNames(*dialog), std::vector<std::string>{"Tester"});
    // Row 0 was plain while it showed Boss, so the highlight has to follow the player in the row,
    // not the position.
    EXPECT_EQ(dialog->Items()[0]->Parts().ImgBg->GetColor(), ColorConstants::BlueOwnEntry);
}

// A late players reply must not overwrite the board chosen after it was asked for: players are
// requested, teams are tapped, teams arrive, then the players reply lands.
TEST_F(LeaderboardEndToEndTest, AQuickSwitchDuringAHeldPlayersBoardEndsOnTheTeamBoard)
{
    json scenario = Scenario(2);
    // Three seconds leave time to open the dialog and switch tabs before this reply comes. It must
    // be set before EnterHome(), which hands the scenario to the server.
    scenario["replies"]["/misc/getUserTrophiesLeaderboard"][0]["delayMs"] = 3000;
    ASSERT_NO_FATAL_FAILURE(EnterHome(scenario));
    auto* screen = engine->FindObjectOfType<home::shell::MainScreen>();
    ASSERT_NE(screen, nullptr);
    // The late reply should change nothing on screen, so its arrival is observed through the
    // signal instead. The listener is added before the tap that sends the request.
    int playersDelivered = 0;
    const vexa::platform::SignalConnection delivered =
        vexa::platform::Context::Newest()
            ->GetInjector()
            .Get<home::shell::DeliverUserTrophiesLeaderboardSignal>()
            ->AddListener([&](const auto&, bool) { ++playersDelivered; });
    ASSERT_TRUE(Tap(&screen->Parts().BtnLeaderBoard->GetGameObject()));
    LeaderboardDialog* dialog = WaitForDialog();
    ASSERT_NE(dialog, nullptr);
    // The players request has to be out before the switch, or there would be no late reply to test
    // against.
    ASSERT_EQ(CountOf(PlayersPath), 1u);
    ASSERT_TRUE(Tap(&dialog->Parts().BtnTeams->GetGameObject()));
    ASSERT_TRUE(RunUntil([&] { return dialog->ShownTeamItems() == 2; }));
    ASSERT_TRUE(RunUntil([&] { return playersDelivered == 1; })) << "the held players board arrives";
    // Time for the late board to appear wrongly, before the checks that it did not.
    ASSERT_TRUE(RunFor(0.5));
    EXPECT_EQ(dialog->TabIndex(), LeaderboardDialog::TeamsTab);
    EXPECT_EQ(home::team::testing::ShownTeamNames(*dialog),
              (std::vector<std::string>{"Road Hogs", "Tail Gunners"}));
    // The players list has to stay empty and its object inactive, although its data has been
    // delivered.
    EXPECT_EQ(dialog->ShownItems(), 0u);
    EXPECT_FALSE(dialog->Parts().ItemList->GetGameObject().ActiveSelf());
    EXPECT_EQ(dialog->TeamItems()[0]->Parts().ImgBg->GetColor(), ColorConstants::BlueOwnEntry);
    EXPECT_EQ(dialog->TeamItems()[0]->Parts().TxtMembers->GetText(), "3/50");
    EXPECT_EQ(SentInOrder(TeamsPath), (std::vector<json>{json{{"local", false}}}));
}

}  // namespace
}  // namespace vexa::game
