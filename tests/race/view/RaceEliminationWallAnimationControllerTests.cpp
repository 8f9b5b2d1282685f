/*
 * Checks how the elimination wall controller plays a queue of timed items: where the wall stands,
 * whether it looks active, which delays it reports and which sounds it starts. A test queues items
 * through HandleAnimationData and then moves the race clock with Play, which runs one Update per
 * call however long the step is. Reported delays and sound events pile up over a whole test, so a
 * later expectation also lists what earlier steps added.
 */
#include "race/view/RacePlaybackFixture.h"

#include "platform/core/Transform.h"
#include "race/view/EliminationWallBehaviour.h"
#include "race/view/RaceEliminationWallAnimationController.h"

#include <gmock/gmock.h>

namespace vexa::game::race::testing
{
namespace
{
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using vexa::platform::GameObject;
using vexa::platform::SoundEventKind;

// Stamp is the race time at which the item falls due and time is how long it lasts, so stamp 1
// with time 1 covers race seconds 1 to 2.
std::shared_ptr<logic::EliminationWallAnimationTimeVo> WallItem(double stamp, double idx, double time,
                                                                double delay)
{
    auto item = std::make_shared<logic::EliminationWallAnimationTimeVo>();
    item->id = 99;
    item->stamp = stamp;
    item->idx = idx;
    item->time = time;
    item->delta_t = 10.0;
    item->delay = delay;
    // The wall's look follows the delay alone.
    item->active = delay <= 0.0;
    return item;
}

class RaceEliminationWallTest : public RacePlaybackFixture
{
protected:
    void SetUp() override
    {
        // Init comes first so that Wall() and Behaviour(), which dereference the record and its
        // view without a check, can be used from the first line of a test.
        wall->Init();
        connection = injector->Get<logic::EliminationDelaySignal>()->AddListener(
            [this](float delay) { delays.push_back(delay); });
    }
    void Play(float seconds)
    {
        Frame(seconds, [this] { wall->Update(); });
    }
    GameObject* Wall() const { return wall->Record()->View.Get(); }
    view::EliminationWallBehaviour& Behaviour() const
    {
        return *Wall()->GetComponent<view::EliminationWallBehaviour>();
    }
    bool ActiveLook() const { return Behaviour().ActiveParticles->IsPlaying(); }

    // Initialised after the base constructor has run, so the injector already holds the bindings
    // that Make needs.
    std::shared_ptr<view::RaceEliminationWallAnimationController> wall =
        Make<view::RaceEliminationWallAnimationController>();
    std::vector<float> delays;
    vexa::platform::SignalConnection connection;
};

TEST_F(RaceEliminationWallTest, TheWallIsMadeUnderTheRaceRootWithItsOwnParts)
{
    ASSERT_NE(Wall(), nullptr);
    EXPECT_EQ(wall->Record()->Id, 1000);
    EXPECT_EQ(Wall()->Parent(), root);
    view::EliminationWallBehaviour& behaviour = Behaviour();
    ASSERT_NE(behaviour.Trail.Get(), nullptr);
    EXPECT_EQ(behaviour.Trail->GetGameObject().Parent(), Wall())
        << "the copy's own trail, not the template's";
    EXPECT_FALSE(behaviour.Trail->GetGameObject().ActiveSelf());
}

TEST_F(RaceEliminationWallTest, DelaysFiveFourZeroActivateWithTheCountdownThenDeactivateAndReportZero)
{
    // The three items follow one another without a gap. The Play calls below bring the race clock
    // to 0.1, 0.6, 1.1 and 2.1, which takes the first item, stays in it, then takes the second and
    // the third.
    wall->HandleAnimationData(WallItem(0.0, 0.0, 1.0, 5.0));
    wall->HandleAnimationData(WallItem(1.0, 10.0, 1.0, 4.0));
    wall->HandleAnimationData(WallItem(2.0, 20.0, 1.0, 0.0));
    Play(0.1f);
    EXPECT_TRUE(wall->IsActive());
    EXPECT_TRUE(Behaviour().Trail->GetGameObject().ActiveSelf()) << "the first placement starts the trail";
    EXPECT_TRUE(ActiveLook());
    EXPECT_FLOAT_EQ(Behaviour().Trail->WidthMultiplier(), 12.0f);
    EXPECT_THAT(Heard(SoundEventKind::EffectStarted), ElementsAre("sfx_race_elimination_wall_countdown"));
    EXPECT_THAT(delays, ElementsAre(5.0f));

    Play(0.5f);
    EXPECT_THAT(delays, ElementsAre(5.0f)) << "the delay is reported only when an item is taken";
    Play(0.5f);
    EXPECT_THAT(delays, ElementsAre(5.0f, 4.0f));
    EXPECT_EQ(Heard(SoundEventKind::EffectStarted).size(), 1u) << "one countdown while the wall stays active";

    Play(1.0f);
    EXPECT_FALSE(wall->IsActive());
    EXPECT_THAT(delays, ElementsAre(5.0f, 4.0f, 0.0f));
    EXPECT_FLOAT_EQ(Behaviour().Trail->WidthMultiplier(), 4.0f);
    EXPECT_FALSE(ActiveLook());
    // The fade runs on engine time, which Play does not move, so the engine has to be advanced
    // separately before the stop is heard.
    engine.AdvanceSeconds(0.3);
    EXPECT_THAT(Heard(SoundEventKind::EffectStopped), ElementsAre("sfx_race_elimination_wall_countdown"))
        << "the countdown is faded out";
}

TEST_F(RaceEliminationWallTest, AnItemWithoutADurationChangesNeitherPlaceNorLook)
{
    wall->HandleAnimationData(WallItem(0.0, 5.0, 1.0, 0.0));
    // Due at second 1 with a delay of 6, which would turn the wall active if its zero duration did
    // not rule it out.
    wall->HandleAnimationData(WallItem(1.0, 30.0, 0.0, 6.0));
    Play(0.5f);
    // Taken at race time 0.5, inside the first item; the steps to 1.5 and 2.5 pass the second
    // item's stamp and must leave this position as it is.
    const auto placed = Wall()->GetTransform().Position();
    Play(1.0f);
    Play(1.0f);
    EXPECT_FALSE(wall->IsActive());
    EXPECT_THAT(delays, IsEmpty());
    EXPECT_THAT(Heard(SoundEventKind::EffectStarted), IsEmpty());
    EXPECT_EQ(Wall()->GetTransform().Position().x, placed.x);
    EXPECT_EQ(Wall()->GetTransform().Position().z, placed.z);
}

TEST_F(RaceEliminationWallTest, AResetEmptiesTheQueueButTheCurrentItemPlaysOn)
{
    wall->HandleAnimationData(WallItem(0.0, 0.0, 2.0, 0.0));
    wall->HandleAnimationData(WallItem(2.0, 30.0, 1.0, 3.0));
    Play(0.5f);
    wall->Reset();
    Play(0.5f);
    // The race clock stands at 1.0 in an item that began at 0 and lasts 2, hence 0.5: the reset
    // did not restart or end it.
    EXPECT_FLOAT_EQ(wall->Record()->CurrentT, 0.5f);
    // This reaches race time 3.0, past the dropped item's stamp of 2, where its delay of 3 would
    // have made the wall active.
    Play(2.0f);
    EXPECT_FALSE(wall->IsActive()) << "the dropped item never came";
}

}  // namespace
}  // namespace vexa::game::race::testing
