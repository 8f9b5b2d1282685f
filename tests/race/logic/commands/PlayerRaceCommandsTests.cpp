/*
 * Drives the race's player commands by dispatching their signals and reads back what reaches the
 * recording socket. The fixture starts the main and race contexts with a latency recorder bound in
 * the root, then makes car 0 the player's. Sent bytes are decoded from MessagePack into JSON
 * arrays, so the tests compare whole messages, element by element. Power-up triggers are also
 * checked for the click they record, its order relative to sending, and their behaviour on slots
 * that hold nothing.
 */
#include "race/logic/RaceTestContext.h"

#include "data/rows/CardRows.h"
#include "data/services/ILatencyTrackingService.h"
#include "platform/core/Log.h"
#include "race/logic/IRaceModel.h"
#include "race/logic/RaceSignals.h"
#include "race/logic/RaceTime.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vexa::game::race::testing
{
namespace
{
using json = nlohmann::json;
using logic::Area;
using vexa::platform::Injector;

// Records the clicks with how many frames the socket had sent at that moment.
class RecordingLatencies final : public ILatencyTrackingService
{
public:
    struct Click
    {
        std::uint32_t PowerUpId;
        float Tick;
        // 0 means that the click came before the first frame, which is how a test proves the order
        // of recording and sending.
        std::size_t FramesSentBefore;
    };

    explicit RecordingLatencies(const RecordingSocketService& socket)
        : _socket(socket)
    {
    }
    void Reset() override {}
    void PowerUpClicked(std::uint32_t powerUpId, float tick) override
    {
        // Reads the socket's count at the moment of the call; reading it later would lose the
        // order.
        Clicks.push_back({powerUpId, tick, _socket.Sent.size()});
    }
    void PowerUpServerCallback(std::uint32_t, float) override {}
    void PowerUpActivated(std::uint32_t, float) override {}
    void LatencyIndicatorShown(bool) override {}
    void LogLatencies() override {}

    std::vector<Click> Clicks;

private:
    const RecordingSocketService& _socket;
};

class PlayerRaceCommandsTest : public RaceFixture
{
protected:
    void SetUp() override
    {
        // Assigned before StartMain, so that the recorder is among the root's bindings when the
        // contexts start. CrossContext lets the race's commands, which live in another context,
        // reach it.
        extendRoot = [this](vexa::platform::Injector& injector) {
            injector.Bind<ILatencyTrackingService>()
                .ToValue(std::static_pointer_cast<ILatencyTrackingService>(latencies))
                .CrossContext();
        };
        StartMain();
        StartRace();
        setup->SetPlayerCarId(0);
    }

    std::shared_ptr<PowerUpEntity> PowerUp(std::uint32_t powerUpId)
    {
        auto entity = std::make_shared<PowerUpEntity>();
        entity->power_up_id = powerUpId;
        return entity;
    }
    // Returns the race model's own map by reference, so an assignment through it changes what the
    // next trigger finds.
    logic::PowerUpSlotMap& Slots() { return Race().Get<logic::IRaceModel>()->PowerUpSlots(); }
    std::vector<json> SentFrames() const
    {
        std::vector<json> frames;
        // from_msgpack throws on malformed bytes, so a frame that is not valid MessagePack fails
        // the test here.
        for (const auto& bytes : socket->Sent) frames.push_back(json::from_msgpack(bytes));
        return frames;
    }

    // The base fixture is constructed before this member, so its socket already exists when it is
    // dereferenced here.
    std::shared_ptr<RecordingLatencies> latencies = std::make_shared<RecordingLatencies>(*socket);
};

TEST_F(PlayerRaceCommandsTest, EachSignalSendsOneFrameOfItsMessageForThePlayersCar)
{
    // The trigger signal carries a slot, not a power-up: slot 1 becomes the 7 in the expected
    // frames.
    Slots()[1] = PowerUp(7);
    struct Case
    {
        std::int32_t playerCar;
        std::function<void(Injector&)> dispatch;
        // The whole frame in order. For slot 1 and Area::Bottom with car 0 it is [0, 0, 7, 3, 2]:
        // the second element is the car, the third the slot's power-up and the last the area,
        // where Top gives 0 and Bottom 2.
        json expected;
    };
    const std::vector<Case> cases
    {
        {0, [](Injector& race) { race.Get<logic::TriggerPowerUpSlotSignal>()->Dispatch(1, Area::Bottom); },
         json::array({0, 0, 7, 3, 2})},
            {1, [](Injector& race) { race.Get<logic::TriggerPowerUpSlotSignal>()->Dispatch(1, Area::Top); },
             json::array({0, 1, 7, 3, 0})},
            {1, [](Injector& race) { race.Get<logic::TogglePitStopSignal>()->Dispatch(true); },
             json::array({1, 1, true})},
            {0, [](Injector& race) { race.Get<logic::TogglePitStopSignal>()->Dispatch(false); },
             json::array({1, 0, false})},
            {1, [](Injector& race) { race.Get<logic::TutorialSignal>()->Dispatch(); }, json::array({3})},
            {0, [](Injector& race) { race.Get<logic::SendEmoticonSignal>()->Dispatch(4); },
             json::array({4, 0, 4})},
            {1, [](Injector& race) { race.Get<logic::MuteOpponentSignal>()->Dispatch(true); },
             json::array({5, 1, true})},
            {1, [](Injector& race) { race.Get<logic::TriggerSignalHornSignal>()->Dispatch(); },
             json::array({6, 1})},
#if VEXA_DEVELOPER_BUILD
            // The developer messages name their car themselves, whichever car the player drives.
            {0,
             [](Injector& race) {
                 // The player drives car 0 here, yet the frame carries car 1 from the signal's
                 // first argument. The power-up id 1007 is also sent as given, without a slot
                 // lookup.
                 race.Get<logic::DebugTriggerPowerUpSignal>()->Dispatch(1, 1007u, Area::Right);
             },
             json::array({11, 1, 1007, 3, 1})},
            {0, [](Injector& race) { race.Get<logic::DebugFreezeCarSignal>()->Dispatch(1); },
             json::array({12, 1})},
            {1, [](Injector& race) { race.Get<logic::DebugPlaceObstaclesSignal>()->Dispatch(); },
             json::array({13})},
            {1, [](Injector& race) { race.Get<logic::DebugDestroyObstaclesSignal>()->Dispatch(); },
             json::array({14})},
            {1, [](Injector& race) { race.Get<logic::DebugTogglePitStopSignal>()->Dispatch(true, 0); },
             json::array({15, 0, true})},
#endif
    };
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.expected.dump());
        // Set before dispatching, because the race is started once for the whole table and would
        // otherwise keep the previous case's car.
        setup->SetPlayerCarId(item.playerCar);
        socket->Sent.clear();
        // Neither fired once nor pooled: every dispatch sends its own frame.
        item.dispatch(Race());
        item.dispatch(Race());
        // Two dispatches must give exactly two equal frames, so a missing, extra or altered frame
        // fails.
        EXPECT_EQ(SentFrames(), (std::vector<json>{item.expected, item.expected}));
    }
    EXPECT_FALSE(Root().HasBinding<logic::TriggerPowerUpSlotSignal>()) << "the commands are the race's own";
}

