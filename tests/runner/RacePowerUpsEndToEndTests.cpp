// A race full of power-ups on loopback: the sounds of their activations and effects, the loops that end with
// their effects, the pools the used power-ups fill, the drones, a second race in the same run; and what the
// race screen shows of the cars: hit points, lanes, falling drops and horns.

#include "runner/LoopbackClientTest.h"

#include "data/ApplicationState.h"
#include "framework/pools/GamePool.h"
#include "platform/audio/SoundManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ioc/Context.h"
#include "platform/ioc/ContextView.h"
#include "platform/ioc/IPool.h"
#include "platform/ui/Text.h"
#include "race/logic/IRaceModel.h"
#include "race/logic/RaceEnums.h"
#include "race/logic/RaceTime.h"
#include "race/view/GenericDroneBehaviour.h"
#include "race/view/PlayPowerUpEffectSoundCommand.h"
#include "race/view/RaceCarView.h"
#include "race/view/SpawnDroneCommand.h"
#include "race/view/car/OrbitalDropIcon.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <set>
#include <string>
#include <vector>

namespace vexa::game
{
namespace
{
using vexa::platform::GameObject;
using vexa::platform::SoundEventKind;

class RacePowerUpsEndToEndTest : public testing::LoopbackClientTest
{
protected:
    RacePowerUpsEndToEndTest()
        : LoopbackClientTest(std::chrono::seconds{60})
    {
    }
    void SetUp() override
    {
        race::logic::RaceTime::StartTime = race::logic::RaceTime::RunningTime =
            race::logic::RaceTime::DeltaTime = 0;
        LoopbackClientTest::SetUp();
    }

