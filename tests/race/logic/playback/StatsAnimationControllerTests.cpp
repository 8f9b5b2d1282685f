/*
 * Checks how the stats controller turns stamped race messages into signals and section effects. A
 * test encodes a message with Send, which passes it through the message reader into the
 * controller, then moves the race clock with At, whose Update fires what has come due. Signals are
 * collected as text in `fired` and taken with TakeFired, while section effects are counted through
 * the pools and the providers that made them. Where a table of cases runs on one fixture, pending
 * events are dropped with Reset or fired before the next case.
 */
#include "race/logic/RaceFrames.h"
#include "race/logic/RaceTestContext.h"

#include "data/rows/CardRows.h"
#include "data/services/ILatencyTrackingService.h"
#include "data/rows/RaceRows.h"
#include "framework/pools/GamePool.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ioc/IInstanceProvider.h"
#include "platform/render/ParticleSystem.h"
#include "race/logic/playback/AnimationUtils.h"
#include "race/logic/IRaceModel.h"
#include "race/logic/track/PathSpline.h"
#include "race/logic/messages/RaceMessageReader.h"
#include "race/logic/RaceSignals.h"
#include "race/logic/RaceTime.h"
#include "race/logic/playback/StatsAnimationController.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace vexa::game::race::testing
{
namespace
{
using logic::RaceElement;
using logic::RaceTime;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using vexa::platform::GameObject;
using vexa::platform::ParticleSystem;
using GameObjectPool = vexa::platform::IPool<GameObject>;

constexpr std::int32_t Player = 0;
constexpr std::int32_t Opponent = 1;
// Written into the race configuration in SetUp, so the section numbers in the tests split by it:
// section 60 is segment 1, 10 sections in.
constexpr std::int32_t SectionsPerSegment = 50;

std::shared_ptr<RacetrackSegmentEntity> Segment(std::int16_t number, std::string lane, float x, float y)
{
    auto segment = std::make_shared<RacetrackSegmentEntity>();
    segment->id = static_cast<std::uint32_t>(number);
    segment->segment_number = number;
    segment->lane = std::move(lane);
    segment->handler_x = static_cast<std::int16_t>(x);
    segment->handler_y = static_cast<std::int16_t>(y);
    return segment;
}

// Both ids get the same value, so the row is found under one number whichever of the two a lookup
// uses.
std::shared_ptr<PowerUpEntity> PowerUp(std::uint32_t powerUpId)
{
    auto row = std::make_shared<PowerUpEntity>();
    row->id = powerUpId;
    row->power_up_id = powerUpId;
    return row;
}

// Makes section effects as the race templates do: a particle system on the root.
class EffectProvider final : public vexa::platform::IInstanceProvider
{
public:
    using IInstanceProvider::GetInstance;
    // Ignores the requested type and makes a game object each time, so this provider fits only
    // pools of GameObject. The handle kept in `Made` lets a test inspect an effect after the pool
    // has taken it back.
    vexa::platform::Object* GetInstance(std::type_index) override
    {
        GameObject* made = GameObject::Create("Effect" + std::to_string(Made.size()));
        made->AddComponent<ParticleSystem>();
        Made.emplace_back(made);
        return made;
    }

    std::vector<vexa::platform::Handle<GameObject>> Made;
};

// Keeps only the server callbacks, as text such as "1 at 10.250000"; the other calls do nothing.
// std::to_string writes six decimals, which the expected strings must match.
struct RecordingLatencies final : ILatencyTrackingService
{
    void Reset() override {}
    void PowerUpClicked(std::uint32_t, float) override {}
    void PowerUpServerCallback(std::uint32_t powerUpId, float tick) override
    {
        Callbacks.push_back(std::to_string(powerUpId) + " at " + std::to_string(tick));
    }
    void PowerUpActivated(std::uint32_t, float) override {}
    void LatencyIndicatorShown(bool) override {}
    void LogLatencies() override {}

    std::vector<std::string> Callbacks;
};

// The Race context's stats controller with the player in car 0 of two, a square race lane and a square pit
// lane of four segments of 50 sections each, the section-effect pools filled from recording providers, and
// every signal it raises written to `fired` as "<signal> <car>" (and what else tells the cases apart).
class StatsEventsTest : public RaceFixture
{
protected:
    // The order matters: the configuration row has to be in the game data before the setup is
    // injected with it, and the setup gets its segments, power-ups and player car before the race
    // context starts.
    void SetUp() override
    {
        auto config = std::make_shared<RaceConfigEntity>();
        config->id = 1;
        config->sections_per_segment = SectionsPerSegment;
        gameData->AddOrUpdate(config);
        StartMain();
        Root().InjectInto(*setup);  // takes the race configuration
        setup->Init({Segment(1, "race", 0, 0), Segment(2, "race", 60, 0), Segment(3, "race", 60, 60),
                     Segment(4, "race", 0, 60), Segment(5, "pit", 200, 0), Segment(6, "pit", 260, 0),
                     Segment(7, "pit", 260, 60), Segment(8, "pit", 200, 60)},
                    {PowerUp(1), PowerUp(2), PowerUp(5), PowerUp(15), PowerUp(20), PowerUp(23), PowerUp(25),
                     PowerUp(32), PowerUp(36), PowerUp(1001), PowerUp(1005), PowerUp(1025)});
        setup->SetPlayerCarId(Player);
        StartRace();
        // Bound ahead of fetching the controller below, so that the recording service is already
        // in the container when the controller is resolved.
        Race().Bind<ILatencyTrackingService>().ToValue(
            std::static_pointer_cast<ILatencyTrackingService>(latencies));
        // Each pool gets its provider before the first effect is lent, so `Made` holds the pool's
        // instances and Burning can find them by element.
        for (RaceElement element : {RaceElement::Fire, RaceElement::Ice, RaceElement::ShockWave})
            Race().Get<GameObjectPool>(element)->SetInstanceProvider(providers[element]);
        stats = Race().Get<logic::IStatsAnimationController>();
        ASSERT_NE(stats, nullptr);
        stats->Init();
        reader.SetCarCount(2);
        Watch();
    }

    // Hands on the event as the race loop reads it from its frame.
    template <typename... TValues>
    void Send(std::int32_t code, const TValues&... values)
    {
        logic::StatsEvent event;
        // A frame the reader refuses fails the test here, but ASSERT_TRUE leaves only Send: the
        // event is not handed on and the test body continues.
        ASSERT_TRUE(reader.ReadStatsEvent(DecodedFrame(Frame(code, values...)).Get(), event))
            << reader.Error();
        stats->HandleCarStatsAnimationData(std::move(event));
    }
    // One frame of the race loop at race time `time`.
    void At(float time)
    {
        RaceTime::RunningTime = time;
        stats->Update();
    }
    std::vector<std::string> TakeFired() { return std::exchange(fired, {}); }

    void Activation(std::int32_t car, double stamp, std::uint32_t powerUpId)
    {
        Send(32, car, stamp, 7, powerUpId, 0.0, false, false, 1);
    }
    void Effect(std::int32_t car, double stamp, std::uint32_t powerUpId, bool active)
    {
        Send(33, car, stamp, 7, powerUpId, active, 0, 3.0, 0, 0, Opponent, false, 1);
    }
    // The section index counts from the start of its lane, and lane 1 is the pit lane. In the
    // message the lane comes before the active flag, the reverse of the parameters here.
    void Section(std::int32_t car, double stamp, std::uint32_t powerUpId, std::int32_t idx, bool active,
                 std::int32_t lane = 0)
    {
        Send(36, car, stamp, powerUpId, idx, lane, active);
    }
    // Replaces the car's whole timeline item with a new one in which only the section is set. The
    // list grows when it is too short: for the opponent on an empty list it becomes two long, with
    // slot 0 left null.
    void SetCarSection(std::int32_t car, double idx)
    {
        auto& cars = Race().Get<logic::IRaceModel>()->CarAnimationVos();
        if (cars.size() <= static_cast<std::size_t>(car)) cars.resize(static_cast<std::size_t>(car) + 1);
        cars[static_cast<std::size_t>(car)] = std::make_shared<logic::RaceAnimationVo>();
        cars[static_cast<std::size_t>(car)]->CurrentTimeVo = std::make_shared<logic::AnimationTimeCarVo>();
        cars[static_cast<std::size_t>(car)]->CurrentTimeVo->idx = idx;
    }
    // The effects of a pool that are lent out and playing.
    std::vector<GameObject*> Burning(RaceElement element)
    {
        // Playing is the only test made here, not whether the pool still counts the effect as
        // lent. A shock wave whose section has ended is therefore listed while Lent gives 0.
        std::vector<GameObject*> burning;
        for (const auto& made : providers[element]->Made)
            if (made.Get() != nullptr && made->GetComponent<ParticleSystem>()->IsPlaying())
                burning.push_back(made.Get());
        return burning;
    }
    int Lent(RaceElement element)
    {
        auto pool = Race().Get<GameObjectPool>(element);
        return pool->InstanceCount() - pool->Available();
    }

    std::shared_ptr<logic::IStatsAnimationController> stats;
    logic::RaceMessageReader reader;
    std::shared_ptr<RecordingLatencies> latencies = std::make_shared<RecordingLatencies>();
    std::map<RaceElement, std::shared_ptr<EffectProvider>> providers{
        {RaceElement::Fire, std::make_shared<EffectProvider>()},
        {RaceElement::Ice, std::make_shared<EffectProvider>()},
        {RaceElement::ShockWave, std::make_shared<EffectProvider>()}};
    std::vector<std::string> fired;

private:
    // Adds a listener that turns the signal's arguments, however many there are, into one line of
    // text. `describe` is called with just those arguments, so its parameters must match what the
    // signal carries.
    template <typename TSignal, typename TDescribe>
    void Record(TDescribe describe)
    {
        connections.push_back(Race().Get<TSignal>()->AddListener(
            [this, describe](const auto&... values) { fired.push_back(describe(values...)); }));
    }
    // For signals that carry one value with a car_id. The name is captured as a bare pointer, so
    // it has to outlive the listener; the string literals passed in Watch do.
    template <typename TSignal>
    void RecordCar(const char* name)
    {
        Record<TSignal>(
            [name](const auto& vo) { return std::string(name) + " " + std::to_string(vo.car_id); });
    }
    template <typename TSignal>
    void RecordSideAndCar(const char* name)
    {
        Record<TSignal>([name](bool isPlayer, const auto& vo) {
            return std::string(name) + " " + std::to_string(vo.car_id) + (isPlayer ? " player" : " opponent");
        });
    }
    void Watch()
    {
        Record<logic::HpChangedSignal>([](const logic::HpStatsVo& vo) {
            return "Hp " + std::to_string(vo.car_id) + " " + std::to_string(vo.hp);
        });
        RecordCar<logic::LapTimeChangedSignal>("LapTime");
        RecordCar<logic::DrivingLaneChangedSignal>("DrivingLane");
        RecordCar<logic::PitLaneRepairChangedSignal>("PitLaneRepair");
        RecordCar<logic::PositionChangedSignal>("Position");
        RecordCar<logic::PowerUpEnergyChangedSignal>("PowerUpEnergy");
        RecordCar<logic::EnergyPerSecondChangedSignal>("EnergyPerSecond");
        RecordCar<logic::EnergyRechargeRateChangedSignal>("EnergyRechargeRate");
        RecordCar<logic::EnergyChangedSignal>("EnergyChanged");
        RecordCar<logic::LapTokenChangedSignal>("LapToken");
        RecordCar<logic::CarDestroyedSignal>("CarDestroyed");
        RecordSideAndCar<logic::LiftedChangedSignal>("Lifted");
        RecordSideAndCar<logic::BurrowedChangedSignal>("Burrowed");
        RecordSideAndCar<logic::PowerUpEffectDurationUpdateSignal>("DurationUpdate");
        Record<logic::PowerUpSegmentInfoChangedSignal>([](const std::shared_ptr<PowerUpEntity>& powerUp,
                                                          const logic::PowerUpSegmentInfoStatsVo& vo) {
            return "SegmentInfo " + std::to_string(vo.car_id) + " " + std::to_string(powerUp->power_up_id);
        });
        Record<logic::PowerUpActivationSignal>([](bool isPlayer,
                                                  const std::shared_ptr<PowerUpEntity>& powerUp,
                                                  const logic::PowerUpActivationStatsVo& vo, float delay) {
            return "Activation " + std::to_string(vo.car_id) + (isPlayer ? " player " : " opponent ") +
                   std::to_string(powerUp->power_up_id) + " delay " + std::to_string(delay);
        });
        Record<logic::PowerUpEffectSignal>([](bool isPlayer, const std::shared_ptr<PowerUpEntity>& powerUp,
                                              const logic::PowerUpEffectStatsVo& vo) {
            return "Effect " + std::to_string(vo.car_id) + (isPlayer ? " player " : " opponent ") +
                   std::to_string(powerUp->power_up_id) + (vo.active ? " on" : " off");
        });
        Record<logic::BlockPowerUpUsageSignal>([](bool isPlayer, bool block) {
            return std::string("Block ") + (isPlayer ? "player " : "opponent ") + (block ? "on" : "off");
        });
    }
};

TEST_F(StatsEventsTest, AnEventFiresInTheFirstFrameWhoseClockReachesItsStampAndOnlyThen)
{
    // The stamp is compared in double precision with the single-precision clock: 2.1f lies below 2.1.
    struct Case
    {
        double Stamp;
        std::vector<float> Frames;
        std::size_t FiresInFrame;  // index into Frames
    };
    // 0.999f is short of 1.0, so the first event waits for 1.0f. 2.1f is about 2.0999999, just
    // under 2.1, and only 2.1001f will do, whereas 0.1f lies slightly above 0.1 and fires at once.
    const std::vector<Case> cases{
        {1.0, {0.5f, 0.999f, 1.0f, 1.5f}, 2},
        {2.1, {2.0f, 2.1f, 2.1001f}, 2},
        {0.1, {0.0f, 0.1f}, 1},
        {3.0, {3.5f}, 0},  // already passed when the first frame comes
    };
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.Stamp);
        stats->Reset();
        Send(13, Player, item.Stamp, 70, 100, 0);
        for (std::size_t frame = 0; frame < item.Frames.size(); ++frame)
        {
            SCOPED_TRACE(item.Frames[frame]);
            At(item.Frames[frame]);
            if (frame == item.FiresInFrame)
                EXPECT_THAT(TakeFired(), ElementsAre("Hp 0 70"));
            else
                EXPECT_THAT(TakeFired(), IsEmpty());
        }
    }
}

