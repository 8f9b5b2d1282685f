/*
 * Runs particle systems inside a real Engine to check when a run counts as ended and how play and
 * stop travel to child objects. Time is driven by hand through the engine, and the stop callback
 * records the scaled clock, so the expected times can be worked out from duration and lifetime.
 */
#include "platform/core/Engine.h"
#include "platform/core/EngineTime.h"
#include "platform/core/GameObject.h"
#include "platform/render/ParticleSystem.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace vexa::platform
{
namespace
{

constexpr double Frame = 1.0 / 60.0;

enum class Action
{
    None,
    Stop,
    StopAndClear,
};

struct StopCase
{
    std::string name;
    bool loop;
    Action action;                       // taken after 1 s of scaled time
    // Empty means that the callback must not run at all.
    std::optional<double> expectedStop;  // scaled seconds at which OnStopped runs
};

// Duration 2 s, particles live 0.5 s, time at half speed: the clock must be the scaled one.
TEST(ParticleSystemTest, StoppedCallbackRunsOnceWhenTheRunEndsAndItsParticlesDie)
{
    // The non-looping run emits until 2 s and its last particles live 0.5 s more, so it ends at
    // 2.5. A stop at 1 s leaves particles until 1.5, while clearing removes them at 1.
    const std::vector<StopCase> cases = {
        {"non-looping run ends after duration and lifetime", false, Action::None, 2.5},
        {"looping run never stops by itself", true, Action::None, std::nullopt},
        {"stop lets live particles fade", true, Action::Stop, 1.5},
        {"stop and clear ends at once", true, Action::StopAndClear, 1.0},
    };
    for (const StopCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new engine for each case starts the clock at zero again, which the absolute stop times
        // rely on.
        Engine engine;
        EngineTime::SetTimeScale(0.5f);
        ParticleSystem& system = GameObject::Create("fx")->AddComponent<ParticleSystem>();
        system.SetLoop(c.loop);
        system.SetDuration(2.0f);
        system.SetStartLifetime(0.5f);
        std::vector<double> stops;
        system.OnStopped = [&](ParticleSystem&) { stops.push_back(EngineTime::TimeSinceStart()); };
        system.Play();

        engine.AdvanceSeconds(2.0);  // 1 s scaled
        if (c.action == Action::Stop) system.Stop();
        if (c.action == Action::StopAndClear)
            system.Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
        if (c.action != Action::None)
        {
            // Playing ends with the stop call itself, even while particles are still fading.
            EXPECT_FALSE(system.IsPlaying());
        }
        // Another 5 s scaled, far past the latest expected stop, so a second callback would show
        // up in the count.
        engine.AdvanceSeconds(10.0);

        if (!c.expectedStop)
        {
            EXPECT_TRUE(stops.empty());
            EXPECT_TRUE(system.IsAlive());
            continue;
        }
        ASSERT_EQ(stops.size(), 1u);
        EXPECT_NEAR(stops[0], *c.expectedStop, Frame);
        EXPECT_FALSE(system.IsAlive());
        EXPECT_TRUE(system.IsStopped());
    }
}

TEST(ParticleSystemTest, PlayAndStopReachChildSystemsUnlessToldNot)
{
    Engine engine;
    GameObject* root = GameObject::Create("root");
    ParticleSystem& parent = root->AddComponent<ParticleSystem>();
    GameObject* hidden = GameObject::Create("child", root);
    ParticleSystem& child = hidden->AddComponent<ParticleSystem>();
    hidden->SetActive(false);

    parent.Play(false);
    EXPECT_FALSE(child.IsPlaying());
    // The second Play reaches the child although its object is inactive. The parent is already
    // running, so its play count stays at 1.
    parent.Play();
    EXPECT_TRUE(child.IsPlaying());

    parent.Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(parent.IsAlive());
    EXPECT_FALSE(child.IsPlaying());
    EXPECT_EQ(parent.PlayCount(), 1);
}

}  // namespace
}  // namespace vexa::platform
