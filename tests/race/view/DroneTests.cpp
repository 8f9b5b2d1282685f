/*
 * Follows power-up effect signals into the drones, position slots and sounds they cause, on two
 * bare cars. Effect dispatches one signal, and the two commands bound to it handle the sound and
 * the drone; the tests then find the drone by its effect id and step the engine. The table of
 * drones, the slot flags and the held sound loops belong to classes, not to a fixture, so they
 * outlast a test. The fixture therefore ends the race both before and after each test.
 */
#include "race/view/RacePlaybackFixture.h"

#include "platform/ioc/CommandBinder.h"
#include "platform/math/Random.h"
#include "race/view/GenericDroneBehaviour.h"
#include "race/view/PlayPowerUpEffectSoundCommand.h"
#include "race/view/RacePowerUpController.h"
#include "race/view/RaceSounds.h"
#include "race/view/SpawnDroneCommand.h"

#include <gmock/gmock.h>

#include <set>

namespace vexa::game::race::testing
{
namespace
{
using logic::RaceElement;
using ::testing::Contains;
using ::testing::Each;
using ::testing::Not;
using vexa::platform::GameObject;
using vexa::platform::SoundEventKind;
using view::GenericDroneBehaviour;

// Two placed cars (root and body) and the drone commands, with the race templates' drones.
class DroneTest : public RacePlaybackFixture
{
protected:
    DroneTest()
    {
        // A fixed seed gives every test the same run of random numbers, so a failure can be
        // repeated.
        vexa::platform::Random::SetSeed(7);
        for (const auto& clip : view::RaceSoundClips)
            sound->RegisterClip(std::string(clip.Name), clip.Seconds);
        for (const auto& clip : view::ProjectileSoundClips)
            sound->RegisterClip(std::string(clip.Name), clip.Seconds);
        // The loop index becomes the CarId, which is what the carId given to Effect refers to.
        for (int car = 0; car < 2; ++car)
        {
            GameObject* carRoot = GameObject::Create("Car" + std::to_string(car), root);
            GameObject::Create("Body", carRoot);
            auto vo = std::make_shared<logic::RaceAnimationVo>();
            vo->View = carRoot;
            vo->CarId = car;
            model->CarAnimationVos().push_back(vo);
        }
        commands.Bind<logic::PowerUpEffectSignal, view::PlayPowerUpEffectSoundCommand>();
        commands.Bind<logic::PowerUpEffectSignal, view::SpawnDroneCommand>();
        // What earlier tests of the run left behind.
        EndRace();
    }
    ~DroneTest() override { EndRace(); }

    // A newly made controller has seen none of the effects, yet its Dispose clears them all,
    // because the drones, slots and loops are reached through static functions.
    void EndRace() { Make<view::RacePowerUpController>()->Dispose(); }
    // The same id starts an effect with active true and ends it with active false; endState says
    // how it ended. The signal's first argument is true for car 0 only.
    void Effect(std::int32_t id, std::uint32_t powerUpId, bool active, std::int32_t carId = 0,
                std::int32_t endState = 0)
    {
        logic::PowerUpEffectStatsVo vo;
        vo.id = id;
        vo.power_up_id = powerUpId;
        vo.active = active;
        vo.end_state = endState;
        vo.car_id = carId;
        injector->Get<logic::PowerUpEffectSignal>()->Dispatch(carId == 0, nullptr, vo);
    }
    // Returns null when the id has no entry, when the entry no longer holds an object, or when the
    // object lacks the behaviour.
    GenericDroneBehaviour* Drone(std::int32_t id) const
    {
        const auto& shown = view::SpawnDroneCommand::ActiveDrones();
        const auto found = shown.find(id);
        GameObject* object = found != shown.end() ? found->second.Drone.Get() : nullptr;
        return object != nullptr ? object->GetComponent<GenericDroneBehaviour>() : nullptr;
    }
    void Step(double seconds) { engine.AdvanceSeconds(seconds); }

