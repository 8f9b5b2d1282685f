/*
 * Checks two race views on bare game objects, without a context: the projectile's delayed launch
 * particles and the elimination wall's change of look. The fixture loads a scene to create the
 * objects in, and the tests move time on through the engine, since delays and start-up work run
 * only when it is stepped. Tweens are cancelled before the scene is unloaded, so that no pending
 * one meets a destroyed object.
 */
#include "framework/pools/GamePool.h"
#include "framework/views/UiBuilder.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"
#include "platform/tween/Tweens.h"
#include "race/view/EliminationWallBehaviour.h"
#include "race/view/ProjectileView.h"

#include <gtest/gtest.h>

namespace vexa::game::race::view
{
namespace
{
using vexa::platform::GameObject;

class RaceViewTest : public ::testing::Test
{
protected:
    RaceViewTest() { engine.Scenes().LoadScene(0); }
    ~RaceViewTest() override
    {
        vexa::platform::Tweens::CancelAll();
        engine.Scenes().UnloadAllNow();
    }
    GameObject& Create(std::string_view name)
    {
        return *GameObject::CreateInScene(std::string(name), *engine.Scenes().GetActiveScene());
    }

    vexa::platform::Engine engine;
};

TEST_F(RaceViewTest, AProjectileLaunchesItsParticlesAfterItsDelayAndRaisesOnLaunch)
{
    GameObject& object = Create("Missile_Player");
    auto& particles = object.AddComponent<vexa::platform::ParticleSystem>();
    auto& projectile = object.AddComponent<ProjectileView>();
    projectile.SetData(7, 1, 4u);
    EXPECT_EQ(projectile.ActorId(), 7);
    EXPECT_EQ(projectile.CarId(), 1);
    EXPECT_EQ(projectile.PowerUpId(), 4u);
    int launches = 0;
    projectile.OnLaunch.AddListener([&] { ++launches; });
    // The delay holds back the particles alone: the launch event is raised within Launch itself,
    // and the particles play once 0.6 s have passed the 0.5 s delay.
    projectile.ParticleDelay = 0.5f;
    projectile.Launch();
    EXPECT_EQ(launches, 1);
    EXPECT_FALSE(particles.IsPlaying());
    engine.AdvanceSeconds(0.6);
    EXPECT_TRUE(particles.IsPlaying());

    projectile.Launch();
    // Reset comes before the second delay runs out. The particles must be silent 0.6 s later, so
    // it has to stop those of the first launch as well as the pending ones.
    projectile.Reset();
    engine.AdvanceSeconds(0.6);
    EXPECT_FALSE(particles.IsPlaying()) << "a reset cancels the pending particles";
}

TEST_F(RaceViewTest, TheWallWidensAndSwapsItsLookWhileActive)
{
    GameObject& wall = Create("EliminationWall");
    GameObject& trailObject = Child(wall, "Trail");
    auto& trail = trailObject.AddComponent<vexa::platform::TrailRenderer>();
    GameObject& active = Child(wall, "Active");
    auto& activeParticles = active.AddComponent<vexa::platform::ParticleSystem>();
    auto& defaultParticles = wall.AddComponent<vexa::platform::ParticleSystem>();
    auto& behaviour = wall.AddComponent<EliminationWallBehaviour>();
    behaviour.Trail = &trail;
    behaviour.ActiveParticles = &activeParticles;
    behaviour.DefaultParticles = &defaultParticles;
    // The default particles start with the first frame, without a call to Deactivate.
    engine.StepFrames(1);
    EXPECT_TRUE(defaultParticles.IsPlaying());

    behaviour.Activate();
    // The trail is three times as wide while active, 12 against 4.
    EXPECT_FLOAT_EQ(trail.WidthMultiplier(), 12.0f);
    EXPECT_TRUE(activeParticles.IsPlaying());
    behaviour.Deactivate();
    EXPECT_FLOAT_EQ(trail.WidthMultiplier(), 4.0f);
    EXPECT_TRUE(defaultParticles.IsPlaying());
}

}  // namespace
}  // namespace vexa::game::race::view
