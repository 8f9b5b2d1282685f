#include "race/logic/playback/StatsEventsFixture.h"

#include "race/logic/playback/RecordingSectionEffectController.h"

#include <gmock/gmock.h>

#include <functional>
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

class StatsEventsTest : public StatsEventsFixture
{
protected:
    // What reached the section effects of a race without its presentation.
    std::vector<logic::RecordingSectionEffectController::Item> SectionItems()
    {
        auto sections = std::dynamic_pointer_cast<logic::RecordingSectionEffectController>(
            Race().Get<logic::ISectionEffectController>());
        if (sections == nullptr) ADD_FAILURE() << "no recording section effects";
        return sections ? sections->Items : std::vector<logic::RecordingSectionEffectController::Item>{};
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
        std::vector<std::string> expected = item.ForPlayer;
        expected.insert(expected.end(), item.ForOpponent.begin(), item.ForOpponent.end());
        EXPECT_EQ(TakeFired(), expected);
    }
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
        EXPECT_EQ(TakeFired(), item.AtStamp);
    }
}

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
    EXPECT_THAT(latencies->Callbacks, IsEmpty());
    EXPECT_EQ(Lent(RaceElement::Fire) + Lent(RaceElement::Ice) + Lent(RaceElement::ShockWave), 0);
}

TEST_F(StatsEventsTest, AFinishedCarIsNoTimedEventHere)
{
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

TEST_F(StatsEventsTest, SectionEventsOfEitherCarGoToTheSectionEffectsAtTheirStamp)
{
    RaceTime::RunningTime = 1.0f;
    Section(Player, 2.0, 20, 60, true);
    Section(Opponent, 3.0, 36, 75, false, 1);
    Section(Player, 2.0, 99, 10, true);  // a power-up the race lacks
    At(1.5f);
    EXPECT_THAT(SectionItems(), IsEmpty());
    At(2.0f);
    ASSERT_EQ(SectionItems().size(), 1u);
    At(3.0f);
    const auto items = SectionItems();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].PowerUpId, 20u);
    EXPECT_EQ(items[0].Section.car_id, Player);
    EXPECT_EQ(items[0].Section.idx, 60);
    EXPECT_TRUE(items[0].Section.active);
    EXPECT_EQ(items[1].PowerUpId, 36u);
    EXPECT_EQ(items[1].Section.car_id, Opponent);
    EXPECT_EQ(items[1].Section.lane, 1);
    EXPECT_FALSE(items[1].Section.active);
    EXPECT_THAT(TakeFired(), IsEmpty()) << "a section event raises no signal";

    // A reset keeps what is burning; a new race's Init forgets it.
    stats->Reset();
    EXPECT_EQ(SectionItems().size(), 2u);
    stats->Init();
    EXPECT_THAT(SectionItems(), IsEmpty());
}

}  // namespace
}  // namespace vexa::game::race::testing
