/*
 * Checks what starting and leaving a race does to the application around it: frame rate, music
 * volume, active context and scene switches. It also checks which container owns the race's
 * objects. Pools, signals and controllers belong to the race's own container, while the root
 * container outlives a race and must not hold them.
 */
#include "race/logic/RaceTestContext.h"

#include "data/rows/AccountRows.h"
#include "data/ApplicationState.h"
#include "data/rows/ServerConfigRows.h"
#include "framework/Scenes.h"
#include "platform/core/EngineTime.h"
#include "platform/ioc/IPool.h"
#include "race/logic/IRaceController.h"
#include "race/logic/RaceContext.h"
#include "race/logic/RaceEnums.h"
#include "race/logic/RaceSignals.h"

namespace vexa::game::race::testing
{
namespace
{
using GameObjectPool = vexa::platform::IPool<vexa::platform::GameObject>;

// Starts the main context only. Each test starts the race itself, so that it can set preferences
// or the volume beforehand.
class RaceContextTest : public RaceFixture
{
protected:
    void SetUp() override { StartMain(); }
};

TEST_F(RaceContextTest, BatterySafeModeOnlyForTheExactTextTrue)
{
    struct Case
    {
        const char* Value;
        int FrameRate;
    };
    const std::vector<Case> cases{{"True", 30}, {"true", 60}, {"1", 60}, {"", 60}, {nullptr, 60}};
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.Value ? item.Value : "(missing)");
        // The preferences outlive a round of the loop, so the missing case would otherwise see the
        // text of the case before.
        preferences->DeleteKey(logic::RaceContext::BatterySafeModeKey);
        if (item.Value) preferences->SetString(logic::RaceContext::BatterySafeModeKey, item.Value);
        // 45 is neither of the expected rates, so a start that leaves the rate alone fails in
        // every case.
        vexa::platform::EngineTime::SetTargetFrameRate(45);
        StartRace();
        EXPECT_EQ(vexa::platform::EngineTime::TargetFrameRate(), item.FrameRate);
        EXPECT_EQ(ApplicationState::ActiveContext, ContextType::Race);
        engine.Scenes().UnloadSceneAsync(Scenes::Race);
        // Unloading is asynchronous and needs frames to finish before the next case starts its
        // race.
        engine.StepFrames(3);
        race.reset();
    }
}

TEST_F(RaceContextTest, MusicIsLoweredWhileTheRaceStarts)
{
    sound->SetMusicVolume(1.0f);
    StartRace();
    EXPECT_FLOAT_EQ(sound->MusicVolume(), 0.25f);
}

TEST_F(RaceContextTest, CollectingTheRewardLeavesTheRace)
{
    StartRace();
    std::vector<std::int32_t> switches;
    connections.push_back(Root().Get<SwitchContextSignal>()->AddListener(
        [&](std::int32_t scene) { switches.push_back(scene); }));
    Root().Get<RaceRewardCollectedSignal>()->Dispatch();
    EXPECT_EQ(switches, std::vector<std::int32_t>{Scenes::Home});

    engine.Scenes().UnloadSceneAsync(Scenes::Race);
    engine.StepFrames(3);
    // The signal lives in the root container and can still be dispatched after the race, so the
    // race's listener has to go with the race; otherwise a second switch would be counted.
    Root().Get<RaceRewardCollectedSignal>()->Dispatch();
    EXPECT_EQ(switches.size(), 1u) << "no race, nothing to leave";
}

TEST_F(RaceContextTest, OnePoolPerRaceElementName)
{
    StartRace();
    auto damage = Race().Get<GameObjectPool>(logic::RaceElement::DamageValueText);
    ASSERT_NE(damage, nullptr);
    // Asking twice gives the same pool, and another element gives another pool: the element is
    // part of the binding's key.
    EXPECT_EQ(damage, Race().Get<GameObjectPool>(logic::RaceElement::DamageValueText));
    EXPECT_NE(damage, Race().Get<GameObjectPool>(logic::RaceElement::ExplosionAir));
    for (const auto& asset : logic::RaceElementNames::Pools)
        EXPECT_NE(Race().TryGet<GameObjectPool>(asset.Element), nullptr);
    EXPECT_FALSE(Root().HasBinding<GameObjectPool>(logic::RaceElement::DamageValueText));
}

TEST_F(RaceContextTest, RaceSignalsAndControllersAreTheContextsOwn)
{
    StartRace();
    auto start = Race().Get<logic::RaceStartSignal>();
    EXPECT_EQ(start, Race().Get<logic::RaceStartSignal>());
    EXPECT_NE(Race().TryGet<logic::IRaceController>(), nullptr);
    EXPECT_NE(Race().TryGet<logic::LeaveRaceSignal>(), nullptr);
    EXPECT_NE(Race().TryGet<logic::SwitchCameraTargetSignal>(), nullptr);
    // A binding in the root container would let signals and their listeners carry over from one
    // race to the next.
    EXPECT_FALSE(Root().HasBinding<logic::RaceStartSignal>());
}

}  // namespace
}  // namespace vexa::game::race::testing