TEST_F(StatsEventsTest, EveryDueEventFiresInOneFrameInArrivalOrderAndTheRestWait)
{
    At(1.0f);
    // Stamps 5, 5, 2, 9, 5, 5 arrive in this order. At 4.9 only the 2 is due, and at 5.0 the four
    // fives fire as they came, passing over the 9, which keeps waiting without holding up those
    // behind it.
    Send(13, Player, 5.0, 50, 100, 0);
    Send(45, Opponent, 5.0, true);
    Send(13, Opponent, 2.0, 40, 100, 0);
    Send(13, Player, 9.0, 30, 100, 0);
    Send(12, Player, 5.0, 2, 61.5);
    Send(13, Opponent, 5.0, 20, 100, 0);
    At(4.9f);
    EXPECT_THAT(TakeFired(), ElementsAre("Hp 1 40"));
    At(5.0f);
    EXPECT_THAT(TakeFired(), ElementsAre("Hp 0 50", "Burrowed 1 opponent", "LapTime 0", "Hp 1 20"));
    // One that arrives with its stamp passed fires in the next frame, in its place in the arrival order.
    Send(35, Opponent, 4.0);
    EXPECT_THAT(TakeFired(), IsEmpty());
    At(5.1f);
    EXPECT_THAT(TakeFired(), ElementsAre("CarDestroyed 1"));
    // Stamp 8.0 arrives after the waiting 9.0. At 9.0 both are due and the 9.0 goes first, since
    // arrival and not the stamp sets the order.
    Send(47, Player, 8.0, 5.0);
    At(9.0f);
    EXPECT_THAT(TakeFired(), ElementsAre("Hp 0 30", "EnergyChanged 0"));
    At(20.0f);
    EXPECT_THAT(TakeFired(), IsEmpty());
}

