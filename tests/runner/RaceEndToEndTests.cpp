// The client as shipped against the local game server: the tick announces the race, "/race/startRace" sets
// it up and the versus overlay enters the race scene, which loads the race HUD and the race's track.

#include "runner/LoopbackClientTest.h"

#include "data/ApplicationState.h"
#include "data/rows/RaceRows.h"
#include "framework/Scenes.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/ioc/Context.h"
#include "race/logic/track/IRaceSetupModel.h"
#include "platform/core/GameObject.h"
#include "race/view/EliminationWallBehaviour.h"
#include "race/logic/IRaceModel.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"
#include "platform/ioc/ContextView.h"
#include "race/logic/RaceTime.h"
#include "platform/core/EngineTime.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiDriver.h"
#include "platform/ui/UiInput.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

namespace vexa::game
{
namespace
{
class RaceEndToEndTest : public testing::LoopbackClientTest
{
protected:
    RaceEndToEndTest()
        : LoopbackClientTest(std::chrono::seconds{30})
    {
    }
    void SetUp() override
    {
        // The race clock is the process's; each race here starts it afresh.
        race::logic::RaceTime::StartTime = race::logic::RaceTime::RunningTime =
            race::logic::RaceTime::DeltaTime = 0;
        LoopbackClientTest::SetUp();
        LoadScenario("race.json");
    }

    // The race scenario's stream without its own result, which waits for a minute of real time: a test on
    // the manual clock sends the result itself once the client's race clock has passed the finish. Gives
    // the race clock's reading at the winner's finish.
    double LoadWholeRace()
    {
        std::ifstream file(testing::SourceFolder() / "testserver/scenarios/race.json");
        auto scenario = nlohmann::ordered_json::parse(file);
        auto& race = scenario["race"];
        race.erase("resultAfterSeconds");
        server.LoadScenarioText(scenario.dump());
        double finish = race["clock"].get<double>() + race["countdown"].get<double>();
        for (const auto& lap : race["cars"][0]["lapSeconds"]) finish += lap.get<double>();
        return finish;
    }

    // The player's messages the server has taken, in order (the client-ready answer left out).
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
    static std::string TextOf(std::string_view name)
    {
        const auto* object = vexa::platform::GameObject::Find(name);
        const auto* text = object != nullptr ? object->GetComponent<vexa::platform::Text>() : nullptr;
        return text != nullptr ? text->GetText() : "<no " + std::string(name) + ">";
    }
    static vexa::platform::Vector2 CentreOf(std::string_view name)
    {
        const auto* object = vexa::platform::GameObject::Find(name);
        return object != nullptr
                   ? vexa::platform::UiDriver::ScreenCenterOf(*object).value_or(vexa::platform::Vector2{})
                   : vexa::platform::Vector2{};
    }
    bool RaceClockPast(double seconds)
    {
        return RunUntil([seconds] { return race::logic::RaceTime::RunningTime > seconds; });
    }
    // Until the server's first time sync the race clock reads the engine's time.
    bool RaceClockStarted()
    {
        return RunUntil([this] { return LogLinesContaining("socket   state 2, answered ready") == 1; }) &&
               RunUntil([] { return race::logic::RaceTime::StartTime != 0.0f; });
    }