TEST_F(PlayerRaceCommandsTest, ATriggerRecordsItsClickBeforeSendingAndEachTriggerCounts)
{
    // Above 2147483647, the largest signed 32-bit value, so the id survives only if both the click
    // and the frame keep it unsigned.
    Slots()[0] = PowerUp(4000000000u);
    Slots()[2] = PowerUp(21);
    // The clock is set by hand and differs between the triggers, so each click must take its tick
    // at its own dispatch. Both values are exact in binary floating point.
    logic::RaceTime::RunningTime = 12.5f;
    auto trigger = Race().Get<logic::TriggerPowerUpSlotSignal>();
    trigger->Dispatch(2, Area::Top);
    logic::RaceTime::RunningTime = 12.75f;
    trigger->Dispatch(0, Area::Bottom);

    ASSERT_EQ(latencies->Clicks.size(), 2u);
    EXPECT_EQ(latencies->Clicks[0].PowerUpId, 21u);
    EXPECT_FLOAT_EQ(latencies->Clicks[0].Tick, 12.5f);
    EXPECT_EQ(latencies->Clicks[0].FramesSentBefore, 0u) << "the click is recorded before the frame goes out";
    EXPECT_EQ(latencies->Clicks[1].PowerUpId, 4000000000u);
    EXPECT_FLOAT_EQ(latencies->Clicks[1].Tick, 12.75f);
    // The first trigger's frame had already gone out, and the second one's had not.
    EXPECT_EQ(latencies->Clicks[1].FramesSentBefore, 1u);
    EXPECT_EQ(SentFrames(),
              (std::vector<json>{json::array({0, 0, 21, 3, 0}), json::array({0, 0, 4000000000u, 3, 2})}));
}

TEST_F(PlayerRaceCommandsTest, ATriggerOfASlotWithoutAPowerUpLogsOneLineAndSendsNothing)
{
    Slots()[1] = PowerUp(7);
    Slots()[2] = nullptr;  // the race's catalogue lacks the slot's power-up
    std::vector<std::string> warnings;
    // The sink captures the local warnings vector by reference, so the previous sink must be put
    // back before this test returns.
    auto previous = vexa::platform::Log::SetSink([&](vexa::platform::LogLevel level, std::string_view line) {
        if (level != vexa::platform::LogLevel::Info) warnings.emplace_back(line);
    });
    // Slot 0 has no entry, slot 2 has a null entry and -1 is no valid slot; the three must behave
    // alike.
    for (std::int32_t slot : {0, 2, -1})
    {
        SCOPED_TRACE(slot);
        warnings.clear();
        Race().Get<logic::TriggerPowerUpSlotSignal>()->Dispatch(slot, Area::Top);
        EXPECT_EQ(warnings.size(), 1u);
    }
    // Only EXPECT checks run while the sink is replaced, so a failed check cannot skip this
    // restore.
    vexa::platform::Log::SetSink(std::move(previous));
    EXPECT_TRUE(socket->Sent.empty());
    EXPECT_TRUE(latencies->Clicks.empty());
    // A lookup with the map's operator[] would insert an empty entry for slot 0 and fail here.
    EXPECT_EQ(Slots().count(0), 0u) << "looking at a slot adds none";

    // The earlier misses must not have disabled the signal: a filled slot still sends its frame.
    Race().Get<logic::TriggerPowerUpSlotSignal>()->Dispatch(1, Area::Top);
    EXPECT_EQ(SentFrames(), std::vector<json>{json::array({0, 0, 7, 3, 0})});
}

}  // namespace
}  // namespace vexa::game::race::testing
