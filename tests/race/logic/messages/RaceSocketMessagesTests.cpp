/*
 * Checks the race's wire format in both directions: server frames read into message classes, and
 * the player's messages written as MessagePack arrays. Reading has two stages. SocketFrameReader
 * decodes the bytes and matches element types to members, and RaceMessageReader then refuses
 * values that make no sense in this race, such as a car index beyond the car count. One table of
 * valid server frames feeds both stages, while further tables hold frames that must be refused,
 * each with the exact reason. Readers are reused from case to case on purpose, so a refusal that
 * left something behind would show in the next one.
 */
#include "data/socket/SocketFrameReader.h"
#include "race/logic/messages/AnimationTimeVos.h"
#include "race/logic/messages/CarStatsVos.h"
#include "race/logic/messages/PlayerRaceMessages.h"
#include "race/logic/messages/RaceMessageReader.h"
#include "race/logic/messages/RaceStateVos.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace vexa::game::race::logic
{
namespace
{
using json = nlohmann::json;
using Bytes = std::vector<std::uint8_t>;

// Turns a readable JSON array into the bytes of one frame. Integers come out in their shortest
// form, so tests that need another width, a forged length or a cut-off value write their bytes by
// hand.
Bytes Frame(const json& array) { return json::to_msgpack(array); }

// Reads the bytes as the race does: decoded by the socket's frame reader, then read by the race's reader.
template <typename T>
bool ReadInRace(RaceMessageReader& reader, const Bytes& bytes, T& message)
{
    SocketFrameReader frames;
    // The second stage runs only if the first succeeds. When the bytes do not decode, the race's
    // reader is not called at all, and its Error() says nothing about this frame.
    return frames.Read(bytes) && reader.Read(frames.Frame(), message);
}

// One frame of the wire, the class it is read into and what each member must hold afterwards.
struct MessageCase
{
    // Kept as JSON and not as bytes, so that a failing case can print itself through SCOPED_TRACE.
    json frame;
    // The message class is hidden inside the two functions, which lets cases of different classes
    // stand in one vector.
    std::function<void(SocketFrameReader&, const Bytes&)> check;
    // Reads the frame as the race does, into the same class.
    std::function<bool(RaceMessageReader&, const Bytes&)> readInRace;
};

// T is named by the caller and TExpect is deduced from the lambda. Both functions create a fresh T
// for every call, so no member can keep a value from an earlier read.
template <typename T, typename TExpect>
MessageCase Case(json frame, TExpect expect)
{
    return MessageCase{frame,
                       [expect](SocketFrameReader& reader, const Bytes& bytes) {
                           T message;
                           // ASSERT_TRUE returns from this lambda alone: the member checks of an
                           // unreadable frame are skipped, but the loop over the cases goes on.
                           ASSERT_TRUE(reader.ReadMessage(bytes, message)) << reader.Error();
                           EXPECT_EQ(message.sm_type, T::MessageType);
                           expect(message);
                       },
                       [](RaceMessageReader& reader, const Bytes& bytes) {
                           T message;
                           return ReadInRace(reader, bytes, message);
                       }};
}

// Element 0 of every frame is the type code and the members follow in wire order, those of the
// base class first. A new server message needs a case here; it is then checked by both tests that
// walk this list.
std::vector<MessageCase> ServerMessageCases()
{
    return {
        Case<AnimationTimeCarVo>(json::array({1, 1, 3.5, 1, 120.25, 0.5, 4.75}),
                                 [](const AnimationTimeCarVo& m) {
                                     // The frame maps one to one: id 1, stamp 3.5, lane 1, idx
                                     // 120.25, time 0.5, delta_t 4.75. The lane travels as a plain
                                     // integer, and 1 has to stay the value of Lane::Pit.
                                     EXPECT_EQ(m.id, 1);
                                     EXPECT_EQ(m.stamp, 3.5);
                                     EXPECT_EQ(m.lane, static_cast<std::int32_t>(Lane::Pit));
                                     EXPECT_EQ(m.idx, 120.25);
                                     EXPECT_EQ(m.time, 0.5);
                                     EXPECT_EQ(m.delta_t, 4.75);
                                 }),
        Case<AnimationObjectVo>(json::array({2, 17, 4.0, 0, 33.5, 1.25, 9.0, 1007, 1}),
                                [](const AnimationObjectVo& m) {
                                    // Here id names the object and not a car, so 17 is valid in a
                                    // race of two cars; the car is the last element, car_id.
                                    EXPECT_EQ(m.id, 17);
                                    EXPECT_EQ(m.stamp, 4.0);
                                    EXPECT_EQ(m.idx, 33.5);
                                    EXPECT_EQ(m.delta_t, 9.0);
                                    EXPECT_EQ(m.power_up_id, 1007u);
                                    EXPECT_EQ(m.car_id, 1);
                                }),
        Case<EliminationWallAnimationTimeVo>(json::array({3, 99, 10.5, 0, 2.0, 1.0, 0.5, true, 2.5}),
                                             [](const EliminationWallAnimationTimeVo& m) {
                                                 // The shared animation members take elements 1 to 6,
                                                 // and the wall's own two, active and delay, come
                                                 // after them. An added base member would shift both.
                                                 EXPECT_EQ(m.id, 99);
                                                 EXPECT_TRUE(m.active);
                                                 EXPECT_EQ(m.delay, 2.5);
                                             }),
        Case<RaceEndStateVo>(json::array({8, 12.75, 1}),
                             [](const RaceEndStateVo& m) {
                                 EXPECT_EQ(m.stamp, 12.75);
                                 EXPECT_EQ(m.winner_car_id, 1);
                             }),
        Case<TimeSyncStateVo>(json::array({15, 12.5}),
                              [](const TimeSyncStateVo& m) { EXPECT_EQ(m.time, 12.5); }),
        Case<RaceStartStateVo>(json::array({17, 6.0}),
                               [](const RaceStartStateVo& m) { EXPECT_EQ(m.stamp, 6.0); }),
        Case<RaceCountdownStateVo>(json::array({25, 3}),
                                   [](const RaceCountdownStateVo& m) { EXPECT_EQ(m.time, 3); }),
        Case<PauseStateVo>(json::array({37, false, 5.0}),
                           [](const PauseStateVo& m) {
                               EXPECT_FALSE(m.on);
                               EXPECT_EQ(m.time, 5.0);
                           }),
        Case<TutorialStateVo>(json::array({39, 3, 2}),
                              [](const TutorialStateVo& m) {
                                  EXPECT_EQ(m.race, 3);
                                  EXPECT_EQ(m.step, 2);
                              }),
        Case<UsedPowerUpsIdsVo>(json::array({63, json::array({1, 7, 4000000000u})}),
                                [](const UsedPowerUpsIdsVo& m) {
                                    // 4000000000 is above the largest signed 32-bit value,
                                    // 2147483647, so this passes only while the ids are unsigned.
                                    EXPECT_EQ(m.ids, (std::vector<std::uint32_t>{1, 7, 4000000000u}));
                                }),
        Case<UsedPowerUpsIdsVo>(json::array({63, json::array()}),
                                [](const UsedPowerUpsIdsVo& m) { EXPECT_TRUE(m.ids.empty()); }),
        Case<PowerUpSlotStatsVo>(json::array({6, 0, 2, 7, 12}),
                                 [](const PowerUpSlotStatsVo& m) {
                                     // This message has no stamp: slot follows car_id directly.
                                     // The two power-up ids differ, 7 and 12, so a swap of the
                                     // plain and the mirrored one would be noticed.
                                     EXPECT_EQ(m.car_id, 0);
                                     EXPECT_EQ(m.slot, 2);
                                     EXPECT_EQ(m.power_up_id, 7u);
                                     EXPECT_EQ(m.mirrored_power_up_id, 12u);
                                 }),
        Case<PitStopFlagStatsVo>(json::array({10, 1, true}),
                                 [](const PitStopFlagStatsVo& m) {
                                     EXPECT_EQ(m.car_id, 1);
                                     EXPECT_TRUE(m.on);
                                 }),
        Case<UpcomingPowerUpStatsVo>(json::array({19, 0, 21}),
                                     [](const UpcomingPowerUpStatsVo& m) { EXPECT_EQ(m.power_up_id, 21u); }),
        Case<PitLaneStatsVo>(json::array({22, 1, false}),
                             [](const PitLaneStatsVo& m) { EXPECT_FALSE(m.on); }),
        Case<StartPositionStatsVo>(json::array({26, 1, 2, 480, 0, 2, true}),
                                   [](const StartPositionStatsVo& m) {
                                       // The value 2 appears twice in this frame, as the position
                                       // in element 2 and as the driving lane in element 5, where
                                       // it means DrivingLane::Right.
                                       EXPECT_EQ(m.car_id, 1);
                                       EXPECT_EQ(m.position, 2);
                                       EXPECT_EQ(m.idx, 480);
                                       EXPECT_EQ(m.lane, 0);
                                       EXPECT_EQ(m.driving_lane,
                                                 static_cast<std::int32_t>(DrivingLane::Right));
                                       EXPECT_TRUE(m.signal_horn);
                                   }),
        Case<EmoticonStatsVo>(json::array({41, 1, 9}), [](const EmoticonStatsVo& m) { EXPECT_EQ(m.id, 9); }),
        Case<UserInfoStatsVo>(json::array({42, 0, "Zoë", 1250}),
                              [](const UserInfoStatsVo& m) {
                                  // A MessagePack text states its length in bytes, not letters,
                                  // and the name has a letter that takes two bytes in UTF-8; a
                                  // reader that mixed up the two would cut the name or lose its
                                  // place before trophies.
                                  EXPECT_EQ(m.name, "Zoë");
                                  EXPECT_EQ(m.trophies, 1250);
                              }),
        Case<SignalHornStatsVo>(json::array({46, 1, "sfx_horn_3", 2}),
                                [](const SignalHornStatsVo& m) {
                                    EXPECT_EQ(m.id, "sfx_horn_3");
                                    EXPECT_EQ(m.energy, 2);
                                }),
        Case<PerkSetupStatsVo>(json::array({52, 0, "3,14,15"}),
                               [](const PerkSetupStatsVo& m) { EXPECT_EQ(m.perk_ids, "3,14,15"); }),
        Case<PowerUpEnergyStatsVo>(json::array({5, 0, 8.5, 3.25}),
                                   [](const PowerUpEnergyStatsVo& m) {
                                       // This one is timed: car_id and stamp come first and the
                                       // message's own members after them, here energy at element
                                       // 3. The other timed car events share that beginning.
                                       EXPECT_EQ(m.car_id, 0);
                                       EXPECT_EQ(m.stamp, 8.5);
                                       EXPECT_EQ(m.energy, 3.25);
                                   }),
        Case<CarFinishedAnimationVo>(json::array({9, 1, 80.0}),
                                     [](const CarFinishedAnimationVo& m) { EXPECT_EQ(m.stamp, 80.0); }),
        Case<LapTimeStatsVo>(json::array({12, 0, 30.5, 2, 28.75}),
                             [](const LapTimeStatsVo& m) {
                                 // Two times travel in this frame: element 2, 30.5, is the stamp
                                 // of the event, and element 4, 28.75, is the lap time itself.
                                 EXPECT_EQ(m.lap, 2);
                                 EXPECT_EQ(m.time, 28.75);
                             }),
        Case<HpStatsVo>(json::array({13, 1, 9.0, 40, 100, 2}),
                        [](const HpStatsVo& m) {
                            EXPECT_EQ(m.hp, 40);
                            EXPECT_EQ(m.max_hp, 100);
                            // The performance step is sent as an integer, so the numbering of
                            // PerformanceSteps is part of the wire format; 2 has to remain Red.
                            EXPECT_EQ(m.performance, static_cast<std::int32_t>(PerformanceSteps::Red));
                        }),
        Case<PowerUpSegmentInfoStatsVo>(json::array({16, 0, 2.0, 31, 40, true}),
                                        [](const PowerUpSegmentInfoStatsVo& m) {
                                            EXPECT_EQ(m.power_up_id, 31u);
                                            EXPECT_EQ(m.idx, 40);
                                            EXPECT_TRUE(m.active);
                                        }),
        Case<PositionStatsVo>(json::array({18, 1, 7.5, 1}),
                              [](const PositionStatsVo& m) { EXPECT_EQ(m.position, 1); }),
        Case<PitStopStatsVo>(json::array({24, 0, 50.0, 3}),
                             [](const PitStopStatsVo& m) { EXPECT_EQ(m.tire_id, 3); }),
        Case<EnergyRechargeRateStatsVo>(json::array({27, 0, 1.0, 1.5}),
                                        [](const EnergyRechargeRateStatsVo& m) { EXPECT_EQ(m.rate, 1.5); }),
        Case<LapTokenStatsVo>(json::array({30, 0, 61.0, 3, true}),
                              [](const LapTokenStatsVo& m) {
                                  EXPECT_EQ(m.lap, 3);
                                  EXPECT_TRUE(m.token);
                              }),
        Case<PowerUpActivationStatsVo>(json::array({32, 1, 14.5, 501, 7, 0.75, true, false, 4}),
                                       [](const PowerUpActivationStatsVo& m) {
                                           // Element 3 is the id of this activation, 501, and
                                           // element 4 the power-up it belongs to, 7. Both are
                                           // integers side by side, so swapping the members would
                                           // still read without an error and only the values tell.
                                           EXPECT_EQ(m.id, 501);
                                           EXPECT_EQ(m.power_up_id, 7u);
                                           EXPECT_EQ(m.delay, 0.75);
                                           EXPECT_TRUE(m.mirrored);
                                           EXPECT_FALSE(m.cascade);
                                           EXPECT_EQ(m.level, 4);
                                       }),
        Case<PowerUpEffectStatsVo>(json::array({33, 0, 15.25, 501, 1007, true, 2, 3.5, 1, 1, 1, false, 4}),
                                   [](const PowerUpEffectStatsVo& m) {
                                       // Two cars are named in this message: car_id in element 1,
                                       // which is 0, and initiator_car_id in element 10, which is
                                       // 1. Both are checked against the car count when the race
                                       // reads it.
                                       EXPECT_EQ(m.id, 501);
                                       EXPECT_EQ(m.power_up_id, 1007u);
                                       EXPECT_TRUE(m.active);
                                       EXPECT_EQ(m.area, static_cast<std::int32_t>(Area::Bottom));
                                       EXPECT_EQ(m.duration, 3.5);
                                       EXPECT_EQ(m.end_state, 1);
                                       EXPECT_EQ(m.init_state, 1);
                                       EXPECT_EQ(m.initiator_car_id, 1);
                                       EXPECT_FALSE(m.mirrored);
                                       EXPECT_EQ(m.level, 4);
                                   }),
        Case<LiftedStatsVo>(json::array({34, 1, 3.0, true}),
                            [](const LiftedStatsVo& m) { EXPECT_TRUE(m.lifted); }),
        Case<CarDestroyedStatsVo>(json::array({35, 1, 90.5}),
                                  [](const CarDestroyedStatsVo& m) {
                                      EXPECT_EQ(m.car_id, 1);
                                      EXPECT_EQ(m.stamp, 90.5);
                                  }),
        Case<PowerUpSectionInfoStatsVo>(json::array({36, 0, 20.0, 9, 455, 1, false}),
                                        [](const PowerUpSectionInfoStatsVo& m) {
                                            // Unlike the segment message of code 16, this one has
                                            // a lane between idx and active, so the two classes
                                            // cannot stand in for each other.
                                            EXPECT_EQ(m.power_up_id, 9u);
                                            EXPECT_EQ(m.idx, 455);
                                            EXPECT_EQ(m.lane, 1);
                                            EXPECT_FALSE(m.active);
                                        }),
        Case<PitLaneRepairStatsVo>(json::array({38, 0, 40.5, true}),
                                   [](const PitLaneRepairStatsVo& m) {
                                       EXPECT_EQ(m.car_id, 0);
                                       EXPECT_EQ(m.stamp, 40.5);
                                       EXPECT_TRUE(m.on);
                                   }),
        Case<DrivingLaneStatsVo>(json::array({43, 1, 5.0, 1}),
                                 [](const DrivingLaneStatsVo& m) { EXPECT_EQ(m.driving_lane, 1); }),
        Case<EnergyPerSecondStatsVo>(json::array({44, 0, 5.0, 0.25}),
                                     [](const EnergyPerSecondStatsVo& m) { EXPECT_EQ(m.energy, 0.25); }),
        Case<BurrowedStatsVo>(json::array({45, 1, 5.5, true}),
                              [](const BurrowedStatsVo& m) { EXPECT_TRUE(m.burrowed); }),
        Case<EnergyChangedStatsVo>(json::array({47, 0, 6.0, -2.5}),
                                   [](const EnergyChangedStatsVo& m) { EXPECT_EQ(m.energy, -2.5); }),
        Case<PowerUpEffectDurationUpdateVo>(json::array({64, 1, 16.0, 501, 1.75}),
                                            [](const PowerUpEffectDurationUpdateVo& m) {
                                                // The update repeats the id 501 and brings a new
                                                // duration, 1.75, without the other members of the
                                                // effect message.
                                                EXPECT_EQ(m.id, 501);
                                                EXPECT_EQ(m.duration, 1.75);
                                            }),
    };
}

TEST(RaceSocketMessagesTest, EveryServerMessageReadsIntoItsClassMemberByMemberInWireOrder)
{
    // One reader serves all frames, so each read has to replace the frame before it completely.
    SocketFrameReader reader;
    for (const MessageCase& messageCase : ServerMessageCases())
    {
        SCOPED_TRACE(messageCase.frame.dump());
        messageCase.check(reader, Frame(messageCase.frame));
    }
}

// Every message of the wire, about the two cars of a race, is one the race takes.
TEST(RaceSocketMessagesTest, TheRaceTakesEveryServerMessageWithinItsCars)
{
    RaceMessageReader reader;
    // The count has to be set before the first read: without it even car 0 is refused, as the test
    // of the refusals shows at its end.
    reader.SetCarCount(2);
    for (const MessageCase& messageCase : ServerMessageCases())
    {
        SCOPED_TRACE(messageCase.frame.dump());
        EXPECT_TRUE(messageCase.readInRace(reader, Frame(messageCase.frame))) << reader.Error();
        EXPECT_EQ(reader.Error(), "");
    }
}

// What reads but indexes outside the race, or holds a number the race clock cannot take, is refused; the
// bounds themselves are the race's.
TEST(RaceSocketMessagesTest, TheRaceRefusesAMessageThatIndexesOutsideItOrHoldsANumberBeyondItsClock)
{
    struct RangeCase
    {
        // Each frame here is well formed and fits its class, so that a refusal can come from the
        // race's own limits and not from the decoding.
        json frame;
        std::function<bool(RaceMessageReader&, const Bytes&)> read;
        std::string reason;  // empty: taken
    };
    // The argument serves only to name the class. The lambda keeps a copy and reads into it, which
    // is why it has to be mutable.
    const auto readAs = [](auto message) {
        return [message](RaceMessageReader& reader, const Bytes& bytes) mutable {
            return ReadInRace(reader, bytes, message);
        };
    };
    // Goes through ReadStatsEvent, where the caller names no message class and gets a StatsEvent.
    // It accepts timed car events only: code 13 passes, while code 42, which has no stamp, is
    // refused.
    const auto readStats = [](RaceMessageReader& reader, const Bytes& bytes) {
        SocketFrameReader frames;
        StatsEvent event;
        return frames.Read(bytes) && reader.ReadStatsEvent(frames.Frame(), event);
    };
    constexpr double Max = RaceMessageReader::MaxMagnitude;
    constexpr std::int32_t IntMax = std::numeric_limits<std::int32_t>::max();
    // Cases come in pairs around a bound. With two cars, index 1 passes, 2 and -1 do not. The
    // tutorial pair shows that race * 10 + step has to fit an int: 214748364 * 10 + 7 is exactly
    // 2147483647, and step 8 is one too many. With both at the int maximum the reason names
    // 23622320117, so the sum has to be formed in a wider type.
    const std::vector<RangeCase> cases{
        {json::array({13, 1, 1.0, 90, 100, 0}), readStats, ""},
        {json::array({13, 2, 1.0, 90, 100, 0}), readStats, "car 2 is not one of the 2 cars (car_id)"},
        {json::array({13, -1, 1.0, 90, 100, 0}), readStats, "car -1 is not one of the 2 cars (car_id)"},
        {json::array({1, 2, 1.0, 0, 2.0, 1.0, 1.0}), readAs(AnimationTimeCarVo{}),
         "car 2 is not one of the 2 cars (id)"},
        {json::array({2, 2, 1.0, 0, 2.0, 1.0, 1.0, 4, 1}), readAs(AnimationObjectVo{}), ""},
        {json::array({2, 0, 1.0, 0, 2.0, 1.0, 1.0, 4, 2}), readAs(AnimationObjectVo{}),
         "car 2 is not one of the 2 cars (car_id)"},
        {json::array({3, 1000, 1.0, 0, 2.0, 1.0, 1.0, true, 0.5}), readAs(EliminationWallAnimationTimeVo{}),
         ""},
        {json::array({8, 1.0, 2}), readAs(RaceEndStateVo{}),
         "car 2 is not one of the 2 cars (winner_car_id)"},
        {json::array({33, 0, 1.0, 1, 4, true, 0, 1.0, 0, 0, 2, false, 1}), readStats,
         "car 2 is not one of the 2 cars (initiator_car_id)"},
        {json::array({6, 0, 0, 4, 0}), readAs(PowerUpSlotStatsVo{}), ""},
        {json::array({6, 0, -1, 4, 0}), readAs(PowerUpSlotStatsVo{}), "power-up slot -1 does not exist"},
        {json::array({41, 1, 0}), readAs(EmoticonStatsVo{}), ""},
        {json::array({41, 1, 10}), readAs(EmoticonStatsVo{}), "emoticon 10 is not one of the 10 emoticons"},
        {json::array({41, 1, -1}), readAs(EmoticonStatsVo{}), "emoticon -1 is not one of the 10 emoticons"},
        {json::array({39, 214748364, 7}), readAs(TutorialStateVo{}), ""},
        {json::array({39, 214748364, 8}), readAs(TutorialStateVo{}),
         "tutorial step 2147483648 is beyond int"},
        {json::array({39, IntMax, IntMax}), readAs(TutorialStateVo{}),
         "tutorial step 23622320117 is beyond int"},
        {json::array({15, Max}), readAs(TimeSyncStateVo{}), ""},
        {json::array({15, -Max}), readAs(TimeSyncStateVo{}), ""},
        {json::array({15, 1.5 * Max}), readAs(TimeSyncStateVo{}),
         "element 1 of the frame is beyond the race's range"},
        {json::array({37, false, 1e300}), readAs(PauseStateVo{}),
         "element 2 of the frame is beyond the race's range"},
        {json::array({64, 0, 1.0, 3, -3e38}), readStats, "element 4 of the frame is beyond the race's range"},
        {json::array({42, 0, "Zoë", 1250}), readStats, "the frame is no timed car event"},
    };
    RaceMessageReader reader;
    reader.SetCarCount(2);
    for (const RangeCase& rangeCase : cases)
    {
        SCOPED_TRACE(rangeCase.frame.dump());
        // An empty reason means the message must be taken, so a single comparison covers both
        // outcomes.
        EXPECT_EQ(rangeCase.read(reader, Frame(rangeCase.frame)), rangeCase.reason.empty());
        // Also checked after a success, where the text has to be empty again although the case
        // before may have left a reason.
        EXPECT_EQ(reader.Error(), rangeCase.reason);
    }
    // A reader that was never given a car count has no valid car, not even index 0. Messages that
    // arrive too early are therefore refused and cannot index into an empty list.
    RaceMessageReader carless;
    HpStatsVo hp;
    EXPECT_FALSE(ReadInRace(carless, Frame(json::array({13, 0, 1.0, 90, 100, 0})), hp))
        << "no car before the count";
}

TEST(RaceSocketMessagesTest, TheElementsBeyondTheLastMemberAreIgnored)
{
    SocketFrameReader reader;
    RaceEndStateVo end;
    // The class has two members after the type, so elements 3 and 4 are surplus, and their types
    // do not matter. A server can append members without breaking this client; a frame with too
    // few elements, in contrast, is refused.
    ASSERT_TRUE(reader.ReadMessage(Frame(json::array({8, 12.75, 1, "later", json::array({1})})), end))
        << reader.Error();
    EXPECT_EQ(end.winner_car_id, 1);
}

TEST(RaceSocketMessagesTest, NumbersKeepTheirValueInEveryEncodingOfTheirType)
{
    // Hand-written bytes are needed here because Frame would write the integer 1 in a single byte
    // and never as int 64.
    SocketFrameReader reader;
    // float 64 12.75, then car id 1 as int 64 and as negative fixint -1 for a signed member.
    const Bytes float64{0x93, 0x08, 0xcb, 0x40, 0x29, 0x80, 0x00, 0x00, 0x00, 0x00,
                        0x00, 0xd3, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01};
    RaceEndStateVo end;
    ASSERT_TRUE(reader.ReadMessage(float64, end)) << reader.Error();
    EXPECT_EQ(end.stamp, 12.75);
    EXPECT_EQ(end.winner_car_id, 1);
    // An integer where a double is due is the same number.
    TimeSyncStateVo sync;
    // The reverse does not hold: an integer is taken for a double member, but a fraction such as
    // 40.5 is refused for an integer one.
    ASSERT_TRUE(reader.ReadMessage(Frame(json::array({15, 12})), sync)) << reader.Error();
    EXPECT_EQ(sync.time, 12.0);
    EnergyChangedStatsVo change;
    // Car -1 is accepted at this stage, since the frame reader checks types and widths alone; the
    // car range belongs to RaceMessageReader. The last element is the smallest 32-bit integer,
    // which a double holds exactly.
    ASSERT_TRUE(reader.ReadMessage(Frame(json::array({47, -1, -3, -2147483648LL})), change))
        << reader.Error();
    EXPECT_EQ(change.car_id, -1);
    EXPECT_EQ(change.stamp, -3.0);
    EXPECT_EQ(change.energy, -2147483648.0);
}

TEST(RaceSocketMessagesTest, ABaseClassReadsTheSharedMembersOfEveryTimedCarEvent)
{
    SocketFrameReader reader;
    for (const json& frame :
         {json::array({5, 1, 8.5, 3.0}), json::array({33, 1, 8.5, 1, 2, true, 0, 1.0, 0, 0, 0, false, 1}),
          json::array({35, 1, 8.5})})
    {
        SCOPED_TRACE(frame.dump());
        // The base class ends after stamp, so whatever follows in the frame counts as surplus and
        // is ignored. It also accepts several type codes, here 5, 33 and 35, and keeps the one it
        // found in sm_type. A caller can thus learn the car and the time before choosing the exact
        // class.
        CarStatsAnimationVo timed;
        ASSERT_TRUE(reader.ReadMessage(Frame(frame), timed)) << reader.Error();
        EXPECT_EQ(static_cast<std::int32_t>(timed.sm_type), frame[0].get<std::int32_t>());
        EXPECT_EQ(timed.car_id, 1);
        EXPECT_EQ(timed.stamp, 8.5);
    }
}

TEST(RaceSocketMessagesTest, AnEffectIsDestroyedWhenItExplodedOrMelted)
{
    PowerUpEffectStatsVo effect;
    for (const auto& [endState, destroyed] :
         std::vector<std::pair<PowerUpEndState, bool>>{{PowerUpEndState::Expired, false},
                                                       {PowerUpEndState::Explode, true},
                                                       {PowerUpEndState::Melt, true}})
    {
        // The member holds the raw integer of the wire, hence the cast from the enum. Expired is
        // the end that does not count as destruction.
        effect.end_state = static_cast<std::int32_t>(endState);
        EXPECT_EQ(effect.Destroyed(), destroyed) << effect.end_state;
    }
}

TEST(RaceSocketMessagesTest, AnActivationHasItsTextForm)
{
    PowerUpActivationStatsVo activation;
    activation.id = 501;
    activation.power_up_id = 7;
    activation.delay = 0.5;
    activation.mirrored = true;
    // The form names four members only; cascade and level are left out. The delay is printed
    // without trailing zeros and the flag with a capital letter, as "True".
    EXPECT_EQ(activation.ToString(), "id: 501, powerUpId: 7, delay: 0.5, mirrored: True");
}

struct MalformedCase
{
    std::string name;
    // Raw bytes and not JSON, because a header that promises more than the frame holds cannot be
    // produced by a JSON writer.
    Bytes bytes;
    std::string reason;
};

Bytes Concat(Bytes first, const Bytes& second)
{
    // The first argument was taken by value, so this extends the function's own copy and leaves
    // the caller's bytes alone.
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

TEST(RaceSocketMessagesTest, FramesThatAreNotOneKnownMessageArrayAreRefused)
{
    // One array wrapped nine times makes ten levels, and the message array around it in the case
    // below makes eleven.
    json deep = json::array({1});
    for (int level = 0; level < 9; ++level) deep = json::array({deep});
    // A forged array or map header is refused for the length it states, before the reader finds
    // that the elements are not there. 4294967311 is 2^32 + 15: cut to 32 bits it would become 15,
    // the valid code of the time sync, so the width has to be checked before the conversion. Code
    // 4 lies between defined codes and is still unknown, which means a check of the range alone
    // would not do.
    const std::vector<MalformedCase> cases{
        {"empty frame", {}, "the frame is empty"},
        {"forged array header of 4 billion elements",
         {0xdd, 0xff, 0xff, 0xff, 0xff, 0x06},
         "an array of the frame is longer than the limit"},
        {"forged header of a nested array",
         {0x93, 0x3f, 0xdd, 0xff, 0xff, 0xff, 0xf0, 0x01},
         "an array of the frame is longer than the limit"},
        {"forged map header",
         {0x92, 0x06, 0xdf, 0xff, 0xff, 0xff, 0xff},
         "a map of the frame is longer than the limit"},
        {"forged text length",
         {0x92, 0x2a, 0xdb, 0x7f, 0xff, 0xff, 0xff, 0x41},
         "the frame ends inside a value"},
        {"trailing bytes", Concat(Frame(json::array({15, 1.5})), {0xc0}),
         "the frame has bytes after its message"},
        {"a second message behind the first",
         Concat(Frame(json::array({15, 1.5})), Frame(json::array({15, 2.5}))),
         "the frame has bytes after its message"},
        {"cut off inside a value", {0x93, 0x06, 0xcb, 0x40}, "the frame ends inside a value"},
        {"reserved byte", {0x92, 0x0f, 0xc1}, "the frame is not MessagePack"},
        {"not an array: an integer", Frame(15), "the frame is not an array"},
        {"not an array: a map", Frame(json{{"sm_type", 15}}), "the frame is not an array"},
        {"empty array", Frame(json::array()), "the frame is an empty array"},
        {"element 0 a text", Frame(json::array({"15", 1.5})), "element 0 of the frame is not a message type"},
        {"element 0 a float", Frame(json::array({15.5, 1.5})),
         "element 0 of the frame is not a message type"},
        {"element 0 beyond 32 bits", Frame(json::array({4294967311LL, 1.5})),
         "element 0 of the frame is not a message type"},
        {"undefined code 4", Frame(json::array({4})), "the frame's message type is unknown"},
        {"code 65", Frame(json::array({65, 1})), "the frame's message type is unknown"},
        {"negative code", Frame(json::array({-1})), "the frame's message type is unknown"},
        {"nested too deep", Frame(json::array({63, deep})), "the frame is nested deeper than the limit"},
    };
    SocketFrameReader reader;
    for (const MalformedCase& malformed : cases)
    {
        SCOPED_TRACE(malformed.name);
        EXPECT_FALSE(reader.Read(malformed.bytes));
        EXPECT_EQ(reader.Error(), malformed.reason);
        // No elements can be reached after a refusal, so a caller that overlooks the result cannot
        // go on with the previous frame.
        EXPECT_EQ(reader.Elements(), nullptr);
    }
    // The reader is as good as new after a refusal.
    ASSERT_TRUE(reader.Read(Frame(json::array({15, 1.5}))));
    EXPECT_EQ(reader.Type(), SocketMessageType::StateTimeSync);
    // The count includes the type in element 0, so a message with a single member gives 2.
    EXPECT_EQ(reader.ElementCount(), 2u);
    EXPECT_EQ(reader.Error(), "");
}

TEST(RaceSocketMessagesTest, AFrameLargerThanTheLimitIsRefusedUnread)
{
    SocketFrameLimits limits;
    // The first frame takes 10 bytes: one each for the array header, 42, 0 and 1, and six for the
    // text with its header. The second has a text of 34 letters and passes 16 by that alone.
    limits.MaxFrameBytes = 16;
    SocketFrameReader reader(limits);
    EXPECT_TRUE(reader.Read(Frame(json::array({42, 0, "short", 1}))));
    EXPECT_FALSE(reader.Read(Frame(json::array({42, 0, "a name longer than the frame limit", 1}))));
    EXPECT_EQ(reader.Error(), "the frame is larger than the limit");

    // The frame limit of 16 stays in force, but "longer" makes a frame of only 11 bytes, so it is
    // the text limit that refuses it. "short" has exactly five bytes and shows that the limit
    // itself is allowed.
    limits.MaxTextBytes = 5;
    SocketFrameReader textReader(limits);
    EXPECT_TRUE(textReader.Read(Frame(json::array({42, 0, "short", 1}))));
    EXPECT_FALSE(textReader.Read(Frame(json::array({42, 0, "longer", 1}))));
    EXPECT_EQ(textReader.Error(), "a text or binary of the frame is longer than the limit");
}

TEST(RaceSocketMessagesTest, AMessageWhoseElementsDoNotFitItsMembersIsRefused)
{
    struct ElementCase
    {
        json frame;
        std::function<bool(SocketFrameReader&, const Bytes&)> read;
        std::string reason;
    };
    // The same device as in the range test, but straight on the frame reader, so no car count or
    // race limit plays a part in these refusals.
    const auto readAs = [](auto message) {
        return [message](SocketFrameReader& reader, const Bytes& bytes) mutable {
            return reader.ReadMessage(bytes, message);
        };
    };
    // The numbers sit just beyond their members: 4294967296 is one more than an unsigned 32-bit id
    // can hold, 2147483648 one more than a signed hp. A flag takes no 1 for true. NaN is reported
    // as not finite even for the integer car_id, and a bad entry in the nested id list is reported
    // under the list's own index, 1. The last frame is also too short for its class, yet the
    // reason given is the other message type.
    const std::vector<ElementCase> cases{
        {json::array({6, 0, "2", 7, 0}), readAs(PowerUpSlotStatsVo{}),
         "element 2 of the frame has another type than its member"},
        {json::array({6, 0, 2, -7, 0}), readAs(PowerUpSlotStatsVo{}),
         "element 3 of the frame has another type than its member"},
        {json::array({6, 0, 2, 4294967296LL, 0}), readAs(PowerUpSlotStatsVo{}),
         "element 3 of the frame has another type than its member"},
        {json::array({10, 0, 1}), readAs(PitStopFlagStatsVo{}),
         "element 2 of the frame has another type than its member"},
        {json::array({13, 0, 1.5, 2147483648LL, 100, 0}), readAs(HpStatsVo{}),
         "element 3 of the frame has another type than its member"},
        {json::array({13, 0, 1.5, 40.5, 100, 0}), readAs(HpStatsVo{}),
         "element 3 of the frame has another type than its member"},
        {json::array({15, "12.5"}), readAs(TimeSyncStateVo{}),
         "element 1 of the frame has another type than its member"},
        {json::array({15, nullptr}), readAs(TimeSyncStateVo{}),
         "element 1 of the frame has another type than its member"},
        {json::array({15, std::numeric_limits<double>::quiet_NaN()}), readAs(TimeSyncStateVo{}),
         "element 1 of the frame is not a finite number"},
        {json::array({37, false, std::numeric_limits<double>::infinity()}), readAs(PauseStateVo{}),
         "element 2 of the frame is not a finite number"},
        {json::array({1, 0, 1.0, 0, -std::numeric_limits<double>::infinity(), 1.0, 1.0}),
         readAs(AnimationTimeCarVo{}), "element 4 of the frame is not a finite number"},
        {json::array({13, std::numeric_limits<double>::quiet_NaN(), 1.0, 90, 100, 0}), readAs(HpStatsVo{}),
         "element 1 of the frame is not a finite number"},
        {json::array({42, 0, 17, 1250}), readAs(UserInfoStatsVo{}),
         "element 2 of the frame has another type than its member"},
        {json::array({63, json::array({1, -2})}), readAs(UsedPowerUpsIdsVo{}),
         "element 1 of the frame has another type than its member"},
        {json::array({63, 5}), readAs(UsedPowerUpsIdsVo{}),
         "element 1 of the frame has another type than its member"},
        {json::array({6, 0, 2}), readAs(PowerUpSlotStatsVo{}),
         "the frame has fewer elements than its message has members"},
        {json::array({10, 0, true}), readAs(PowerUpSlotStatsVo{}), "the frame is of another message type"},
    };
    SocketFrameReader reader;
    for (const ElementCase& elementCase : cases)
    {
        SCOPED_TRACE(elementCase.frame.dump());
        EXPECT_FALSE(elementCase.read(reader, Frame(elementCase.frame)));
        // The reason names the element by its place in the frame, with the type as element 0, so
        // "element 3" of a slot message is its third member, power_up_id.
        EXPECT_EQ(reader.Error(), elementCase.reason);
    }
    // A float 32 NaN or infinity is no number either: [15, NaN] and [15, -inf].
    for (const Bytes& float32 :
         {Bytes{0x92, 0x0f, 0xca, 0x7f, 0xc0, 0x00, 0x00}, Bytes{0x92, 0x0f, 0xca, 0xff, 0x80, 0x00, 0x00}})
    {
        TimeSyncStateVo sync;
        EXPECT_FALSE(reader.ReadMessage(float32, sync));
        EXPECT_EQ(reader.Error(), "element 1 of the frame is not a finite number");
    }
    TimeSyncStateVo sync;
    ASSERT_TRUE(reader.ReadMessage(Frame(json::array({15, 2.5})), sync));
    EXPECT_EQ(reader.Error(), "") << "a read after a refusal keeps no reason";
    // Decode returns the message itself and so has no result to signal failure with; it throws
    // instead. [6, 0] has two elements where the class needs five.
    EXPECT_THROW(reader.Decode<PowerUpSlotStatsVo>(Frame(json::array({6, 0}))), SocketMessageError);
    // The same reader decodes the next frame properly after the throw, as it does after a refusal
    // by return value.
    EXPECT_EQ(reader.Decode<PowerUpSlotStatsVo>(Frame(json::array({6, 1, 2, 3, 0}))).power_up_id, 3u);
}

TEST(RaceSocketMessagesTest, ThePlayersMessagesAreArraysOfTheirCodeAndElementsInShortestEncoding)
{
    struct WriteCase
    {
        // The bytes exactly as the player's side would send them.
        Bytes written;
        json expected;
    };
    // These codes are numbered apart from the server's: 1 is the pit stop toggle here and a car's
    // animation time in the other direction. In the power-up messages the caller gives car, id and
    // area, and the 3 in between is put in by the builder. The area is sent as its number: Top 0,
    // Right 1, Bottom 2.
    const std::vector<WriteCase> cases
    {
        {PlayerRaceMessages::TriggerPowerUp(0, 7, Area::Bottom), json::array({0, 0, 7, 3, 2})},
            {PlayerRaceMessages::TriggerPowerUp(1, 4000000000u, Area::Top),
             json::array({0, 1, 4000000000u, 3, 0})},
            {PlayerRaceMessages::TogglePitStop(1, true), json::array({1, 1, true})},
            {PlayerRaceMessages::Tutorial(), json::array({3})},
            {PlayerRaceMessages::SendEmoticon(0, 4), json::array({4, 0, 4})},
            {PlayerRaceMessages::MuteOpponent(0, false), json::array({5, 0, false})},
            {PlayerRaceMessages::TriggerSignalHorn(1), json::array({6, 1})},
#if VEXA_DEVELOPER_BUILD
            {PlayerRaceMessages::DebugTriggerPowerUp(1, 1007, Area::Right), json::array({11, 1, 1007, 3, 1})},
            {PlayerRaceMessages::DebugFreezeCar(1), json::array({12, 1})},
            {PlayerRaceMessages::DebugPlaceObstacles(), json::array({13})},
            {PlayerRaceMessages::DebugDestroyObstacles(), json::array({14})},
            {PlayerRaceMessages::DebugTogglePitStop(0, true), json::array({15, 0, true})},
#endif
    };
    for (const WriteCase& writeCase : cases)
    {
        SCOPED_TRACE(writeCase.expected.dump());
        // Compares the values first, which gives a readable difference when a member is wrong or
        // out of order.
        EXPECT_EQ(json::from_msgpack(writeCase.written), writeCase.expected);
        // Equal values are not enough, since a number decodes to the same value from any width.
        // Comparing the bytes also fixes the shortest encoding, for instance one byte for a small
        // car index.
        EXPECT_EQ(writeCase.written, json::to_msgpack(writeCase.expected));
    }
    // A negative car id keeps its sign.
    EXPECT_EQ(json::from_msgpack(PlayerRaceMessages::TriggerSignalHorn(-1)), json::array({6, -1}));
}

}  // namespace
}  // namespace vexa::game::race::logic
