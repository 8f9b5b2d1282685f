// The developer's power-up dashboard in a race against a debug server: its first shortcut key fires the
// first power-up of the race for the player's own car, whichever car that is.

#if VEXA_DEVELOPER_BUILD

#include "runner/LoopbackClientTest.h"

#include "framework/Scenes.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/KeyCode.h"
#include "platform/ui/UiInput.h"
#include "race/logic/RaceTime.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace vexa::game
{
namespace
{
class PowerUpsDashboardEndToEndTest : public testing::LoopbackClientTest
{
protected:
    PowerUpsDashboardEndToEndTest()
        : LoopbackClientTest(std::chrono::seconds{30}, true)
    {
    }
    void SetUp() override
    {
        // These clock values are static and keep the reading of an earlier race in the same
        // process, so they go back to zero before the client starts.
        race::logic::RaceTime::StartTime = race::logic::RaceTime::RunningTime =
            race::logic::RaceTime::DeltaTime = 0;
        LoopbackClientTest::SetUp();
    }

    // Runs the whole check for one scenario. The two tests differ in the scenario and in the car
    // id expected in the message.
    void Expect(const std::string& scenario, int playerCarId)
    {
        LoadScenario(scenario);
        StartClient();
        ASSERT_TRUE(RunUntil([this] { return LogLinesContaining("socket   state 2, answered ready") == 1; }));
        ASSERT_TRUE(RunFor(1.0));
        // Loaded additively, so the running race stays loaded beneath the dashboard.
        engine->Scenes().LoadSceneAsync(Scenes::RaceDebugView, vexa::platform::LoadSceneMode::Additive);
        ASSERT_TRUE(
            RunUntil([] { return vexa::platform::GameObject::Find("PowerUpsDashboard") != nullptr; }));
        ASSERT_TRUE(RunFor(0.2));
        vexa::platform::UiInput& input = vexa::platform::UiInput::For(*engine);
        // The key is held for 0.1 s before its release, so that frames run while it is down.
        input.QueueKeyDown(vexa::platform::KeyCode::Alpha1);
        ASSERT_TRUE(RunFor(0.1));
        input.QueueKeyUp(vexa::platform::KeyCode::Alpha1);
        ASSERT_TRUE(RunUntil([this] { return !DeveloperMessages().empty(); }));
        // Only the second element depends on the player: [11, 0, 1, 3, 1] for car zero, [11, 1, 1,
        // 3, 1] for car one.
        EXPECT_EQ(DeveloperMessages()[0], (nlohmann::json::array({11, playerCarId, 1, 3, 1})));
    }

    // Picks the frames whose first element is 11; the array and empty checks come first so that
    // indexing is valid. A frame the server refused fails the test here but is still returned.
    std::vector<nlohmann::json> DeveloperMessages() const
    {
        std::vector<nlohmann::json> messages;
        for (const auto& frame : server.Frames())
            if (frame.decoded.is_array() && !frame.decoded.empty() && frame.decoded[0] == 11)
            {
                EXPECT_EQ(frame.refusal, "") << frame.decoded.dump();
                messages.push_back(frame.decoded);
            }
        return messages;
    }
};

// The first power-up of both shipped races is the shield (1).
TEST_F(PowerUpsDashboardEndToEndTest, AShortcutFiresThePowerUpForThePlayersOwnCarZero)
{
    Expect("race_hud.json", 0);
}

TEST_F(PowerUpsDashboardEndToEndTest, AShortcutFiresThePowerUpForThePlayersOwnCarOne)
{
    Expect("race_hud_car1.json", 1);
}

}  // namespace
}  // namespace vexa::game

#endif
