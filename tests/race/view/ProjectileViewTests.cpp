/*
 * Drives projectiles through launch, flight and reset on simulated time and checks their sounds,
 * trails, particles and animations on either side of an expected change. Take borrows an object
 * from its pool, activates it and gives it the sound manager and its data, all before Launch,
 * which the tests call themselves. Step then moves the engine clock, so nothing waits in real
 * time. Sound checks read the events recorded since the last ClearEvents.
 */
#include "race/view/RacePlaybackFixture.h"

#include "platform/render/Animation.h"
#include "platform/render/TrailRenderer.h"
#include "race/view/GrapplingHookView.h"
#include "race/view/ProjectileView.h"
#include "race/view/RaceSounds.h"

#include <gmock/gmock.h>

namespace vexa::game::race::testing
{
namespace
{
using logic::RaceElement;
using ::testing::ElementsAreArray;
using vexa::platform::GameObject;
using vexa::platform::SoundEventKind;

// A projectile of each kind as its pool lends it, with every race clip known.
class ProjectileViewTest : public RacePlaybackFixture
{
protected:
    ProjectileViewTest()
    {
        for (const auto& clip : view::RaceSoundClips)
            sound->RegisterClip(std::string(clip.Name), clip.Seconds);
        for (const auto& clip : view::ProjectileSoundClips)
            sound->RegisterClip(std::string(clip.Name), clip.Seconds);
    }
    // Nothing is handed back to the pool here, so a further call for the same element gets another
    // instance, not the one already reset.
    view::ProjectileView& Take(RaceElement element, std::uint32_t powerUpId)
    {
        GameObject* object = Pool(element)->GetInstance();
        object->SetActive(true);
        auto* projectile = object->GetComponent<view::ProjectileView>();
        projectile->SetSoundManager(sound);
        projectile->SetData(301, 0, powerUpId);
        return *projectile;
    }
    void Step(double seconds) { engine.AdvanceSeconds(seconds); }
};

TEST_F(ProjectileViewTest, EachKindPlaysItsSoundsOnLaunch)
{
    struct Case
    {
        RaceElement Element;
        std::uint32_t PowerUpId;
        std::vector<std::string> Sounds;
    };
    // An empty list is an expectation too: hook 9 plays a launch sound while hook 1009 has to stay
    // silent. The freeze and acid missiles share a launch sound and use the homing missile's loop.
    const std::vector<Case> cases{
        {RaceElement::MissilePlayer,
         4,
         {"sfx_powerups_homing_missile_launch", "sfx_powerups_homing_missile_loop"}},
        {RaceElement::ClusterMissileOpponent,
         37,
         {"sfx_powerups_cluster_missile_launch", "sfx_powerups_cluster_missile_loop"}},
        {RaceElement::FreezeMissilePlayer,
         16,
         {"sfx_powerups_freeze_missile_launch", "sfx_powerups_homing_missile_loop"}},
        {RaceElement::AcidMissileOpponent,
         38,
         {"sfx_powerups_freeze_missile_launch", "sfx_powerups_homing_missile_loop"}},
        {RaceElement::MinePlayer, 14, {"sfx_powerups_mine_active_loop"}},
        {RaceElement::SpikeStripOpponent, 13, {}},
        {RaceElement::ElectricFieldPlayer, 21, {"sfx_powerups_electric_field_active"}},
        {RaceElement::GrapplingHookPlayer, 9, {"sfx_powerups_grappling_hook_launch"}},
        {RaceElement::GrapplingHookOpponent, 1009, {}},
        {RaceElement::FreezeMinePlayer, 33, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << "power-up " << c.PowerUpId);
        sound->ClearEvents();
        view::ProjectileView& projectile = Take(c.Element, c.PowerUpId);
        projectile.Launch();
        // Leaves time for a loop that starts later than the launch. The match is exact and
        // ordered, so an extra sound or a loop heard before its launch sound fails too.
        Step(1.1);
        EXPECT_THAT(Heard(SoundEventKind::EffectStarted), ElementsAreArray(c.Sounds));
        projectile.Reset();
        // Lets the reset's fade run out within this case rather than in the next one.
        Step(1.0);
    }
}

TEST_F(ProjectileViewTest, AResetFadesTheFlyingSoundInsteadOfCuttingIt)
{
    for (const auto& [element, powerUpId] :
         std::vector<std::pair<RaceElement, std::uint32_t>>{{RaceElement::MissilePlayer, 4},
                                                            {RaceElement::MineOpponent, 14},
                                                            {RaceElement::ElectricFieldPlayer, 21}})
    {
        SCOPED_TRACE(::testing::Message() << "power-up " << powerUpId);
        view::ProjectileView& projectile = Take(element, powerUpId);
        projectile.Launch();
        Step(1.5);
        // Drops what launch and flight recorded, so the one stop counted below can only come after
        // the reset.
        sound->ClearEvents();
        projectile.Reset();
        // The fade is still running at 0.1 s and over by 0.25 s (0.1 + 0.15), with exactly one
        // stop.
        Step(0.1);
        EXPECT_TRUE(Heard(SoundEventKind::EffectStopped).empty());
        Step(0.15);
        EXPECT_EQ(Heard(SoundEventKind::EffectStopped).size(), 1u);
    }
}

TEST_F(ProjectileViewTest, AMissilesTrailShowsOnlyOnceItHasLeftAndGoesWithTheReset)
{
    for (RaceElement element : {RaceElement::MissilePlayer, RaceElement::ClusterMissileOpponent})
    {
        SCOPED_TRACE(::testing::Message() << "pool " << static_cast<int>(element));
        view::ProjectileView& missile = Take(element, 4);
        auto* trail = missile.GetGameObject().GetComponentInChildren<vexa::platform::TrailRenderer>();
        ASSERT_NE(trail, nullptr);
        // Twice: a reused missile hides its trail again.
        for (int flight = 0; flight < 2; ++flight)
        {
            struct Moment
            {
                double After;
                bool Shown;
            };
            missile.Launch();
            double elapsed = 0.0;
            for (const Moment& moment :
                 std::vector<Moment>{{0.0, false}, {0.25, false}, {0.35, true}, {2.0, true}})
            {
                // Moments count from the launch while Step takes a difference: 0, 0.25, 0.1 and
                // 1.65 s. The trail has to appear between 0.25 and 0.35 s.
                Step(moment.After - elapsed);
                elapsed = moment.After;
                EXPECT_EQ(trail->Emitting(), moment.Shown) << moment.After << " s after launch " << flight;
            }
            missile.Reset();
            // Checked without a step in between: the reset itself has to stop the trail and drop
            // its points, not some later frame.
            EXPECT_FALSE(trail->Emitting());
            EXPECT_EQ(trail->PositionCount(), 0u);
        }
    }
}

TEST_F(ProjectileViewTest, AMineLandsInsteadOfStartingDelayedParticlesAndIsRewoundByTheReset)
{
    view::ProjectileView& mine = Take(RaceElement::MinePlayer, 14);
    // With this delay the particles would be due before the last check at 0.25 s, so their absence
    // there means something. The landing itself starts between 0.15 and 0.25 s.
    mine.ParticleDelay = 0.1f;
    auto* landing = mine.GetGameObject().GetComponentInChildren<vexa::platform::Animation>();
    auto* particles = mine.GetGameObject().GetComponent<vexa::platform::ParticleSystem>();
    ASSERT_NE(landing, nullptr);
    mine.Launch();
    Step(0.15);
    EXPECT_FALSE(landing->IsPlaying());
    Step(0.1);
    EXPECT_TRUE(landing->IsPlaying());
    EXPECT_FALSE(particles->IsPlaying()) << "the landing cancelled the delayed particles";
    mine.Reset();
    EXPECT_FALSE(landing->IsPlaying());
    // Being stopped is not enough: the state's time has to be back at 0, or a reused mine could
    // begin where its last landing ended.
    EXPECT_FLOAT_EQ(landing->States().front()->Time, 0.0f);
    EXPECT_GT(landing->SampleCount(), 0);
}

TEST_F(ProjectileViewTest, AHookThatHitsSwapsItsFlightForItsHitAndItsResetEmptiesTheLine)
{
    // The cast is unchecked and holds only because the objects of this pool carry a
    // GrapplingHookView.
    auto& hook = static_cast<view::GrapplingHookView&>(Take(RaceElement::GrapplingHookPlayer, 1009));
    auto* flight = hook.GetGameObject().GetComponent<vexa::platform::ParticleSystem>();
    // Started by hand so that there is a flight for the launch to end; without it the IsAlive
    // check could pass for nothing.
    flight->Play(false);
    hook.Launch();
    auto* hit = hook.GetGameObject().GetChild(1)->GetComponent<vexa::platform::ParticleSystem>();
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit->IsPlaying());
    EXPECT_FALSE(flight->IsAlive(false));
    const std::vector<vexa::platform::Vector3> points{{1, 1.8f, 0}, {2, 1.8f, 0}};
    hook.DrawLine(points);
    EXPECT_EQ(hook.Line()->PositionCount(), 2u);
    hook.Reset();
    EXPECT_EQ(hook.Line()->PositionCount(), 0u);
    EXPECT_FALSE(hit->IsPlaying());
}

}  // namespace
}  // namespace vexa::game::race::testing
