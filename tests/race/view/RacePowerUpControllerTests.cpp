/*
 * Plays power-up projectiles through their controller and checks the records, pooled objects and
 * particles they leave behind. A shot enters through HandleAnimationData, which adds a record to
 * the race model's list and lends an object from the pool of its kind and side. Play then runs the
 * controller for a frame at a time, and End dispatches the effect signal that finishes a
 * projectile. The outcome is read from the model's record list and from the pool counts, so a
 * projectile that ends has to leave both.
 */
#include "race/view/RacePlaybackFixture.h"

#include "platform/core/Transform.h"
#include "platform/render/ParticleSystem.h"
#include "race/view/ExplosionView.h"
#include "race/view/ProjectileView.h"
#include "race/view/RacePowerUpController.h"

#include <gmock/gmock.h>

namespace vexa::game::race::testing
{
namespace
{
using logic::RaceElement;
using vexa::platform::GameObject;

// Builds one server animation row; the defaults launch it at once from the start of its path. With
// delta_t at 10, the expected values below fit idx counted in tenths of a segment: idx 15 is
// segment 1 with 0.5 of it done, and with time at 1.0 a frame of 0.25 seconds adds 0.25.
std::shared_ptr<logic::AnimationObjectVo> Shot(std::int32_t id, std::uint32_t powerUpId, std::int32_t car,
                                               double stamp = 0.0, double idx = 0.0, double time = 1.0)
{
    auto item = std::make_shared<logic::AnimationObjectVo>();
    item->id = id;
    item->power_up_id = powerUpId;
    item->car_id = car;
    item->stamp = stamp;
    item->idx = idx;
    item->time = time;
    item->delta_t = 10.0;
    return item;
}

class RacePowerUpControllerTest : public RacePlaybackFixture
{
protected:
    // Runs ahead of the test body, so the controller is initialised before the first shot or end
    // signal reaches it.
    void SetUp() override { projectiles->Init(); }
    void Play(float seconds)
    {
        Frame(seconds, [this] { projectiles->Update(); });
    }
    // The server ends projectile `id`'s effect, on the player's side or not.
    void End(std::int32_t id, std::uint32_t powerUpId, bool isPlayer, std::int32_t endState = 0)
    {
        logic::PowerUpEffectStatsVo effect;
        effect.id = id;
        effect.power_up_id = powerUpId;
        effect.active = false;
        effect.end_state = endState;
        auto powerUp = setup->GetUniquePowerUpByPowerUpId(powerUpId);
        // The side passed here is the one the effect ended on, which need not be the side that
        // fired, so it cannot tell the controller which pool to give the object back to.
        injector->Get<logic::PowerUpEffectSignal>()->Dispatch(isPlayer, powerUp, effect);
    }
    logic::RaceAnimationVos& Records() { return model->PowerUpAnimationVos(); }
    // The index is a place in the record list, not a projectile id, and it shifts when an earlier
    // record is removed. Take the pointer before End if the object is still needed afterwards.
    GameObject* Object(std::size_t index) { return Records().at(index)->View.Get(); }
    // Objects the pool has made minus those idle in it, which leaves the number in use: three made
    // and one idle gives 2.
    int Lent(RaceElement element) { return Pool(element)->InstanceCount() - Pool(element)->Available(); }

    std::shared_ptr<view::RacePowerUpController> projectiles = Make<view::RacePowerUpController>();
};

TEST_F(RacePowerUpControllerTest, EachProjectileTakesAnObjectOfItsKindFromItsCarsSide)
{
    projectiles->HandleAnimationData(Shot(301, 4, 0));
    projectiles->HandleAnimationData(Shot(302, 4, 0));
    projectiles->HandleAnimationData(Shot(303, 4, 1));
    // Id 301 is already live, so this later row must neither add a fourth record nor take another
    // missile.
    projectiles->HandleAnimationData(Shot(301, 4, 0, 1.0, 10.0));
    ASSERT_EQ(Records().size(), 3u);
    EXPECT_EQ(Lent(RaceElement::MissilePlayer), 2);
    EXPECT_EQ(Lent(RaceElement::MissileOpponent), 1);
    EXPECT_EQ(Object(0)->Name(), "Missile_Player");
    EXPECT_NE(Object(0), Object(1));
    EXPECT_EQ(Object(2)->Name(), "Missile_Opponent");
    const auto* view = Object(2)->GetComponent<view::ProjectileView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->ActorId(), 303);
    EXPECT_EQ(view->CarId(), 1);
    EXPECT_EQ(view->PowerUpId(), 4u);
    EXPECT_EQ(Records()[2]->Id, 303);
    EXPECT_EQ(Records()[2]->CarId, 1);
    EXPECT_EQ(Records()[2]->SourcePool, RaceElement::MissileOpponent);

