// The client as shipped against the local game server, before and after a race: the versus overlay that
// leads into the race, the result overlays with their collect and the rematch handshake, and back at Home
// the header's reward animation and the rematch view.

#include "runner/LoopbackClientTest.h"

#include "data/ApplicationState.h"
#include "data/MainSignals.h"
#include "framework/Scenes.h"
#include "framework/localisation/Translator.h"
#include "home/shell/HomeHeaderView.h"
#include "home/shell/RematchControlsView.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/device/DeviceInfo.h"
#include "platform/ioc/Context.h"
#include "platform/ui/Text.h"
#include "race/view/RaceResultOverlay.h"
#include "race/view/VersusOverlay.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace vexa::game
{
namespace
{
using nlohmann::ordered_json;

// Plays the client through the scenes around a race, with the server answering from a scenario
// that each test loads before it starts the client. Progress is followed through the run log: a
// test waits for a scene, socket or context line, then looks up the overlay or view in the engine
// and checks its parts, or taps a button by name and waits for the next line. Log counts made
// through the fixture's own helpers begin at a mark that StartClient sets, so a test that runs two
// clients in turn has to start each through it. What reached the server is checked by counting
// requests per path.
class RaceOverlaysEndToEndTest : public testing::LoopbackClientTest
{
protected:
    RaceOverlaysEndToEndTest()
        : LoopbackClientTest(std::chrono::seconds{30})
    {
    }

    // `change` edits the scenario before the server takes it.
    void LoadChanged(const std::string& name, const std::function<void(ordered_json&)>& change)
    {
        // The change works on a parsed copy handed to the server as JSON, so the scenario as other
        // tests load it by name stays as it was.
        ordered_json scenario = ScenarioJson(name);
        change(scenario);
        LoadScenarioJson(scenario);
    }
    // A second client of one test starts counting the run log's lines afresh.
    void StartClient()
    {
        // The mark is taken before the client starts, so the lines of its own startup count.
        // Without it, a second client's wait for "scene    loaded VersusOverlay (66)" would be met
        // at once by the first client's line.
        _linesBefore = Lines().size();
        LoopbackClientTest::StartClient();
    }
    std::size_t LinesOfThisClient(const std::string& text)
    {
        // A line counts once however often it holds the text. The start is clamped to the log's
        // length because an iterator past the end would be undefined if the log were ever shorter
        // than the mark.
        const auto lines = Lines();
        return static_cast<std::size_t>(std::count_if(
            lines.begin() + static_cast<std::ptrdiff_t>(std::min(_linesBefore, lines.size())), lines.end(),
            [&](const std::string& line) { return line.find(text) != std::string::npos; }));
    }
    bool RunUntilLine(const std::string& text, std::size_t count = 1)
    {
        // The wait is for at least `count` lines, so it ends at once when they are already logged.
        // A test that needs an exact number has to check it separately.
        return RunUntil([&] { return LinesOfThisClient(text) >= count; });
    }
    // Into the race, the grid set, and the result sent: the result overlay follows once its reward has come.
    bool RunToResult(std::int32_t overlay)
    {
        // Both waits come before the result is sent: the socket has to have answered ready, and
        // the versus overlay has to be gone from over the race.
        if (!RunUntilLine("socket   state 2, answered ready")) return false;
        if (!RunUntilLine("scene    unloaded VersusOverlay (66)")) return false;
        server.SendFrame(ordered_json::array({40}));
        // The line is built from the scene's number: 63 gives "scene    loaded
        // WinnerRaceResultOverlay (63)".
        return RunUntilLine("scene    loaded " + std::string(Scenes::NameOf(overlay)) + " (" +
                            std::to_string(overlay) + ")");
    }
    bool IsHome() const { return ApplicationState::ActiveContext == ContextType::Home; }
    // The engine time of the first log line holding `text`, read as it is reached.
    double TimeOfLine(const std::string& text)
    {
        // A line that never comes is recorded as a failure, but the test goes on and still gets
        // the present time. A line already logged also gives the present time, so two moments to
        // be compared must be asked for in the order they happen.
        EXPECT_TRUE(RunUntilLine(text)) << text;
        return Now();
    }
    static std::string TextOf(const vexa::platform::Text* text)
    {
        // A missing text reads as empty, so a comparison with expected words fails instead of
        // crashing the test.
        return text != nullptr ? text->GetText() : "";
    }
    // Reads the running client's device, so a client must have been started.
    int Vibrations() { return client->Services().Device->VibrationCount; }

private:
    // Length of the run log when the latest client was started; 0 before the first.
    std::size_t _linesBefore = 0;
};

TEST_F(RaceOverlaysEndToEndTest, ARankedRaceVibratesAndDrivesBothCarsInBeforeTheRaceFollowsFourSecondsLater)
{
    // The ranked race runs first, so a vibration count carried over to the next client would show
    // as 1 where the friendly race expects 0.
    for (const auto& [scenario, vibrations] :
         std::vector<std::pair<std::string, int>>{{"race_won.json", 1}, {"race_friendly_rematch.json", 0}})
    {
        SCOPED_TRACE(scenario);
        LoadScenario(scenario);
        StartClient();
        const double shown = TimeOfLine("scene    loaded VersusOverlay (66)");
        auto* overlay = engine->FindObjectOfType<race::view::VersusOverlay>();
        ASSERT_NE(overlay, nullptr);
        EXPECT_EQ(overlay->Parts().PlayerCarHolder->ChildCount(), 1u);
        EXPECT_EQ(overlay->Parts().OpponentCarHolder->ChildCount(), 1u);
        EXPECT_EQ(TextOf(overlay->Parts().TxtPlayerName.Get()), "Tester");
        EXPECT_EQ(TextOf(overlay->Parts().TxtOpponentName.Get()), "Rival");
        const double entered = TimeOfLine("context  Race entered");
        // The lower bound holds the four seconds of the drive-in; the two above it leave room for
        // loading. An overlay seen at 3.0 s must lead into the race from 7.0 s and before 9.0 s.
        EXPECT_GE(entered - shown, 4.0);
        EXPECT_LT(entered - shown, 6.0);
        EXPECT_EQ(Vibrations(), vibrations);
        EXPECT_EQ(LinesContaining("is not registered"), std::vector<std::string>{});
        // The race's scenes have loaded before the client stops.
        ASSERT_TRUE(RunUntilLine("socket   state 2, answered ready"));
        StopClient();
    }
}

TEST_F(RaceOverlaysEndToEndTest, ARejoinedRaceIsEnteredAtOnce)
{
    // The login finds its race still running, instead of a tick announcing it.
    LoadChanged("race_won.json", [](ordered_json& scenario) {
        // Indexing a JSON object creates a missing key, so a misspelt path here would add an
        // unused entry rather than fail.
        scenario["replies"]["/account/init"]["payload"]["Race"] = ordered_json::parse(R"([{"id": 77}])");
        scenario.erase("notifications");
    });
    StartClient();
    const double shown = TimeOfLine("scene    loaded VersusOverlay (66)");
    const double entered = TimeOfLine("context  Race entered");
    // An announced race takes at least 4 s from overlay to race, so staying under 2 s shows that
    // the drive-in is not waited for.
    EXPECT_LT(entered - shown, 2.0);
    EXPECT_EQ(LogLinesContaining("context  Home entered"), 0u) << "straight from the login into the race";
    EXPECT_EQ(Vibrations(), 1);
    EXPECT_TRUE(RunUntilLine("socket   state 2, answered ready"));
}

TEST_F(RaceOverlaysEndToEndTest, TheWinnerCollectsAndAtHomeTheCreditsFlyInFromTheAmountLastSeen)
{
    LoadScenario("race_won.json");
    StartClient();
    ASSERT_TRUE(RunToResult(Scenes::WinnerRaceResultOverlay))
        << ::testing::PrintToString(LinesContaining("scene"));
    auto* overlay = engine->FindObjectOfType<race::view::WinnerRaceResultOverlay>();
    ASSERT_NE(overlay, nullptr);
    // The qualified call picks the parts of the RaceResultOverlay base, which hold the trophies
    // and the rematch button.
    const auto& parts = overlay->RaceResultOverlay::Parts();
    EXPECT_EQ(TextOf(parts.TxtTrophies.Get()), "12 + 3");
    EXPECT_EQ(overlay->Reward().CreditsRewardItem->AmountText(), "150 + 50");
    EXPECT_EQ(overlay->Reward().ToolboxRewardItem->AmountText(),
              Translator::GetTranslation("label_toolbox_gold"));
    EXPECT_TRUE(parts.BtnRematch->GetGameObject().ActiveSelf());

    ASSERT_TRUE(TapNamed("BtnCollect"));
    // The context can already be Home while the header is not there yet, and the header is used
    // below without a null check, so both are waited for.
    ASSERT_TRUE(
        RunUntil([this] { return IsHome() && engine->FindObjectOfType<home::shell::HomeHeaderView>(); }));
    EXPECT_EQ(CountOf("/race/collectRaceReward/"), 1u);
    auto* header = engine->FindObjectOfType<home::shell::HomeHeaderView>();
    // This has to be read before the credits land: the text starts at 100 and ends at 300, the 150
    // + 50 won being added on the way.
    EXPECT_EQ(TextOf(header->Parts().TxtAmountSoftCurrency.Get()), "100")
        << "the amount seen before the race";
    ASSERT_TRUE(RunUntil([&] { return header->Parts().CurrencySpawn->ChildCount() > 0; }));
    EXPECT_EQ(header->Parts().CurrencySpawn->ChildCount(), 5u) << "200 credits won";
    ASSERT_TRUE(RunUntil([&] { return TextOf(header->Parts().TxtAmountSoftCurrency.Get()) == "300"; }));
    EXPECT_EQ(LinesContaining("is not registered"), std::vector<std::string>{});
}

TEST_F(RaceOverlaysEndToEndTest, TheLoserCollectsThroughTheServerAndAFriendlyRaceLeavesWithoutIt)
{
    LoadScenario("race_lost.json");
    StartClient();
    ASSERT_TRUE(RunToResult(Scenes::LoserRaceResultOverlay));
    auto* loser = engine->FindObjectOfType<race::view::LoserRaceResultOverlay>();
    ASSERT_NE(loser, nullptr);
    EXPECT_EQ(TextOf(loser->Parts().TxtTitle.Get()), Translator::GetTranslation().label_you_lose);
    EXPECT_EQ(TextOf(loser->Parts().TxtOpponentLapTokens.Get()), "3 + 2");
    ASSERT_TRUE(TapNamed("BtnCollect"));
    ASSERT_TRUE(RunUntil([this] { return IsHome(); }));
    EXPECT_EQ(CountOf("/race/collectRaceReward/"), 1u);
    StopClient();

    // Without clearing, the loser's collect request would still be counted and the friendly race's
    // expected 0 would read 1.
    server.ClearRecords();
    LoadScenario("race_friendly_rematch.json");
    StartClient();
    ASSERT_TRUE(RunToResult(Scenes::FriendlyRaceResultOverlay));
    ASSERT_TRUE(TapNamed("BtnCollect"));
    ASSERT_TRUE(RunUntil([this] { return IsHome(); }));
    EXPECT_EQ(CountOf("/race/collectRaceReward/"), 0u) << "a friendly reward arrives collected";
    // Counted from the second client's start, so a collection logged for the lost race cannot
    // stand in for this one.
    EXPECT_EQ(LinesOfThisClient("reward   collected"), 1u);
}

TEST_F(RaceOverlaysEndToEndTest, BothAskForTheRematchAndHomeCountsDownToItOnTheCollection)
{
    LoadScenario("race_friendly_rematch.json");
    StartClient();
    ASSERT_TRUE(RunToResult(Scenes::FriendlyRaceResultOverlay));
    ASSERT_TRUE(TapNamed("BtnRematch"));
    ASSERT_TRUE(RunUntilLine("scene    unloaded FriendlyRaceResultOverlay (62)"));
    EXPECT_EQ(CountOf("/race/requestRematch/"), 1u);
    ASSERT_TRUE(RunUntilLine("scene    loaded RematchView (11)"));
    ASSERT_TRUE(RunUntilLine("scene    loaded CollectionScreen (6)"));
    ASSERT_TRUE(IsHome());
    home::shell::RematchControlsView* controls = nullptr;
    ASSERT_TRUE(
        RunUntil([&] { return (controls = engine->FindObjectOfType<home::shell::RematchControlsView>()); }));
    // The pattern must match the whole text; it allows for up to two seconds of the countdown
    // having passed before the view is found.
    EXPECT_THAT(TextOf(controls->Parts().TxtRemainingTime.Get()), ::testing::MatchesRegex("(30|29|28)s"));

    ASSERT_TRUE(TapNamed("BtnReady"));
    ASSERT_TRUE(RunUntil([&] {
        return TextOf(controls->Parts().TxtGetReadyLabel.Get()) ==
               Translator::GetTranslation().label_waiting_for_opponent;
    }));
    EXPECT_EQ(CountOf("/race/readyForRematch/"), 1u);
    EXPECT_FALSE(controls->Parts().BtnReady->GetGameObject().ActiveSelf());
}

TEST_F(RaceOverlaysEndToEndTest, AnOpponentWhoDeclinesTakesTheRematchButtonAway)
{
    LoadChanged("race_friendly_rematch.json", [](ordered_json& scenario) {
        // Replaces the whole reply to the player's request, so the opponent's answer, a
        // RematchRequest with parameter "0", arrives together with it.
        scenario["replies"]["/race/requestRematch"] = ordered_json::parse(
            R"({"notification": {"VirtualObject": [{"id": 900, "type": "RematchRequest", "parameters": ["0"]}]}})");
    });
    StartClient();
    ASSERT_TRUE(RunToResult(Scenes::FriendlyRaceResultOverlay));
    auto* overlay = engine->FindObjectOfType<race::view::FriendlyRaceResultOverlay>();
    ASSERT_NE(overlay, nullptr);
    ASSERT_TRUE(TapNamed("BtnRematch"));
    ASSERT_TRUE(RunUntil([&] { return !overlay->Parts().BtnRematch->GetGameObject().ActiveSelf(); }));
    EXPECT_EQ(ApplicationState::ActiveContext, ContextType::Race) << "the result stays";
}

TEST_F(RaceOverlaysEndToEndTest, ARestartWhileTheCarsDriveInEntersNoRace)
{
    LoadScenario("race_won.json");
    StartClient();
    ASSERT_TRUE(RunUntilLine("scene    loaded VersusOverlay (66)"));
    // Dispatched as soon as the overlay has loaded, well within the four seconds before the race
    // would be entered.
    vexa::platform::Context::Root()->GetInjector().Get<RestartAppSignal>()->Dispatch();
    // The first Home line comes from the login, the second from the restart.
    ASSERT_TRUE(RunUntilLine("context  Home entered", 2));
    // Six seconds is the longest the drive-in may take in the ranked test, so an entry left
    // pending by the restart would have shown by now.
    ASSERT_TRUE(RunFor(6.0));
    EXPECT_EQ(LogLinesContaining("context  Race entered"), 0u);
    EXPECT_EQ(LogLinesContaining("scene    unloaded VersusOverlay (66)"), 1u);
}

TEST_F(RaceOverlaysEndToEndTest, ARaceWithoutTheOpponentsVehicleStillStarts)
{
    LoadScenario("race_no_opponent_vehicle.json");
    StartClient();
    ASSERT_TRUE(RunUntilLine("scene    loaded VersusOverlay (66)"));
    auto* overlay = engine->FindObjectOfType<race::view::VersusOverlay>();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->Parts().PlayerCarHolder->ChildCount(), 1u);
    // The holder stays empty while the player's own car is still shown, and the overlay goes on to
    // the race all the same.
    EXPECT_EQ(overlay->Parts().OpponentCarHolder->ChildCount(), 0u);
    EXPECT_TRUE(RunUntilLine("context  Race entered"));
    // The race itself cannot show a car it has no vehicle of, and gives up its start.
    EXPECT_TRUE(RunUntilLine("context  Home entered", 2));
}

// The overlay Home opens for a reward left uncollected is mediated as the race's is: the Main context's
// mediator serves it, collects through the server and offers no rematch.
TEST_F(RaceOverlaysEndToEndTest, ARewardLeftUncollectedShowsAtHomeWithoutTheRematchAndIsCollected)
{
    LoadScenario("home_uncollected_reward.json");
    StartClient();
    ASSERT_TRUE(RunUntilLine("scene    loaded WinnerRaceResultOverlay (63)"));
    EXPECT_TRUE(IsHome());
    auto* overlay = engine->FindObjectOfType<race::view::WinnerRaceResultOverlay>();
    ASSERT_NE(overlay, nullptr);
    EXPECT_FALSE(overlay->RaceResultOverlay::Parts().BtnRematch->GetGameObject().ActiveSelf());
    EXPECT_EQ(overlay->Reward().CreditsRewardItem->AmountText(), "+150");
    // The tap is tried again until it succeeds and then stops, which fits the single collect
    // request expected below.
    ASSERT_TRUE(RunUntil([this] { return TapNamed("BtnCollect"); }));
    ASSERT_TRUE(RunUntilLine("scene    unloaded WinnerRaceResultOverlay (63)"));
    EXPECT_EQ(CountOf("/race/collectRaceReward/"), 1u);
}

}  // namespace
}  // namespace vexa::game