TEST_F(StatsEventsTest, AResetDropsThePendingEventsAndTheStreamGoesOn)
{
    Send(13, Player, 2.0, 50, 100, 0);
    Send(47, Opponent, 3.0, 5.0);
    stats->Reset();
    // The clock is past both stamps, 2.0 and 3.0, so either event would fire here had it outlived
    // the reset.
    At(10.0f);
    EXPECT_THAT(TakeFired(), IsEmpty());
    Send(13, Player, 11.0, 60, 100, 0);
    At(11.0f);
    EXPECT_THAT(TakeFired(), ElementsAre("Hp 0 60"));
}

TEST_F(StatsEventsTest, TheOpponentsLapPositionAndEnergyFiguresAreDroppedAndTheRestTakesEffect)
{
    struct Case
    {
        std::string Name;
        std::function<void(std::int32_t car)> Send;
        std::vector<std::string> ForPlayer;
        std::vector<std::string> ForOpponent;
    };
    // The pit stop expects nothing for either car, as none of the watched signals is raised for
    // it. The effect case uses 1001, which does not block power-ups; 1005 or 1025 would add Block
    // lines.
    const std::vector<Case> cases{
        {"lap time", [&](std::int32_t car) { Send(12, car, 1.0, 2, 61.5); }, {"LapTime 0"}, {}},
        {"pit stop", [&](std::int32_t car) { Send(24, car, 1.0, 3); }, {}, {}},
        {"position", [&](std::int32_t car) { Send(18, car, 1.0, 1); }, {"Position 0"}, {}},
        {"power-up energy", [&](std::int32_t car) { Send(5, car, 1.0, 40.0); }, {"PowerUpEnergy 0"}, {}},
        {"energy per second", [&](std::int32_t car) { Send(44, car, 1.0, 2.0); }, {"EnergyPerSecond 0"}, {}},
        {"recharge rate", [&](std::int32_t car) { Send(27, car, 1.0, 1.5); }, {"EnergyRechargeRate 0"}, {}},
        {"hit points", [&](std::int32_t car) { Send(13, car, 1.0, 70, 100, 0); }, {"Hp 0 70"}, {"Hp 1 70"}},
        {"energy change",
         [&](std::int32_t car) { Send(47, car, 1.0, -5.0); },
         {"EnergyChanged 0"},
         {"EnergyChanged 1"}},
        {"activation",
         [&](std::int32_t car) { Activation(car, 1.0, 1); },
         {"Activation 0 player 1 delay 0.000000"},
         {"Activation 1 opponent 1 delay 0.000000"}},
        {"effect",
         [&](std::int32_t car) { Effect(car, 1.0, 1001, true); },
         {"Effect 0 player 1001 on"},
         {"Effect 1 opponent 1001 on"}},
        {"lifted",
         [&](std::int32_t car) { Send(34, car, 1.0, true); },
         {"Lifted 0 player"},
         {"Lifted 1 opponent"}},
        {"burrowed",
         [&](std::int32_t car) { Send(45, car, 1.0, true); },
         {"Burrowed 0 player"},
         {"Burrowed 1 opponent"}},
        {"driving lane",
         [&](std::int32_t car) { Send(43, car, 1.0, 2); },
         {"DrivingLane 0"},
         {"DrivingLane 1"}},
        {"lap token", [&](std::int32_t car) { Send(30, car, 1.0, 2, true); }, {"LapToken 0"}, {"LapToken 1"}},
        {"destroyed", [&](std::int32_t car) { Send(35, car, 1.0); }, {"CarDestroyed 0"}, {"CarDestroyed 1"}},
        {"pit-lane repair",
         [&](std::int32_t car) { Send(38, car, 1.0, true); },
         {"PitLaneRepair 0"},
         {"PitLaneRepair 1"}},
        {"duration update",
         [&](std::int32_t car) { Send(64, car, 1.0, 7, 4.0); },
         {"DurationUpdate 0 player"},
         {"DurationUpdate 1 opponent"}},
        {"segment info",
         [&](std::int32_t car) { Send(16, car, 1.0, 20u, 3, true); },
         {"SegmentInfo 0 20"},
         {"SegmentInfo 1 20"}},
    };
    float time = 0.0f;
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.Name);
        stats->Reset();
        RaceTime::RunningTime = time;
        item.Send(Player);
        item.Send(Opponent);
        // The stamps (1.0) have passed for every case but the first: all fire in the next frame.
        At(time += 1.0f);
        // The player's message is sent first and events fire in arrival order, so its lines come
        // ahead of the opponent's.
        std::vector<std::string> expected = item.ForPlayer;
        expected.insert(expected.end(), item.ForOpponent.begin(), item.ForOpponent.end());
        EXPECT_EQ(TakeFired(), expected);
    }
    // The opponent's section effects burn too.
    Section(Opponent, 1.0, 20, 10, true);
    At(time += 1.0f);
    EXPECT_EQ(Burning(RaceElement::Fire).size(), 1u);
}

