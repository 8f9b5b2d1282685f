// The tutorial race's steps against the local game server: the server's step messages open their overlays,
// an explaining step's OK sends the continue message and brings the HUD in, an action step waits for its
// power-up or the pit stop, and the last step shows the loading overlay.

#include "runner/LoopbackClientTest.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ioc/Context.h"
#include "data/MainSignals.h"
#include "race/logic/RaceTime.h"
#include "race/view/RaceView.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace vexa::game
{
namespace
{
using nlohmann::ordered_json;

class RaceTutorialEndToEndTest : public testing::LoopbackClientTest
{
protected:
    RaceTutorialEndToEndTest()
        : LoopbackClientTest(std::chrono::seconds{30})
    {
    }
    void SetUp() override
    {
        race::logic::RaceTime::StartTime = race::logic::RaceTime::RunningTime =
            race::logic::RaceTime::DeltaTime = 0;
        LoopbackClientTest::SetUp();
    }

    // The shipped race as a tutorial race: the player has had one tutorial race of four. The test sends the
    // steps.
    void LoadTutorialRace()
    {
        ordered_json scenario = ScenarioJson("race.json");
        auto& init = scenario["replies"]["/account/init"];
        init["payload"]["GeneralConfig"][0]["tutorial_races"] = 4;
        init["notification"]["Tutorial"][0]["races"] = 1;
        scenario["race"].erase("resultAfterSeconds");
        server.LoadScenarioText(scenario.dump());
    }

    std::vector<nlohmann::json> PlayerMessages() const
    {
        std::vector<nlohmann::json> messages;
        for (const auto& frame : server.Frames())
            if (frame.decoded.is_array() && !frame.decoded.empty() && frame.decoded[0] != 61)
            {
                EXPECT_EQ(frame.refusal, "") << frame.decoded.dump();
                messages.push_back(frame.decoded);
            }
        return messages;
    }
    bool WaitForMessages(std::size_t count)
    {
        return RunUntil([&] { return PlayerMessages().size() >= count; });
    }
    bool WaitForOverlay(std::string_view name)
    {
        return RunUntil([name] { return vexa::platform::GameObject::Find(name) != nullptr; });
    }
    bool WaitForOverlayGone(std::string_view name)
    {
        return RunUntil([name] { return vexa::platform::GameObject::Find(name) == nullptr; });
    }
    // Taps the OK of a step overlay and lets its bubble shrink.
    bool TapOk(std::string_view overlay)
    {
        auto* root = vexa::platform::GameObject::Find(overlay);
        auto* ok = root != nullptr ? root->FindChild("ContMessage/BtnOk") : nullptr;
        // Part 0 pops in before its button takes a tap.
        return RunFor(0.5) && Tap(ok) && RunFor(0.3);
    }
    bool HudShown() const
    {
        const auto* view = engine->FindObjectOfType<race::view::RaceView>();
        return view != nullptr && view->IsVisible();
    }
};

TEST_F(RaceTutorialEndToEndTest, TheStepsOfATutorialRaceWaitForTheirOkOrTheAwaitedAction)
{
    LoadTutorialRace();
    StartClient();
    // Step 11 once the race is on screen.
    ASSERT_TRUE(RunUntil([this] { return LogLinesContaining("scene    unloaded VersusOverlay (66)") == 1; }));
    server.SendFrame(nlohmann::json::array({39, 1, 1}));
    ASSERT_TRUE(WaitForOverlay("TutorialRaceOneStepOneOverlay")) << ::testing::PrintToString(Warnings());
    ASSERT_TRUE(RunFor(0.5));
    EXPECT_FALSE(HudShown()) << "a tutorial race holds its HUD back";
    ASSERT_TRUE(TapOk("TutorialRaceOneStepOneOverlay"));
    ASSERT_TRUE(WaitForMessages(1));
    EXPECT_EQ(PlayerMessages()[0], nlohmann::json::array({3}));
    ASSERT_TRUE(RunUntil([this] { return HudShown(); }));
    ASSERT_TRUE(WaitForOverlayGone("TutorialRaceOneStepOneOverlay"));

    // Race three's pit-stop step closes only when the player's pit-stop flag turns on.
    server.SendFrame(nlohmann::json::array({39, 3, 2}));
    ASSERT_TRUE(WaitForOverlay("TutorialRaceThreeStepTwoOverlay"));
    ASSERT_TRUE(TapOk("TutorialRaceThreeStepTwoOverlay"));
    server.SendFrame(nlohmann::json::array({10, 0, false}));
    ASSERT_TRUE(RunFor(0.5));
    EXPECT_NE(vexa::platform::GameObject::Find("TutorialRaceThreeStepTwoOverlay"), nullptr);
    server.SendFrame(nlohmann::json::array({10, 0, true}));
    ASSERT_TRUE(WaitForOverlayGone("TutorialRaceThreeStepTwoOverlay"));
    EXPECT_EQ(PlayerMessages().size(), 1u) << "an action step sends no continue message";

    // The last step continues and shows the loading overlay.
    const std::size_t shown = LogLinesContaining("loading  overlay shown");
    server.SendFrame(nlohmann::json::array({39, 3, 5}));
    ASSERT_TRUE(WaitForOverlay("TutorialRaceThreeStepFiveOverlay"));
    ASSERT_TRUE(TapOk("TutorialRaceThreeStepFiveOverlay"));
    ASSERT_TRUE(WaitForMessages(2));
    EXPECT_EQ(PlayerMessages()[1], nlohmann::json::array({3}));
    ASSERT_TRUE(RunUntil([&] { return LogLinesContaining("loading  overlay shown") > shown; }));
    ASSERT_TRUE(WaitForOverlayGone("TutorialRaceThreeStepFiveOverlay"));
    // The loading overlay covers the race until Home: it goes for the rest of this test.
    vexa::platform::Context::Root()->GetInjector().Get<ShowLoadingOverlaySignal>()->Dispatch(false);

    // Step 12 waits for the tune-up: a trigger of another power-up leaves it open.
    server.SendFrame(nlohmann::json::array({39, 1, 2}));
    ASSERT_TRUE(WaitForOverlay("TutorialRaceOneStepTwoOverlay"));
    ASSERT_TRUE(TapOk("TutorialRaceOneStepTwoOverlay"));
    ASSERT_TRUE(RunUntil([] { return race::logic::RaceTime::RunningTime > 5.0; }));
    ASSERT_TRUE(TapNamed("BtnPowerUpSlot0"));
    ASSERT_TRUE(WaitForMessages(3));
    EXPECT_EQ(PlayerMessages()[2][2], 4);
    ASSERT_TRUE(RunFor(0.5));
    EXPECT_NE(vexa::platform::GameObject::Find("TutorialRaceOneStepTwoOverlay"), nullptr);
}

// The login of a new player plays the three tutorial races one after the other, each on its own socket. The
// first step of a race comes with the race, while the versus overlay is still up.
TEST_F(RaceTutorialEndToEndTest, TheThreeTutorialRacesOfANewPlayerPlayTheirStepsInTurn)
{
    LoadScenario("tutorial_races.json");
    StartClient();
    ASSERT_TRUE(WaitForOverlay("TutorialRaceOneStepOneOverlay")) << ::testing::PrintToString(Warnings());
    EXPECT_FALSE(HudShown()) << "a tutorial race holds its HUD back";
    ASSERT_TRUE(TapOk("TutorialRaceOneStepOneOverlay"));
    ASSERT_TRUE(WaitForMessages(1));
    EXPECT_EQ(PlayerMessages()[0], nlohmann::json::array({3}));
    ASSERT_TRUE(RunUntil([this] { return HudShown(); }));

    // Step 12, which the continue message brought, waits for the tune-up in slot 1.
    ASSERT_TRUE(WaitForOverlay("TutorialRaceOneStepTwoOverlay"));
    ASSERT_TRUE(TapOk("TutorialRaceOneStepTwoOverlay"));
    ASSERT_TRUE(RunUntil([] { return race::logic::RaceTime::RunningTime > 5.0; }));
    ASSERT_TRUE(TapNamed("BtnPowerUpSlot0"));
    ASSERT_TRUE(WaitForMessages(2));
    EXPECT_EQ(PlayerMessages()[1][2], 4);
    ASSERT_TRUE(RunFor(0.5));
    EXPECT_NE(vexa::platform::GameObject::Find("TutorialRaceOneStepTwoOverlay"), nullptr);
    ASSERT_TRUE(TapNamed("BtnPowerUpSlot1"));
    ASSERT_TRUE(WaitForMessages(3));
    EXPECT_EQ(PlayerMessages()[2][2], 7);
    ASSERT_TRUE(WaitForOverlayGone("TutorialRaceOneStepTwoOverlay"));
    // The slots are blocked again.
    ASSERT_TRUE(RunFor(2.0));
    ASSERT_TRUE(TapNamed("BtnPowerUpSlot0"));
    ASSERT_TRUE(RunFor(1.0));
    EXPECT_EQ(PlayerMessages().size(), 3u) << "a blocked slot sends nothing";

    // The result; the next tutorial race follows on a socket of its own, and its result the third.
    for (std::size_t race = 2; race <= 3; ++race)
    {
        SCOPED_TRACE(race);
        server.SendFrame(nlohmann::json::array({40}));
        ASSERT_TRUE(RunUntil([&] { return LogLinesContaining("scene    loaded Race (4)") == race; }));
        // Race two has no step: it is over once it is on screen.
        if (race == 2)
        {
            ASSERT_TRUE(
                RunUntil([this] { return LogLinesContaining("scene    unloaded VersusOverlay (66)") == 2; }));
        }
    }
    EXPECT_EQ(CountOf("/race/startTrainingRace/"), 3u);

    // Race three's pit-stop step closes when the pit flag, the server's answer to the toggle, turns on; the
    // last step then shows the loading overlay.
    ASSERT_TRUE(WaitForOverlay("TutorialRaceThreeStepTwoOverlay")) << ::testing::PrintToString(Warnings());
    ASSERT_TRUE(TapOk("TutorialRaceThreeStepTwoOverlay"));
    const std::size_t sent = PlayerMessages().size();
    ASSERT_TRUE(TapNamed("TglPitStop"));
    ASSERT_TRUE(WaitForMessages(sent + 1));
    EXPECT_EQ(PlayerMessages()[sent][0], 1);
    ASSERT_TRUE(WaitForOverlayGone("TutorialRaceThreeStepTwoOverlay"));
    const std::size_t shown = LogLinesContaining("loading  overlay shown");
    ASSERT_TRUE(WaitForOverlay("TutorialRaceThreeStepFiveOverlay"));
    ASSERT_TRUE(TapOk("TutorialRaceThreeStepFiveOverlay"));
    ASSERT_TRUE(WaitForMessages(sent + 2));
    EXPECT_EQ(PlayerMessages()[sent + 1], nlohmann::json::array({3}));
    ASSERT_TRUE(RunUntil([&] { return LogLinesContaining("loading  overlay shown") > shown; }));
}

}  // namespace
}  // namespace vexa::game