    // Where the race's moving things stand, in world space; the cars by car id.
    struct Placement
    {
        float RaceTime = 0;
        std::vector<vexa::platform::Vector3> Cars;
        vexa::platform::Vector3 Wall;
    };
    Placement Place() const
    {
        Placement placement;
        placement.RaceTime = race::logic::RaceTime::RunningTime;
        auto* root = vexa::platform::GameObject::Find("Race");
        auto* view = root != nullptr ? root->GetComponent<vexa::platform::ContextView>() : nullptr;
        if (view == nullptr || view->GetContext() == nullptr) return placement;
        auto model = view->GetContext()->GetInjector().TryGet<race::logic::IRaceModel>();
        if (model != nullptr)
            for (const auto& car : model->CarAnimationVos())
                if (const auto* object = car->View.Get())
                    placement.Cars.push_back(object->GetTransform().Position());
        if (const auto* wall = engine->FindObjectOfType<race::view::EliminationWallBehaviour>())
            placement.Wall = wall->GetGameObject().GetTransform().Position();
        return placement;
    }
};

TEST_F(RaceEndToEndTest, TheAnnouncedRaceIsSetUpAndEnteredThroughTheVersusOverlay)
{
    StartClient();
    ASSERT_TRUE(RunUntil([] { return ApplicationState::ActiveContext == ContextType::Race; })) << [&] {
        std::string all;
        for (const auto& l : Lines())
            if (l.find("tick") == std::string::npos) all += l + "\n";
        return all;
    }();
    EXPECT_EQ(CountOf("/race/startRace/"), 1u);
    ASSERT_TRUE(RunUntil([this] { return LogLinesContaining("scene    loaded RaceView (104)") == 1; }));
    ASSERT_TRUE(RunUntil([this] {
        const auto* active = engine->Scenes().GetActiveScene();
        return active != nullptr && active->BuildIndex() == 16;
    })) << "track 1 is scene 16";
    auto setup = vexa::platform::Context::Root()->GetInjector().Get<race::logic::IRaceSetupModel>();
    ASSERT_NE(setup->GetElement<RaceEntity>(), nullptr);
    EXPECT_EQ(setup->GetElements<RaceSubscriptionEntity>().size(), 2u);
    EXPECT_EQ(LogLinesContaining("scene    loaded VersusOverlay (66)"), 1u);
    EXPECT_EQ(LogLinesContaining("context  Race entered"), 1u);
}

// The socket's handshake, the race clock set by the server's time syncs, and the way back: a socket-state
// message other than "race" takes the player home with the connection-lost text.
TEST_F(RaceEndToEndTest, TheRaceSocketAnswersReadyFollowsTheServerClockAndReturnsHome)
{
    LoadScenario("race_broken_off.json");
    StartClient();
    ASSERT_TRUE(RunUntil([this] { return LogLinesContaining("socket   state 2, answered ready") == 1; }))
        << ::testing::PrintToString(Warnings());
    ASSERT_TRUE(server.WaitForFrames(1, std::chrono::seconds(5)));
    const auto frames = server.Frames();
    EXPECT_EQ(frames.front().decoded, nlohmann::json::array({61}));
    // The first time sync says the race is 1.3 s old: the clock is based on it, not on the engine's time.
    ASSERT_TRUE(RunUntil([] { return race::logic::RaceTime::StartTime != 0.0f; }));
    const float engineTime = vexa::platform::EngineTime::TimeSinceStart();
    EXPECT_NEAR(race::logic::RaceTime::RunningTime, 1.3f, 0.5f) << "engine time " << engineTime;
    // The start position of a car the race does not have (9) is dropped with one line.
    ASSERT_TRUE(RunUntil([this] { return LogLinesContaining("car 9 is not one of the 2 cars") == 1; }));
    ASSERT_TRUE(RunUntil([] { return ApplicationState::ActiveContext == ContextType::Home; }));
    EXPECT_EQ(LogLinesContaining("socket   state 0, leaving"), 1u);
}

// The whole road of a race: from Home into the race, the race replayed on the manual clock to its result, the
// reward fetched and collected on the winner's overlay, and back in Home.
TEST_F(RaceEndToEndTest, AWholeRaceIsReplayedToItsResultAndTheClientReturnsHome)
{
    const double finish = LoadWholeRace();
    StartClient();
    ASSERT_TRUE(RunUntil([this] { return LogLinesContaining("socket   state 2, answered ready") == 1; }));
    ASSERT_TRUE(RunUntil([] { return race::logic::RaceTime::StartTime != 0.0f; }));
    // Before the start the cars stand on their grid sections, just past the finish line.
    ASSERT_TRUE(RunUntil([] { return race::logic::RaceTime::RunningTime > 1.0f; }));
    const Placement grid = Place();
    ASSERT_EQ(grid.Cars.size(), 2u);

    // Once the race runs, the player fires the missile of slot 0 from the HUD, tapped on its centre (Top).
    ASSERT_TRUE(RunUntil([] { return race::logic::RaceTime::RunningTime > 5.0f; }));
    ASSERT_TRUE(TapNamed("BtnPowerUpSlot0"));
    ASSERT_TRUE(RunUntil([this] {
        const auto frames = server.Frames();
        return std::any_of(frames.begin(), frames.end(),
                           [](const auto& frame) { return frame.decoded[0] == 0; });
    })) << ::testing::PrintToString(Warnings());
    for (const auto& frame : server.Frames())
    {
        if (frame.decoded[0] != 0) continue;
        EXPECT_EQ(frame.decoded, nlohmann::json::parse("[0, 0, 4, 3, 0]")) << "car 0, missile 4, Left, Top";
        EXPECT_EQ(frame.refusal, "");
    }

    // The cars and the wall move round the track all race long, on the track's plane; the rival is in the
    // pit lane at 28 s, which bulges out to x 350 where the race lane stays within x 300. Once both have
    // finished, each stands on its grid section again: three whole laps.
    std::vector<Placement> placements;
    for (const double at : {8.0, 14.0, 20.0, 28.0, 36.0, 44.0, 52.0, 59.0, 64.0})
    {
        ASSERT_TRUE(RunUntil([&] { return race::logic::RaceTime::RunningTime > at; }));
        placements.push_back(Place());
        ASSERT_EQ(placements.back().Cars.size(), 2u);
    }
    for (std::size_t index = 0; index < placements.size(); ++index)
    {
        const Placement& now = placements[index];
        SCOPED_TRACE(now.RaceTime);
        for (const auto& car : now.Cars)
        {
            EXPECT_NEAR(car.y, 0.5f, 1e-3f);
            EXPECT_TRUE(car.x > -10.0f && car.x < 360.0f && car.z < 10.0f && car.z > -310.0f)
                << car.x << ", " << car.z;
        }
        if (index == 0) continue;
        const Placement& before = placements[index - 1];
        for (std::size_t car = 0; car < 2; ++car)
            EXPECT_GT(vexa::platform::Vector3::Distance(now.Cars[car], before.Cars[car]), 1.0f)
                << "car " << car;
        EXPECT_GT(vexa::platform::Vector3::Distance(now.Wall, before.Wall), 1.0f) << "the wall";
    }
    EXPECT_GT(placements[3].Cars[1].x, 310.0f) << "the rival's pit stop";
    for (std::size_t car = 0; car < 2; ++car)
        EXPECT_LT(vexa::platform::Vector3::Distance(placements.back().Cars[car], grid.Cars[car]), 1.0f)
            << "car " << car << " ends on its grid section";

    ASSERT_TRUE(RunUntil([&] { return race::logic::RaceTime::RunningTime > finish + 1.0; }));
    EXPECT_EQ(ApplicationState::ActiveContext, ContextType::Race) << "the race plays to its end";

    server.SendFrame(nlohmann::json::array({40}));
    // The result shows 3 s later, once its reward has come: the player won and has not collected it.
    ASSERT_TRUE(RunUntil([this] {
        return LogLinesContaining("scene    loaded WinnerRaceResultOverlay (63)") == 1;
    })) << ::testing::PrintToString(LinesContaining("race"));
    EXPECT_EQ(ApplicationState::ActiveContext, ContextType::Race) << "the result holds the race scene";
    ASSERT_TRUE(RunUntil([this] { return TapNamed("BtnCollect"); }));
    ASSERT_TRUE(RunUntil([] { return ApplicationState::ActiveContext == ContextType::Home; }));
    EXPECT_EQ(LogLinesContaining("scene    unloaded WinnerRaceResultOverlay (63)"), 1u);
    EXPECT_EQ(LogLinesContaining("context  Home entered"), 2u);
    // The run log reads the road: the start, the player's three laps, the finish won, the reward as the
    // server gave it, then its collection before Home.
    EXPECT_EQ(LogLinesContaining("race     started"), 1u);
    EXPECT_EQ(LinesContaining("race     lap "),
              (std::vector<std::string>{"race     lap 1 in 19.5 s", "race     lap 2 in 18.8 s",
                                        "race     lap 3 in 18.6 s"}));
    EXPECT_EQ(LogLinesContaining("race     finished, car 0 first: won"), 1u);
    EXPECT_EQ(LogLinesContaining("reward   won \"pvp\" race, 150 soft, 12 trophies"), 1u);
    const auto lines = Lines();
    const auto at = [&lines](std::string_view text, std::size_t from = 0) {
        for (std::size_t index = from; index < lines.size(); ++index)
            if (lines[index].find(text) != std::string::npos) return index;
        return lines.size();
    };
    const std::size_t collected = at("reward   collected");
    ASSERT_LT(collected, lines.size());
    EXPECT_LT(at("scene    loaded WinnerRaceResultOverlay"), collected);
    EXPECT_LT(collected, at("context  Home entered", at("context  Race entered")));

    std::vector<std::string> road;
    for (const auto& request : server.Requests())
        if (request.path.rfind("/race/", 0) == 0 || request.path.rfind("/misc/", 0) == 0)
            road.push_back(request.path);
    // The result posts the latency report of the one power-up tap before it fetches the reward.
    EXPECT_EQ(road, (std::vector<std::string>{"/race/startRace/", "/misc/logLatencies/",
                                              "/race/getRaceReward/", "/race/collectRaceReward/"}));
    // Every sound the race played is one the client knows.
    EXPECT_EQ(LinesContaining("is not registered"), std::vector<std::string>{});
}

// The HUD during the race: taps on the upper and the lower half of a slot fire its power-up with that half,
// a press slid off the slot fires nothing, the horn, an emoticon, muting the rival and the pit-stop wish go
// out, and the server's pit-stop flag is only shown.
TEST_F(RaceEndToEndTest, TheHudSendsThePlayersActionsAsTheServerTakesThem)
{
    LoadWholeRace();
    StartClient();
    ASSERT_TRUE(RaceClockStarted());
    ASSERT_TRUE(RaceClockPast(5.0));
    if (driver == nullptr) driver = std::make_unique<vexa::platform::UiDriver>(*engine);
    const vexa::platform::Vector2 slot = CentreOf("BtnPowerUpSlot0");
    driver->TapAt(slot + vexa::platform::Vector2{0.0f, 60.0f});
    ASSERT_TRUE(WaitForMessages(1)) << ::testing::PrintToString(Warnings());
    // The next energy value, 2 s after the start, lets the slot fire again.
    ASSERT_TRUE(RaceClockPast(6.0));
    driver->TapAt(slot + vexa::platform::Vector2{0.0f, -60.0f});
    ASSERT_TRUE(WaitForMessages(2));

    ASSERT_TRUE(RaceClockPast(8.0));
    vexa::platform::UiInput& input = vexa::platform::UiInput::For(*engine);
    input.QueuePointerDown(slot);
    ASSERT_TRUE(RunFor(0.5));
    input.QueuePointerMove(slot + vexa::platform::Vector2{0.0f, 300.0f});
    ASSERT_TRUE(RunFor(0.1));
    input.QueuePointerUp(slot + vexa::platform::Vector2{0.0f, 300.0f});
    ASSERT_TRUE(RunFor(0.5));
    EXPECT_EQ(PlayerMessages().size(), 2u) << "a press slid off fires nothing";

    ASSERT_TRUE(TapNamed("BtnSignalHorn"));
    ASSERT_TRUE(WaitForMessages(3));
    ASSERT_TRUE(TapNamed("EmoticonWidget"));
    ASSERT_TRUE(RunFor(0.2));
    ASSERT_TRUE(TapNamed("Emoticon4"));
    ASSERT_TRUE(WaitForMessages(4));
    // The bubble shows the choice for 2 s before it opens again.
    ASSERT_TRUE(RunFor(2.1));
    ASSERT_TRUE(TapNamed("EmoticonWidget"));
    ASSERT_TRUE(RunFor(0.2));
    ASSERT_TRUE(TapNamed("TglMute"));
    ASSERT_TRUE(WaitForMessages(5));
    ASSERT_TRUE(TapNamed("TglPitStop"));
    ASSERT_TRUE(WaitForMessages(6));
    server.SendFrame(nlohmann::json::array({10, 0, true}));
    server.SendFrame(nlohmann::json::array({10, 0, false}));
    ASSERT_TRUE(RunFor(1.0));
    EXPECT_EQ(PlayerMessages(),
              (std::vector<nlohmann::json>{
                  nlohmann::json::parse("[0, 0, 4, 3, 0]"), nlohmann::json::parse("[0, 0, 4, 3, 2]"),
                  nlohmann::json::parse("[6, 0]"), nlohmann::json::parse("[4, 0, 4]"),
                  nlohmann::json::parse("[5, 0, true]"), nlohmann::json::parse("[1, 0, true]")}))
        << "the server's flag sends nothing back";
    const auto* toggle = vexa::platform::GameObject::Find("TglPitStop");
    ASSERT_NE(toggle, nullptr);
    EXPECT_FALSE(toggle->GetComponent<vexa::platform::Toggle>()->IsOn())
        << "the toggle follows the server's flag";
}

// The header reads the race at its own moments: the second lap once the first is done, second place while
// the rival leads, the wall's countdown, and first place at the end. Every sound played is a known one.
TEST_F(RaceEndToEndTest, TheHeaderReadsTheLapsThePositionAndTheWallAsTheRaceGoes)
{
    const double finish = LoadWholeRace();
    StartClient();
    ASSERT_TRUE(RaceClockStarted());
    ASSERT_TRUE(RaceClockPast(4.0));
    EXPECT_EQ(TextOf("TxtCurrentLap"), "1/3");
    // The rival, off the line behind, leads from the end of its faster first lap.
    ASSERT_TRUE(RaceClockPast(22.5));
    EXPECT_EQ(TextOf("TxtCurrentPosition"), "<size=82>2</size>nd");
    ASSERT_TRUE(RaceClockPast(23.2));
    EXPECT_EQ(TextOf("TxtCurrentLap"), "2/3");
    // The wall counts 5 s down from 40 s after the start.
    ASSERT_TRUE(RaceClockPast(3.5 + 41.5));
    const auto* delay = vexa::platform::GameObject::Find("TxtEliminationDelay");
    ASSERT_NE(delay, nullptr);
    EXPECT_TRUE(delay->GetComponent<vexa::platform::Text>()->Enabled());
    EXPECT_THAT(TextOf("TxtEliminationDelay"), ::testing::MatchesRegex("[1-5]\\.[0-9]s"));
    EXPECT_THAT(TextOf("TxtEliminationDelayLabel"),
                ::testing::AnyOf("Elimination in", "Opponent eliminated in"));
    ASSERT_TRUE(RaceClockPast(finish + 1.0));
    EXPECT_EQ(TextOf("TxtCurrentPosition"), "<size=82>1</size>st");
    EXPECT_EQ(TextOf("TxtCurrentLap"), "4/3");
    EXPECT_FALSE(delay->GetComponent<vexa::platform::Text>()->Enabled()) << "the wall stopped with the race";
    EXPECT_EQ(LinesContaining("is not registered"), std::vector<std::string>{});
}

}  // namespace
}  // namespace vexa::game