TEST_F(StatsEventsTest, OrbitalDropsAndTeleportsAreAnnouncedOnArrivalAndOtherActivationsAtTheirStamp)
{
    struct Case
    {
        std::uint32_t PowerUpId;
        std::int32_t Car;
        std::vector<std::string> OnArrival;
        std::vector<std::string> AtStamp;
    };
    // With the clock at 10.25 on arrival and a stamp of 11.75, power-ups 2, 5, 25 and 32 go out at
    // once with 11.75 - 10.25 = 1.5 as their delay. Power-up 15 also goes out at once but with
    // delay 0, and 1 waits for its stamp.
    const std::vector<Case> cases{
        {2, Player, {"Activation 0 player 2 delay 1.500000"}, {}},
        {5, Opponent, {"Activation 1 opponent 5 delay 1.500000"}, {}},
        {25, Player, {"Activation 0 player 25 delay 1.500000"}, {}},
        {32, Player, {"Activation 0 player 32 delay 1.500000"}, {}},
        {15, Player, {"Activation 0 player 15 delay 0.000000"}, {}},
        {15, Opponent, {"Activation 1 opponent 15 delay 0.000000"}, {}},
        {1, Player, {}, {"Activation 0 player 1 delay 0.000000"}},
        {1, Opponent, {}, {"Activation 1 opponent 1 delay 0.000000"}},
    };
    for (const Case& item : cases)
    {
        SCOPED_TRACE(std::to_string(item.PowerUpId) + " of car " + std::to_string(item.Car));
        stats->Reset();
        latencies->Callbacks.clear();
        RaceTime::RunningTime = 10.25f;
        Activation(item.Car, 11.75, item.PowerUpId);
        EXPECT_EQ(TakeFired(), item.OnArrival);
        // The server's answer to the player's own trigger is timed on arrival, whatever the power-up.
        if (item.Car == Player)
            EXPECT_THAT(latencies->Callbacks, ElementsAre(std::to_string(item.PowerUpId) + " at 10.250000"));
        else
            EXPECT_THAT(latencies->Callbacks, IsEmpty());
        At(11.7f);
        EXPECT_THAT(TakeFired(), IsEmpty());
        At(11.75f);
        // For those announced on arrival this list is empty: reaching the stamp must not announce
        // them a second time. Both 10.25 and 11.75 are exact in single precision, so no rounding
        // blurs the comparison.
        EXPECT_EQ(TakeFired(), item.AtStamp);
    }
}

