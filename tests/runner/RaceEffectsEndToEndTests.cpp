// The race's camera, sector lights and connection marks in the client as shipped, against the local game
// server: the rig flies in to the player's start position and follows from the start, the race end slows the
// race down for a while, and pongs held back by the server show as a slow, then a bad connection in the
// race's latency report.

#include "runner/LoopbackClientTest.h"

#include "platform/core/Engine.h"
#include "platform/core/EngineTime.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ioc/Context.h"
#include "platform/ioc/ContextView.h"
#include "platform/math/Vector3.h"
#include "race/logic/IRaceModel.h"
#include "race/logic/RaceTime.h"
#include "race/view/CameraController.h"
#include "framework/views/ColorConstants.h"
#include "race/view/ConnectivityIndicatorView.h"
#include "race/view/SectionHighlighterView.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <functional>
#include <tuple>
#include <vector>
#include <string>

namespace vexa::game
{
namespace
{
using race::logic::RaceTime;
using vexa::platform::EngineTime;
using vexa::platform::GameObject;
using vexa::platform::Vector3;

class RaceEffectsEndToEndTest : public testing::LoopbackClientTest
{
protected:
    RaceEffectsEndToEndTest()
        : LoopbackClientTest(std::chrono::seconds{40})
    {
    }
    void SetUp() override
    {
        RaceTime::StartTime = RaceTime::RunningTime = RaceTime::DeltaTime = 0;
        LoopbackClientTest::SetUp();
    }