    // Kinds without a projectile, and power-ups the race's catalogue lacks, create nothing.
    for (std::uint32_t powerUpId : {7u, 1021u, 12345u})
        projectiles->HandleAnimationData(Shot(400, powerUpId, 0));
    EXPECT_EQ(Records().size(), 3u);
}

// Frames of 0.5 and 0.25 bring the clock to 0.75, short of the stamp at 1.0, and the third frame
// reaches it. These lengths are exact in binary, so their sum cannot fall just below the stamp.
// Idx 15 begins at 0.5 of segment 1, and the launching frame adds 0.25, hence 0.75.
TEST_F(RacePowerUpControllerTest, AProjectileWaitsUnlaunchedForItsStampThenIsPlacedAndLaunchedTogether)
{
    projectiles->HandleAnimationData(Shot(301, 14, 0, 1.0, 15.0));
    GameObject* mine = Object(0);
    auto& particles = *mine->GetComponent<vexa::platform::ParticleSystem>();
    int launches = 0;
    // Attached before the first frame, so that a launch ahead of the stamp would be counted too.
    mine->GetComponent<view::ProjectileView>()->OnLaunch.AddListener([&] { ++launches; });
    const auto parked = mine->GetTransform().Position();
    Play(0.5f);
    Play(0.25f);
    EXPECT_EQ(launches, 0);
    EXPECT_FALSE(particles.IsPlaying());
    EXPECT_EQ(mine->GetTransform().Position().x, parked.x);
    EXPECT_TRUE(Records()[0]->IsPaused);
    Play(0.25f);
    EXPECT_EQ(launches, 1);
    EXPECT_TRUE(particles.IsPlaying());
    EXPECT_FALSE(Records()[0]->IsPaused);
    EXPECT_EQ(Records()[0]->SegmentIndex, 1);
    EXPECT_FLOAT_EQ(Records()[0]->CurrentT, 0.75f) << "one frame's worth from its own index";
    Play(0.5f);
    EXPECT_EQ(launches, 1) << "launched once";
}

// A launch that ends its own projectile (the server's end already came) takes the record out of the list
// in the middle of the frame; the projectile after it is still played in that frame.
TEST_F(RacePowerUpControllerTest, AProjectileEndedByItsLaunchDoesNotHoldBackTheNextOne)
{
    projectiles->HandleAnimationData(Shot(301, 4, 0, 0.0, 0.0));
    projectiles->HandleAnimationData(Shot(302, 4, 1, 0.0, 0.0));
    // The listener runs inside Update, while the controller is working through the records. Its
    // signal removes the first record, which moves the second from index 1 to 0; that is why the
    // second is held by pointer.
    Object(0)->GetComponent<view::ProjectileView>()->OnLaunch.AddListener([this] { End(301, 4, true); });
    const std::shared_ptr<logic::RaceAnimationVo> second = Records()[1];
    Play(0.25f);
    ASSERT_EQ(Records().size(), 1u);
    EXPECT_EQ(Records()[0], second);
    EXPECT_FALSE(second->IsPaused) << "placed and launched in the same frame";
    EXPECT_FLOAT_EQ(second->CurrentT, 0.25f);
}

// The pool is settled at launch by kind and car. The end may come under another power-up id, such
// as 1009 for a hook fired as 9, and on either side, and neither may change where the object goes.
TEST_F(RacePowerUpControllerTest, AnEndedProjectileGoesBackToThePoolItCameFrom)
{
    struct Case
    {
        const char* Name;
        std::uint32_t LaunchedAs;
        std::int32_t Car;
        std::uint32_t EndedAs;
        bool EndedOnPlayersSide;
        RaceElement Pool;
    };
    const std::vector<Case> cases{
        {"missile ended on its own side", 4, 0, 4, true, RaceElement::MissilePlayer},
        // The effect ends on the car it hit: the opponent's.
        {"missile ended on the other side", 4, 0, 4, false, RaceElement::MissilePlayer},
        {"opponent's hook ended on the player", 9, 1, 1009, true, RaceElement::GrapplingHookOpponent},
        {"electric field ended as a field", 21, 0, 21, true, RaceElement::ElectricFieldPlayer},
        {"electric field ended as its effect", 21, 1, 1021, false, RaceElement::ElectricFieldOpponent},
    };
    std::int32_t id = 500;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        // A fresh id for each row, 501 to 505, ties the end signal to the shot just fired.
        ++id;
        projectiles->HandleAnimationData(Shot(id, c.LaunchedAs, c.Car));
        // One frame launches the projectile, so the reset has running particles to undo.
        Play(0.1f);
        GameObject* object = Object(Records().size() - 1);
        const int lentBefore = Lent(c.Pool);
        End(id, c.EndedAs, c.EndedOnPlayersSide);
        EXPECT_EQ(Lent(c.Pool), lentBefore - 1);
        EXPECT_TRUE(Records().empty());
        EXPECT_EQ(object->GetTransform().Position().x, 0.0f);
        EXPECT_EQ(object->GetTransform().Position().z, 0.0f);
        EXPECT_FALSE(object->GetComponent<vexa::platform::ParticleSystem>()->IsPlaying())
            << "the view is reset";
    }
    // The opponent's missile pool and the player's hook pool were not drawn on above, so a count
    // other than 0 there means an object was taken or returned on the wrong side.
    for (RaceElement element : {RaceElement::MissileOpponent, RaceElement::GrapplingHookPlayer,
                                RaceElement::ElectricFieldOpponent, RaceElement::ElectricFieldPlayer})
        EXPECT_EQ(Lent(element), 0);
}