// None of the ids 99, 2099 and 1099 is among the rows given to the setup, so activation, effect,
// segment info and section messages that name them must leave no trace.
TEST_F(StatsEventsTest, EventsOfPowerUpsTheRaceLacksAreDropped)
{
    RaceTime::RunningTime = 1.0f;
    Activation(Player, 2.0, 99);
    Activation(Player, 2.0, 2099);  // no orbital drop either
    Effect(Player, 2.0, 1099, false);
    Send(16, Player, 2.0, 99u, 3, true);
    Section(Player, 2.0, 99, 10, true);
    At(5.0f);
    EXPECT_THAT(TakeFired(), IsEmpty());
    // These are the player's own activations, which are otherwise timed on arrival, so an unknown
    // power-up is dropped before the latency service is told.
    EXPECT_THAT(latencies->Callbacks, IsEmpty());
    EXPECT_EQ(Lent(RaceElement::Fire) + Lent(RaceElement::Ice) + Lent(RaceElement::ShockWave), 0);
}

TEST_F(StatsEventsTest, AFinishedCarIsNoTimedEventHere)
{
    // The reader has to accept the message, which Send asserts; it is the controller that raises
    // none of the watched signals for it, even well past the stamp.
    Send(9, Player, 1.0);
    At(5.0f);
    EXPECT_THAT(TakeFired(), IsEmpty());
}