    // The race scenario without its own result, which waits for a minute of real time. Gives the race
    // clock's reading at the winner's finish.
    double LoadWholeRace()
    {
        auto scenario = ScenarioJson("race.json");
        auto& race = scenario["race"];
        race.erase("resultAfterSeconds");
        server.LoadScenarioText(scenario.dump());
        double finish = race["clock"].get<double>() + race["countdown"].get<double>();
        for (const auto& lap : race["cars"][0]["lapSeconds"]) finish += lap.get<double>();
        return finish;
    }
    static std::shared_ptr<race::logic::IRaceModel> RaceModel()
    {
        auto* root = GameObject::Find("Race");
        auto* view = root != nullptr ? root->GetComponent<vexa::platform::ContextView>() : nullptr;
        if (view == nullptr || view->GetContext() == nullptr) return nullptr;
        return view->GetContext()->GetInjector().TryGet<race::logic::IRaceModel>();
    }
    // How far the camera rig stands from the player's car; negative while either is missing.
    static float RigToPlayer()
    {
        const auto model = RaceModel();
        const GameObject* rig = GameObject::FindWithTag(race::view::CameraController::CameraRigTag);
        if (model == nullptr || rig == nullptr || model->CarAnimationVos().empty()) return -1.0f;
        const GameObject* car = model->CarAnimationVos()[0]->View.Get();
        if (car == nullptr) return -1.0f;
        return Vector3::Distance(rig->GetTransform().Position(), car->GetTransform().Position());
    }
    bool RaceClockPast(double seconds)
    {
        return RunUntil([seconds] { return RaceTime::RunningTime > seconds; });
    }
};

TEST_F(RaceEffectsEndToEndTest, TheCameraFliesInFollowsAndSlowsTheRaceEnd)
{
    const double finish = LoadWholeRace();
    StartClient();
    // The player's start position starts the fly-in, 400 units behind the car.
    ASSERT_TRUE(RunUntil([] { return RigToPlayer() > 390.0f; }));
    ASSERT_TRUE(RunFor(1.5));
    EXPECT_GT(RigToPlayer(), 1.0f);
    EXPECT_LT(RigToPlayer(), 300.0f);
    // Eased out: 0.2 s before its end, the last 2 units remain (the race start, 3 s in, takes over).
    ASSERT_TRUE(RunFor(1.3));
    EXPECT_LT(RigToPlayer(), 4.0f) << "the fly-in takes 3 s";
    EXPECT_GT(RigToPlayer(), 0.1f);

    // From the start the rig follows the car round the track, a little behind it.
    ASSERT_TRUE(RaceClockPast(3.6));
    for (const double at : {8.0, 14.0, 20.0})
    {
        ASSERT_TRUE(RaceClockPast(at));
        SCOPED_TRACE(at);
        EXPECT_GE(RigToPlayer(), 0.0f);
        EXPECT_LT(RigToPlayer(), 120.0f);
    }

    // The race end (the winner's finish) slows the race to a twentieth for 2.8 s of real time.
    ASSERT_TRUE(RunUntil([] { return EngineTime::TimeScale() < 1.0f; }));
    EXPECT_FLOAT_EQ(EngineTime::TimeScale(), 0.05f);
    EXPECT_GT(RaceTime::RunningTime, finish - 0.5);
    const float slowedAt = EngineTime::UnscaledTime();
    ASSERT_TRUE(RunUntil([] { return EngineTime::TimeScale() == 1.0f; }));
    EXPECT_NEAR(EngineTime::UnscaledTime() - slowedAt, 2.8f, 0.05f);
}

TEST_F(RaceEffectsEndToEndTest, PongsHeldBackShowASlowThenABadConnectionInTheLatencyReport)
{
    const double finish = LoadWholeRace();
    StartClient();
    ASSERT_TRUE(RunUntil([this] { return LogLinesContaining("socket   state 2, answered ready") == 1; }));
    ASSERT_TRUE(RaceClockPast(5.0));
    // The report goes out for a race in which the player used a power-up.
    ASSERT_TRUE(TapNamed("BtnPowerUpSlot0"));
    const auto* mark = GameObject::Find("ConnectivityIndicator");
    ASSERT_NE(mark, nullptr);
    const auto* view = mark->GetComponent<race::view::ConnectivityIndicatorView>();
    EXPECT_FALSE(view->IsVisible());

    // The grade is looked at with every message; the server's pit-stop flag is one the race shrugs off.
    const auto gradedAs = [&](const vexa::platform::Color& color) {
        return RunUntil([&] {
            server.SendFrame(nlohmann::json::array({10, 0, false}));
            const auto tint = view->Parts().ImgConnectivityMark->GetColor();
            return view->IsVisible() && tint.r == color.r && tint.g == color.g && tint.b == color.b;
        });
    };
    server.SetPongDelay(std::chrono::milliseconds{400});
    ASSERT_TRUE(gradedAs(ColorConstants::PaintYellow)) << "slow";
    server.SetPongDelay(std::chrono::milliseconds{600});
    ASSERT_TRUE(gradedAs(ColorConstants::PerformanceRed)) << "bad";
    server.SetPongDelay(std::chrono::milliseconds{0});

    ASSERT_TRUE(RaceClockPast(finish + 1.0));
    server.SendFrame(nlohmann::json::array({40}));
    ASSERT_TRUE(RunUntil([this] { return CountOf("/misc/logLatencies/") == 1; }));
    const auto report = nlohmann::json::parse(RequestsTo("/misc/logLatencies/").front().body);
    const auto& params = report["body"]["params"];
    EXPECT_EQ(params["connection_slow"], 1) << report.dump();
    EXPECT_EQ(params["connection_bad"], 1) << report.dump();
}

// Every table of that name in the scenario, wherever it lies.
void ForEachTable(nlohmann::ordered_json& node, const std::string& name,
                  const std::function<void(nlohmann::ordered_json&)>& visit)
{
    if (node.is_object())
        for (auto& [key, value] : node.items())
        {
            if (key == name && value.is_array()) visit(value);
            ForEachTable(value, name, visit);
        }
    else if (node.is_array())
        for (auto& value : node) ForEachTable(value, name, visit);
}

// Section 10 (the first of segment 2) is a sector-boost sector; both cars boost in it from 2 s after the
// start, the rival until 4 s, the player until 6 s.
TEST_F(RaceEffectsEndToEndTest, BothCarsBoostingInOneSectorLightItInTheMixedColour)
{
    auto scenario = ScenarioJson("race.json");
    ForEachTable(scenario, "RacetrackSegment", [](nlohmann::ordered_json& rows) {
        for (auto& row : rows)
            if (row["segment_number"] == 2) row["t_sec_0"] = 1 << 10;
    });
    ForEachTable(scenario, "PowerUp", [](nlohmann::ordered_json& rows) {
        rows.push_back(
            {{"id", 40}, {"power_up_id", 40}, {"name", "sector_boost"}, {"level", 1}, {"bit_field", 10}});
    });
    auto& events = scenario["race"]["events"];
    for (const auto& [at, car, on] : std::vector<std::tuple<double, int, bool>>{
             {2.0, 0, true}, {2.0, 1, true}, {4.0, 1, false}, {6.0, 0, false}})
        events.push_back({{"at", at}, {"frame", nlohmann::ordered_json::array({16, car, 40, 10, on})}});
    scenario["race"].erase("resultAfterSeconds");
    server.LoadScenarioText(scenario.dump());
    StartClient();
    ASSERT_TRUE(RunUntil([] { return RaceTime::StartTime != 0.0f; }));

    ASSERT_TRUE(RunUntil([] {
        return vexa::platform::Engine::Current().FindObjectOfType<race::view::SectionHighlighterView>() !=
               nullptr;
    }));
    const auto* view =
        vexa::platform::Engine::Current().FindObjectOfType<race::view::SectionHighlighterView>();
    ASSERT_NE(view->ActiveLine(10), nullptr) << "the flagged section starts a run";
    const auto colour = [view] { return view->ActiveLine(10)->ColorGradient().ColorKeys().front().KeyColor; };
    const vexa::platform::Color mixed =
        vexa::platform::Color::Lerp(ColorConstants::PaintBlue, ColorConstants::PaintYellow, 0.5f);
    ASSERT_TRUE(RaceClockPast(3.5 + 3.0));
    EXPECT_EQ(view->FlagsOf(10), 3);
    EXPECT_EQ(colour(), mixed);
    ASSERT_TRUE(RaceClockPast(3.5 + 5.0));
    EXPECT_EQ(view->FlagsOf(10), 1);
    EXPECT_EQ(colour(), ColorConstants::PaintBlue);
    ASSERT_TRUE(RaceClockPast(3.5 + 8.0));
    EXPECT_EQ(view->FlagsOf(10), 0);
    EXPECT_FALSE(view->ActiveLine(10)->GetGameObject().ActiveSelf()) << "faded out";
}

}  // namespace
}  // namespace vexa::game