TEST_F(RacePowerUpControllerTest, ADestroyedProjectileLeavesAGroundExplosionThatGoesBackByItself)
{
    projectiles->HandleAnimationData(Shot(301, 16, 1, 0.0, 25.0));
    Play(0.1f);
    // Read before the end, because ending puts the object back at the origin and drops its record.
    const auto wreck = Object(0)->GetTransform().Position();
    const int before = Lent(RaceElement::ExplosionGround);
    // End state 1 brings the explosion; the other tests end with the default 0.
    End(301, 16, false, 1);
    ASSERT_EQ(Lent(RaceElement::ExplosionGround), before + 1);
    GameObject* explosion = GameObject::Find("Explosion_Ground");
    ASSERT_NE(explosion, nullptr);
    EXPECT_NEAR(explosion->GetTransform().Position().x, wreck.x, 1e-4f);
    EXPECT_NEAR(explosion->GetTransform().Position().z, wreck.z, 1e-4f);
    auto& particles = *explosion->GetComponent<vexa::platform::ParticleSystem>();
    EXPECT_TRUE(particles.IsPlaying());
    // Emptying the particle system spares the test the explosion's full length. No end signal
    // follows, so the explosion has to notice by itself that it is over.
    particles.Stop(true, vexa::platform::ParticleSystemStopBehavior::StopEmittingAndClear);
    engine.StepFrames(2);
    EXPECT_EQ(Lent(RaceElement::ExplosionGround), before);
}

// The first shot begins at 3.5, and half a second at time 2.0 adds 0.25, so it is still in segment
// 3 when it ends. The second shot must show none of that progress when it takes over the same
// record.
TEST_F(RacePowerUpControllerTest, AReusedRecordStartsAfreshAndAResetStrandsTheLiveOnes)
{
    projectiles->HandleAnimationData(Shot(301, 4, 0, 0.0, 35.0, 2.0));
    Play(0.5f);
    const std::shared_ptr<logic::RaceAnimationVo> first = Records()[0];
    EXPECT_EQ(first->SegmentIndex, 3);
    End(301, 4, true);

    projectiles->HandleAnimationData(Shot(302, 14, 1, 2.0, 12.0));
    ASSERT_EQ(Records().size(), 1u);
    EXPECT_EQ(Records()[0], first) << "the record is taken again";
    EXPECT_EQ(first->Id, 302);
    EXPECT_EQ(first->CurrentTimeVo, nullptr);
    EXPECT_EQ(first->SegmentIndex, 0);
    EXPECT_EQ(first->CurrentT, 0.0f);
    EXPECT_TRUE(first->IsPaused);
    // The clock goes from 0.5 to 1.75 and then to the stamp at 2.0. Idx 12 is 1.2 segments, and
    // the launching frame makes it 1.45.
    Play(1.25f);
    Play(0.25f);
    EXPECT_EQ(first->SegmentIndex, 1);
    EXPECT_FLOAT_EQ(first->CurrentT, 0.45f) << "from its own index, not the earlier path";

    // Reset leaves the record in the model's list but cuts the controller's tie to it: later
    // frames do not move it, and an end signal for its id no longer removes it.
    projectiles->Reset();
    const float strandedAt = first->CurrentT;
    Play(0.1f);
    EXPECT_EQ(first->CurrentT, strandedAt);
    End(302, 14, false);
    EXPECT_EQ(Records().size(), 1u) << "a projectile without its queue is not ended";
}

}  // namespace
}  // namespace vexa::game::race::testing