TEST_F(StatsEventsTest, ExitPortalAndRadarJammerBlockAtTheirStampAndUnblockOnArrival)
{
    struct Case
    {
        std::uint32_t PowerUpId;
        bool Blocks;
    };
    for (const Case& item : std::vector<Case>{{1025, true}, {1005, true}, {1001, false}})
    {
        for (std::int32_t car : {Player, Opponent})
        {
            const std::string id = std::to_string(item.PowerUpId);
            const std::string car_text = std::to_string(car);
            const std::string side = car == Player ? "player" : "opponent";
            SCOPED_TRACE(id + " on car " + car_text);
            stats->Reset();
            RaceTime::RunningTime = 1.0f;
            // Both messages arrive at 1.0, the start stamped 3.0 and the end 6.0. A blocking
            // power-up thus gives Block off at 1.0, then Effect on followed by Block on at 3.0,
            // and at 6.0 Effect off alone.
            Effect(car, 3.0, item.PowerUpId, true);
            Effect(car, 6.0, item.PowerUpId, false);
            std::vector<std::string> onArrival;
            if (item.Blocks) onArrival.push_back("Block " + side + " off");
            EXPECT_EQ(TakeFired(), onArrival) << "the end of the effect unblocks as soon as it arrives";

            At(2.9f);
            EXPECT_THAT(TakeFired(), IsEmpty());
            At(3.0f);
            std::vector<std::string> atStart{"Effect " + car_text + " " + side + " " + id + " on"};
            if (item.Blocks) atStart.push_back("Block " + side + " on");
            EXPECT_EQ(TakeFired(), atStart);
            At(6.0f);
            EXPECT_THAT(TakeFired(), ElementsAre("Effect " + car_text + " " + side + " " + id + " off"));
        }
    }
}

