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
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace vexa::game
