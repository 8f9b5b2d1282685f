/*
 * Taps power-up slots in a running race and compares the MessagePack frames that reach the socket
 * with the expected arrays. SetUp starts the race, loads the HUD on top of it and puts one
 * power-up into slot 2. Each gesture is then played over several engine frames before the socket
 * is read, and the recorded frames are cleared between steps so that a comparison sees only its
 * own taps.
 */
#include "race/logic/RaceTestContext.h"

#include "data/rows/CardRows.h"
#include "data/services/ILatencyTrackingService.h"
#include "framework/Scenes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/InputScript.h"
#include "platform/ui/UiDriver.h"
#include "race/logic/IRaceModel.h"
#include "race/view/RaceViewScenes.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <vector>

namespace vexa::game::race::testing
{
namespace
{
using json = nlohmann::json;

// Ignores its calls, since the test looks at what is sent and not at how long it took.
class NoLatencies final : public ILatencyTrackingService
{
public:
    void Reset() override {}
    void PowerUpClicked(std::uint32_t, float) override {}
    void PowerUpServerCallback(std::uint32_t, float) override {}
    void PowerUpActivated(std::uint32_t, float) override {}
    void LatencyIndicatorShown(bool) override {}
    void LogLatencies() override {}
};

// A running race with its HUD scene loaded, played through the same taps an input script makes.
class PowerUpSlotsTest : public RaceFixture
{
protected:
    void SetUp() override
    {
        extendRoot = [](vexa::platform::Injector& injector) {
            injector.Bind<ILatencyTrackingService>()
                .ToValue(std::static_pointer_cast<ILatencyTrackingService>(std::make_shared<NoLatencies>()))
                .CrossContext();
        };
        StartMain();
        engine.Scenes().RegisterScene(Scenes::RaceView, "RaceView", &view::RaceViewScenes::BuildRaceView);
        StartRace();
        engine.Scenes().LoadSceneAsync(Scenes::RaceView, vexa::platform::LoadSceneMode::Additive);
        // The scene loads asynchronously, so frames are stepped until the slot's button exists,
        // ten at the most.
        for (int frame = 0; frame < 10 && vexa::platform::UiDriver::FindObject("BtnPowerUpSlot2") == nullptr;
             ++frame)
            engine.StepFrames(1);
        setup->SetPlayerCarId(1);
        auto powerUp = std::make_shared<PowerUpEntity>();
        powerUp->power_up_id = 7;
        // Index 2 belongs to BtnPowerUpSlot2. Car 1 and id 7 come back as the second and third
        // numbers of the expected frames; slot 0 stays empty for the last check.
        Race().Get<logic::IRaceModel>()->PowerUpSlots()[2] = powerUp;
    }
    void Play(const std::function<void()>& gesture)
    {
        gesture();
        for (int frame = 0; frame < 10 && driver->IsBusy(); ++frame) engine.StepFrames(1);
    }
    // Decodes the whole record in sending order without clearing it.
    std::vector<json> SentFrames() const
    {
        std::vector<json> frames;
        for (const auto& bytes : socket->Sent) frames.push_back(json::from_msgpack(bytes));
        return frames;
    }

    std::unique_ptr<vexa::platform::UiDriver> driver = std::make_unique<vexa::platform::UiDriver>(engine);
};

TEST_F(PowerUpSlotsTest, ATapOnASlotReachesTheSocketAsItsTriggerWithTheHalfItLandedOn)
{
    // A script's tap by name lands on the slot's centre, which counts as its upper half.
    vexa::platform::InputScript script("tap BtnPowerUpSlot2\n");
    script.Start(engine);
    // A script that fails uses up its ten frames, and the assertion then prints its message.
    for (int frame = 0; frame < 10 && script.Status() != vexa::platform::InputScriptStatus::Finished; ++frame)
        engine.StepFrames(1);
    ASSERT_EQ(script.Status(), vexa::platform::InputScriptStatus::Finished) << script.Failure().Message;
    script.Stop();
    EXPECT_EQ(SentFrames(), std::vector<json>{json::array({0, 1, 7, 3, 0})});

    const auto centre =
        vexa::platform::UiDriver::ScreenCenterOf(*vexa::platform::UiDriver::FindObject("BtnPowerUpSlot2"));
    ASSERT_TRUE(centre);
    socket->Sent.clear();
    Play([&] { driver->TapAt(*centre + vexa::platform::Vector2{0.0f, -60.0f}); });
    Play([&] { driver->TapAt(*centre + vexa::platform::Vector2{0.0f, 60.0f}); });
    EXPECT_EQ(SentFrames(), (std::vector<json>{json::array({0, 1, 7, 3, 2}), json::array({0, 1, 7, 3, 0})}));

    socket->Sent.clear();
    // The tap itself must succeed, so an empty socket means the slot sent nothing, not that its
    // button was missed.
    Play([&] { ASSERT_TRUE(driver->Tap("BtnPowerUpSlot0")); });
    EXPECT_TRUE(socket->Sent.empty()) << "slot 0 holds no power-up yet";
}

}  // namespace
}  // namespace vexa::game::race::testing