TEST_F(StatsEventsTest, ASectionEffectBurnsPerCarAndSectionUntilItsEnd)
{
    RaceTime::RunningTime = 1.0f;
    // Five messages with the same stamp leave two fires, one for each car on section 60. The
    // repeat adds none, the end on section 61 has no fire to put out, and power-up 1 borrows
    // nothing from a pool.
    Section(Player, 2.0, 20, 60, true);
    Section(Opponent, 2.0, 20, 60, true);
    Section(Player, 2.0, 20, 60, true);   // already burning
    Section(Player, 2.0, 20, 61, false);  // not burning
    Section(Player, 2.0, 1, 62, true);    // no section effect
    At(1.5f);
    EXPECT_EQ(Lent(RaceElement::Fire), 0) << "nothing is placed before its stamp";
    At(2.0f);
    const std::vector<GameObject*> burning = Burning(RaceElement::Fire);
    ASSERT_EQ(burning.size(), 2u) << "the key holds the car";
    EXPECT_EQ(Lent(RaceElement::Fire), 2);
    EXPECT_EQ(Lent(RaceElement::Ice) + Lent(RaceElement::ShockWave), 0);

    // Section 60 of 50 per segment: segment 1, a fifth of the way along, on the race lane.
    GameObject* reference = GameObject::Create("Reference");
    // The expected place is taken from the track helper itself, so the test checks which segment,
    // fraction and lane the controller chose, not the shape of the spline.
    logic::AnimationUtils::AnimateToSectionIndex(&reference->GetTransform(), 1, 0.2f,
                                                 setup->SplineRace().get(), setup->RaceConfig().get(), true,
                                                 false);
    for (GameObject* effect : burning)
    {
        EXPECT_NEAR(effect->GetTransform().Position().x, reference->GetTransform().Position().x, 1e-4);
        EXPECT_NEAR(effect->GetTransform().Position().z, reference->GetTransform().Position().z, 1e-4);
    }

    Section(Player, 3.0, 20, 60, false);
    At(3.0f);
    ASSERT_EQ(Burning(RaceElement::Fire).size(), 1u) << "the fire is put out";
    EXPECT_EQ(Lent(RaceElement::Fire), 1) << "and handed back";
    Section(Opponent, 4.0, 20, 60, false);
    // In one frame a fire ends and an ice effect starts, for the same car but with another
    // power-up, section and lane. The two come from separate pools, so each pool is checked by
    // itself.
    Section(Opponent, 4.0, 36, 75, true, 1);
    At(4.0f);
    EXPECT_THAT(Burning(RaceElement::Fire), IsEmpty());
    EXPECT_EQ(Lent(RaceElement::Fire), 0);

    // Ice breath on the pit lane (section 75: segment 1, halfway).
    ASSERT_EQ(Burning(RaceElement::Ice).size(), 1u);
    logic::AnimationUtils::AnimateToSectionIndex(&reference->GetTransform(), 1, 0.5f,
                                                 setup->SplinePit().get(), setup->RaceConfig().get(), true,
                                                 false);
    // The pit segments were given handler x values 200 above those of the race lane, so x is
    // enough to tell the two lanes apart.
    EXPECT_NEAR(Burning(RaceElement::Ice)[0]->GetTransform().Position().x,
                reference->GetTransform().Position().x, 1e-4);
    Section(Opponent, 5.0, 36, 75, false, 1);
    At(5.0f);
    EXPECT_THAT(Burning(RaceElement::Ice), IsEmpty());
    EXPECT_EQ(Lent(RaceElement::Ice), 0);

    // A shock wave runs its course when its section ends.
    Section(Player, 6.0, 23, 60, true);
    Section(Player, 7.0, 23, 60, false);
    At(6.0f);
    At(7.0f);
    // Still playing yet no longer lent: unlike fire and ice, the wave goes back to its pool
    // without being stopped.
    EXPECT_EQ(Burning(RaceElement::ShockWave).size(), 1u);
    EXPECT_EQ(Lent(RaceElement::ShockWave), 0);
}