    // Built after the base fixture's injector and before the constructor body, which already binds
    // to it.
    vexa::platform::CommandBinder commands{injector};
};

TEST_F(DroneTest, OffensiveDronesOfBothCarsNeverShareASlotAndASixthStaysPut)
{
    // Attack and leech drones on both cars take the front slots; a repair drone hovers behind.
    const std::vector<std::pair<std::uint32_t, std::int32_t>> offensive{{18, 0}, {19, 1}, {18, 1}};
    for (std::size_t index = 0; index < offensive.size(); ++index)
        Effect(static_cast<std::int32_t>(index + 1), offensive[index].first, true, offensive[index].second);
    Effect(10, 12, true);
    ASSERT_NE(Drone(10), nullptr);
    // 120 steps of 0.05 seconds cover six seconds, and the slots are checked after each step
    // because drones may change place in between.
    for (int frame = 0; frame < 120; ++frame)
    {
        Step(0.05);
        std::set<std::int32_t> slots;
        for (std::int32_t id = 1; id <= 3; ++id) slots.insert(Drone(id)->CurrentPositionIndex());
        // Two drones in one slot would collapse into one entry and leave fewer than three.
        ASSERT_EQ(slots.size(), 3u) << "frame " << frame;
        // A single drone without a slot would still give three distinct values, so -1 is ruled out
        // separately.
        ASSERT_THAT(slots, Not(Contains(-1)));
    }
    // After all the moves exactly three front flags are set; a slot not given back on leaving
    // would push the count higher.
    EXPECT_EQ(std::count(GenericDroneBehaviour::UsedFrontPositionFlags().begin(),
                         GenericDroneBehaviour::UsedFrontPositionFlags().end(), true),
              3);
    EXPECT_EQ(std::count(GenericDroneBehaviour::UsedRearPositionFlags().begin(),
                         GenericDroneBehaviour::UsedRearPositionFlags().end(), true),
              1);

    // Two more offensive drones, one on each car, join the first three and fill the front slots,
    // which both cars share.
    Effect(4, 19, true, 0);
    Effect(5, 18, true, 1);
    Step(1.0);
    EXPECT_THAT(GenericDroneBehaviour::UsedFrontPositionFlags(), Each(true));
    Effect(6, 18, true, 0);
    GenericDroneBehaviour* sixth = Drone(6);
    ASSERT_NE(sixth, nullptr);
    const auto angle = sixth->GetGameObject().GetTransform().LocalEulerAngles();
    Step(2.0);
    // With the front full the sixth drone exists but holds no slot, and its angle is unchanged
    // after two seconds.
    EXPECT_EQ(sixth->CurrentPositionIndex(), -1);
    EXPECT_FLOAT_EQ(sixth->GetGameObject().GetTransform().LocalEulerAngles().y, angle.y) << "it does not hop";
}

TEST_F(DroneTest, ADroneEndedByExplodeOrMeltBlowsUpAndOneThatExpiredFliesOut)
{
    struct Case
    {
        std::int32_t EndState;
        bool Explodes;
        const char* Sound;
    };
    // End states 1 and 2 have the same outcome; only 0 lets the drone fly out.
    const std::vector<Case> cases{
        {0, false, "sfx_powerups_drone_flying_end"},
        {1, true, "sfx_powerups_drone_destroyed"},
        {2, true, "sfx_powerups_drone_destroyed"},
    };
    auto explosions = Pool(RaceElement::ExplosionAir);
    std::int32_t id = 20;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << "end state " << c.EndState);
        ++id;
        Effect(id, 18, true, 1);
        GenericDroneBehaviour* drone = Drone(id);
        ASSERT_NE(drone, nullptr);
        Step(0.3);
        const std::int32_t slot = drone->CurrentPositionIndex();
        // The slot is used as an index into the flags below, where -1 would read outside them.
        ASSERT_GE(slot, 0);
        // Explosions in use before the drone ends. Subtracting this leaves just the one this case
        // adds, even if an earlier case's explosion is still out.
        const int lent = explosions->InstanceCount() - explosions->Available();
        // Drops the sounds of the arrival, so those heard below belong to the ending.
        sound->ClearEvents();
        Effect(id, 18, false, 1, c.EndState);
        EXPECT_FALSE(GenericDroneBehaviour::UsedFrontPositionFlags()[slot]) << "its slot is free at once";
        EXPECT_EQ(explosions->InstanceCount() - explosions->Available() - lent, c.Explodes ? 1 : 0);
        EXPECT_EQ(drone->GetGameObject().ActiveSelf(), !c.Explodes) << "an expired drone is still flying out";
        Step(0.25);
        EXPECT_FALSE(drone->GetGameObject().ActiveSelf());
        // The child's height tells the two endings apart: a drone that blew up is still at 3, one
        // that flew out has reached FromPosY.
        EXPECT_FLOAT_EQ(drone->GetGameObject().GetChild(0)->GetTransform().LocalPosition().y,
                        c.Explodes ? 3.0f : GenericDroneBehaviour::FromPosY);
        EXPECT_THAT(Heard(SoundEventKind::EffectStarted), Contains(c.Sound));
        EXPECT_THAT(Heard(SoundEventKind::EffectStopped), Contains("sfx_powerups_drone_flying_loop"));
        Step(2.0);
    }
}

// Effect ids start at 1 in every race: what the last race showed or held must not block the next one's.
TEST_F(DroneTest, TheRunWideDronesSlotsAndHeldSoundsEndWithTheRace)
{
    Effect(1, 18, true);
    Step(0.3);
    ASSERT_NE(Drone(1), nullptr);
    ASSERT_TRUE(view::PlayPowerUpEffectSoundCommand::AudioLoops().contains(1));
    // Cleared so that the stop heard below comes from the end of the race.
    sound->ClearEvents();

    EndRace();
    EXPECT_TRUE(view::SpawnDroneCommand::ActiveDrones().empty());
    EXPECT_TRUE(view::PlayPowerUpEffectSoundCommand::AudioLoops().empty());
    EXPECT_THAT(GenericDroneBehaviour::UsedFrontPositionFlags(), Each(false));
    // The loop has to be stopped as well as forgotten, or it would play on with nothing left to
    // end it.
    EXPECT_THAT(Heard(SoundEventKind::EffectStopped), Contains("sfx_powerups_attack_drone_active_loop"));

    sound->ClearEvents();
    // Uses id 1 again on purpose: a leftover entry, slot or loop under that id would show up here.
    Effect(1, 18, true);
    Step(0.3);
    ASSERT_NE(Drone(1), nullptr) << "the next race's drone 1 shows";
    EXPECT_GE(Drone(1)->CurrentPositionIndex(), 0);
    EXPECT_THAT(Heard(SoundEventKind::EffectStarted), Contains("sfx_powerups_attack_drone_active_loop"));
}

}  // namespace
}  // namespace vexa::game::race::testing