    // A shipped scenario, changed by `patch` before the server takes it.
    void LoadPatched(const char* name, const std::function<void(nlohmann::ordered_json&)>& patch = {})
    {
        auto scenario = ScenarioJson(name);
        scenario["race"].erase("resultAfterSeconds");
        if (patch) patch(scenario);
        server.LoadScenarioText(scenario.dump());
    }
    bool RaceClockStarted()
    {
        return RunUntil([] { return race::logic::RaceTime::StartTime != 0.0f; });
    }
    bool RaceClockPast(double seconds)
    {
        return RunUntil([seconds] { return race::logic::RaceTime::RunningTime > seconds; });
    }
    vexa::platform::Injector* RaceInjector() const
    {
        auto* root = GameObject::Find("Race");
        auto* view = root != nullptr ? root->GetComponent<vexa::platform::ContextView>() : nullptr;
        return view != nullptr && view->GetContext() != nullptr ? &view->GetContext()->GetInjector()
                                                                : nullptr;
    }
    GameObject* Car(std::size_t carId) const
    {
        auto* injector = RaceInjector();
        auto model = injector != nullptr ? injector->TryGet<race::logic::IRaceModel>() : nullptr;
        if (model == nullptr || carId >= model->CarAnimationVos().size()) return nullptr;
        return model->CarAnimationVos()[carId]->View.Get();
    }
    vexa::platform::SoundManager& Sound()
    {
        return *std::dynamic_pointer_cast<vexa::platform::SoundManager>(client->Services().SoundManager);
    }
    std::vector<std::string> Started()
    {
        std::vector<std::string> names;
        for (const auto& event : Sound().Events())
            if (event.Kind == SoundEventKind::EffectStarted) names.push_back(event.Name);
        return names;
    }
    // Plays the race to its result and collects it: the client is Home again.
    void FinishAndCollect()
    {
        server.SendFrame(nlohmann::json::array({40}));
        ASSERT_TRUE(RunUntil([this] { return TapNamed("BtnCollect"); }));
        ASSERT_TRUE(RunUntil([] { return ApplicationState::ActiveContext == ContextType::Home; }));
    }
};

// `expected` appears in `heard` in this order, with anything between.
::testing::AssertionResult InOrder(const std::vector<std::string>& heard,
                                   const std::vector<std::string>& expected)
{
    auto from = heard.begin();
    for (const std::string& name : expected)
    {
        from = std::find(from, heard.end(), name);
        if (from == heard.end()) return ::testing::AssertionFailure() << name << " missing or out of order";
        ++from;
    }
    return ::testing::AssertionSuccess();
}

TEST_F(RacePowerUpsEndToEndTest, ThePowerUpsSoundInOrderTheirLoopsEndWithThemAndASecondRacePlaysThemAgain)
{
    LoadPatched("race_power_ups.json");
    StartClient();
    ASSERT_TRUE(RaceClockStarted());
    ASSERT_TRUE(RaceClockPast(1.0));
    // The used power-ups' message has filled the explosions: air ones for the drones.
    auto* injector = RaceInjector();
    ASSERT_NE(injector, nullptr);
    using GameObjectPool = vexa::platform::IPool<GameObject>;
    EXPECT_EQ(injector->Get<GameObjectPool>(race::logic::RaceElement::ExplosionAir)->InstanceCount(), 3);
    EXPECT_EQ(injector->Get<GameObjectPool>(race::logic::RaceElement::ExplosionGround)->InstanceCount(), 6);

    const double start = 3.5;
    ASSERT_TRUE(RaceClockPast(start + 19.5));
    ASSERT_TRUE(race::view::SpawnDroneCommand::ActiveDrones().contains(5)) << "the repair drone";
    ASSERT_TRUE(RaceClockPast(start + 41.0));
    const auto& attack = race::view::SpawnDroneCommand::ActiveDrones();
    ASSERT_TRUE(attack.contains(7)) << "the attack drone";
    EXPECT_GE(attack.at(7).Drone->GetComponent<race::view::GenericDroneBehaviour>()->CurrentPositionIndex(),
              0);
    // The race ends as the player finishes.
    ASSERT_TRUE(RaceClockPast(start + 57.0));

    EXPECT_TRUE(InOrder(Started(),
                        {
                            "sfx_powerups_missile_warning",
                            "sfx_powerups_homing_missile_launch",
                            "sfx_powerups_mine_deployed",
                            "sfx_powerups_missile_destroyed",
                            "sfx_powerups_electric_field_deployed",
                            "sfx_powerups_mine_explosion",
                            "sfx_powerups_electric_field_end",
                            "sfx_powerups_grappling_hook_hit",
                            "sfx_powerups_drone_flying_start",
                            "sfx_powerups_flamethrower_start",
                            "sfx_powerups_flamethrower_loop",
                            "sfx_powerups_flamethrower_end",
                            "sfx_powerups_drone_flying_end",
                            "sfx_powerups_drone_incoming",
                            "sfx_powerups_attack_drone_active_loop",
                            "sfx_powerups_missile_incoming",
                            "sfx_powerups_missile_warning",
                            "sfx_powerups_drone_destroyed",
                            "sfx_powerups_electric_field_hit",
                        }))
        << ::testing::PrintToString(Started());
    // An orbital drop is announced as soon as it arrives, ahead of its stamp.
    EXPECT_THAT(Started(), ::testing::Contains("sfx_powerups_orbital_drop_incoming_opponent"));
    // Every loop and held sound has ended with its effect: nothing is playing at the race end.
    const std::set<std::string> held{
        "sfx_powerups_attack_drone_active_loop", "sfx_powerups_flamethrower_loop",
        "sfx_powerups_grappling_hook_hit",       "sfx_powerups_drone_flying_loop",
        "sfx_powerups_homing_missile_loop",      "sfx_powerups_cluster_missile_loop",
        "sfx_powerups_mine_active_loop",         "sfx_powerups_electric_field_active"};
    std::set<std::string> heldHeard;
    for (const auto& event : Sound().Events())
        if (event.Kind == SoundEventKind::EffectStarted && held.contains(event.Name))
        {
            heldHeard.insert(event.Name);
            EXPECT_FALSE(Sound().IsPlaying(event.Handle)) << event.Name << " at " << event.Time;
        }
    EXPECT_EQ(heldHeard, held);
    EXPECT_TRUE(race::view::PlayPowerUpEffectSoundCommand::AudioLoops().empty());
    EXPECT_TRUE(race::view::SpawnDroneCommand::ActiveDrones().empty());
    EXPECT_EQ(LinesContaining("is not registered"), std::vector<std::string>{});
    // The rival's leech drone starts after the end and is still out when the player leaves.
    ASSERT_TRUE(RaceClockPast(start + 58.0));
    ASSERT_TRUE(race::view::SpawnDroneCommand::ActiveDrones().contains(12));

    // Home, and the server announces the next race: its effects are numbered from 1 again, and what the
    // last one left showing is gone.
    FinishAndCollect();
    race::logic::RaceTime::StartTime = 0;
    Sound().ClearEvents();
    server.QueueNotification(
        nlohmann::json::parse(R"({"Race": [{"id": 77, "racetrack_id": 1, "type": "pvp"}]})"));
    ASSERT_TRUE(RunUntil([this] { return LogLinesContaining("context  Race entered") == 2; }));
    ASSERT_TRUE(RaceClockStarted());
    ASSERT_TRUE(RaceClockPast(start + 19.5));
    const auto& drones = race::view::SpawnDroneCommand::ActiveDrones();
    ASSERT_TRUE(drones.contains(5)) << "the second race's repair drone";
    EXPECT_GE(drones.at(5).Drone->GetComponent<race::view::GenericDroneBehaviour>()->CurrentPositionIndex(),
              0);
    ASSERT_TRUE(RaceClockPast(start + 41.0));
    ASSERT_TRUE(race::view::PlayPowerUpEffectSoundCommand::AudioLoops().contains(7));
    EXPECT_TRUE(Sound().IsPlaying(race::view::PlayPowerUpEffectSoundCommand::AudioLoops().at(7)));
    EXPECT_THAT(Started(), ::testing::Contains("sfx_powerups_flamethrower_loop"));
    ASSERT_TRUE(RaceClockPast(start + 58.0));
    ASSERT_TRUE(drones.contains(12));
    GameObject* leech = drones.at(12).Drone.Get();
    ASSERT_NE(leech, nullptr) << "the second race's leech drone shows";
    EXPECT_TRUE(leech->ActiveInHierarchy());
    EXPECT_GE(leech->GetComponent<race::view::GenericDroneBehaviour>()->CurrentPositionIndex(), 0);
    ASSERT_TRUE(race::view::PlayPowerUpEffectSoundCommand::AudioLoops().contains(12));
    EXPECT_TRUE(Sound().IsPlaying(race::view::PlayPowerUpEffectSoundCommand::AudioLoops().at(12)))
        << "and its held loop plays";
}

// The rival's hit points after the player's missile, read on its stats panel in the race scenario.
TEST_F(RacePowerUpsEndToEndTest, TheRivalsPanelShowsItsHitPointsAfterTheMissile)
{
    LoadPatched("race.json");
    StartClient();
    ASSERT_TRUE(RaceClockStarted());
    ASSERT_TRUE(RaceClockPast(3.5 + 18.0));
    GameObject* rival = Car(1);
    ASSERT_NE(rival, nullptr);
    std::vector<std::string> texts;
    for (const auto* text : rival->GetComponentsInChildren<vexa::platform::Text>(true))
        if (text->GetGameObject().Name() == "TxtHealthPoints") texts.push_back(text->GetText());
    EXPECT_EQ(texts, std::vector<std::string>{"70/100"});
}

// Each car's body takes its lane on the side its end of the race gives, both drops the rival lets fall show
// their icons at once, and a horn the race has no clip for plays nothing.
TEST_F(RacePowerUpsEndToEndTest, TheCarsTakeTheirLanesByThePlayersCarTheDropsFallAndAnUnknownHornIsSilent)
{
    struct Case
    {
        const char* Scenario;
        float PlayerBodyX;
        float RivalBodyX;
    };
    const std::vector<Case> cases{
        {"race_hud.json", race::view::RaceCarView::LaneOffset, -race::view::RaceCarView::LaneOffset},
        {"race_hud_car1.json", -race::view::RaceCarView::LaneOffset, race::view::RaceCarView::LaneOffset},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Scenario);
        race::logic::RaceTime::StartTime = race::logic::RaceTime::RunningTime = 0;
        std::int32_t player = 0;
        LoadPatched(c.Scenario, [&player](nlohmann::ordered_json& scenario) {
            player = scenario.value("playerCarId", 0);
            // The player's car drives on the left, the rival's on the right.
            scenario["race"]["cars"][player]["drivingLane"] = 1;
            scenario["race"]["cars"][1 - player]["drivingLane"] = 2;
        });
        StartClient();
        ASSERT_TRUE(RaceClockStarted());
        ASSERT_TRUE(RaceClockPast(2.0));
        const auto bodyX = [this](std::size_t car) {
            GameObject* root = Car(car);
            GameObject* body =
                root != nullptr ? root->FindChild(std::string(race::view::RaceCarView::RacerName)) : nullptr;
            return body != nullptr ? body->GetTransform().LocalPosition().x : 99.0f;
        };
        EXPECT_FLOAT_EQ(bodyX(static_cast<std::size_t>(player)), c.PlayerBodyX);
        EXPECT_FLOAT_EQ(bodyX(static_cast<std::size_t>(1 - player)), c.RivalBodyX);

        ASSERT_TRUE(RaceClockPast(3.5 + 49.0));
        std::set<std::int32_t> falling;
        for (const auto* icon : engine->FindObjectsOfType<race::view::OrbitalDropIcon>())
            if (icon->ActiveId() != 0) falling.insert(icon->ActiveId());
        EXPECT_EQ(falling, (std::set<std::int32_t>{201, 202}));

        Sound().ClearEvents();
        server.SendFrame(nlohmann::json::parse(R"([46, 1, "sfx_signal_horn_unknown", 0])"));
        ASSERT_TRUE(RunUntil([this] { return LogLinesContaining("sfx_signal_horn_unknown") >= 1; }));
        EXPECT_TRUE(Started().empty());
        EXPECT_EQ(LogLinesContaining(
                      "Signal horn \"sfx_signal_horn_unknown\" not played: the client has no such horn"),
                  1u);
        StopClient();
    }
}

}  // namespace
}  // namespace vexa::game