TEST_F(StatsEventsTest, AShockWaveFacesBackwardsWhenItsCarIsJustAheadOrTheWaveFarAhead)
{
    struct Case
    {
        std::string Name;
        std::optional<double> CarSection;  // none: the car has no timeline item yet
        std::int32_t WaveSection;
        bool Backwards;
    };
    // Car minus wave gives 20, 80, -85, -40 and 0 in turn. Of these, 20 and -85 turn the wave
    // round: the car is less than 50 ahead, or the wave is more than 50 ahead, as when the car has
    // just passed the line. With no car section the wave keeps facing forwards.
    const std::vector<Case> cases{
        {"car 20 ahead", 120.0, 100, true},       {"car 80 ahead", 180.0, 100, false},
        {"wave across the line", 10.0, 95, true}, {"wave 40 ahead", 60.0, 100, false},
        {"car on the wave", 100.0, 100, false},   {"car without an item", std::nullopt, 100, false},
    };
    // The rule is called directly for its limits: a difference of exactly 50 either way does not
    // turn the wave.
    EXPECT_FALSE(logic::StatsAnimationController::InvertsShockWave(150.0, 100.0))
        << "50 ahead is not just ahead";
    EXPECT_FALSE(logic::StatsAnimationController::InvertsShockWave(10.0, 60.0))
        << "50 behind is not far ahead";

    GameObject* forwards = GameObject::Create("Forwards");
    GameObject* backwards = GameObject::Create("Backwards");
    float time = 1.0f;
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.Name);
        auto& cars = Race().Get<logic::IRaceModel>()->CarAnimationVos();
        // Without this the opponent's item from the previous case would still be there for the
        // case that needs none.
        cars.clear();
        if (item.CarSection) SetCarSection(Opponent, *item.CarSection);
        // Integer division gives the segment and the remainder the fraction: section 95 is segment
        // 1 at 45 / 50 = 0.9, and section 100 is segment 2 at 0.
        const int segment = item.WaveSection / SectionsPerSegment;
        const float t = static_cast<float>(item.WaveSection % SectionsPerSegment) / SectionsPerSegment;
        for (auto [object, invert] : {std::pair{forwards, false}, std::pair{backwards, true}})
            logic::AnimationUtils::AnimateToSectionIndex(&object->GetTransform(), segment, t,
                                                         setup->SplineRace().get(), setup->RaceConfig().get(),
                                                         true, invert);
        // Guards the comparison further down: were the two references to face nearly the same way,
        // a wave within 1 degree of one could match the other too.
        ASSERT_GT(vexa::platform::Quaternion::Angle(forwards->GetTransform().Rotation(),
                                                    backwards->GetTransform().Rotation()),
                  90.0f);

        Section(Opponent, time, 23, item.WaveSection, true);
        At(time);
        const std::vector<GameObject*> waves = Burning(RaceElement::ShockWave);
        ASSERT_EQ(waves.size(), 1u);
        const GameObject* expected = item.Backwards ? backwards : forwards;
        EXPECT_LT(vexa::platform::Quaternion::Angle(waves[0]->GetTransform().Rotation(),
                                                    expected->GetTransform().Rotation()),
                  1.0f);
        // Ending the section is needed as well as stopping the particles: five of the six cases
        // use section 100, and a start for a car and section that still burns is ignored, which
        // would leave the next case without a wave.
        Section(Opponent, time, 23, item.WaveSection, false);
        At(time);
        // Let the wave's run end so that the next case finds only its own wave playing.
        waves[0]->GetComponent<ParticleSystem>()->Stop(
            true, vexa::platform::ParticleSystemStopBehavior::StopEmittingAndClear);
        time += 1.0f;
    }
}

}  // namespace
}  // namespace vexa::game::race::testing
