/*
 * Drives the race controller with server frames and engine ticks and checks the race clock, the
 * timed events and the hand-over to playback, model and signals. A frame goes through the socket's
 * update signal into the controller, which either acts at once or holds the event until the clock
 * reaches its stamp. The clock is static state derived from engine time, the server's syncs and
 * the paused time, so the order of sends and ticks matters in each test. Frames that cannot be
 * used are dropped with one log line.
 */
#include "race/logic/RaceFrames.h"
#include "race/logic/RaceTestContext.h"

#include "data/services/ILatencyTrackingService.h"
#include "data/socket/SocketFrameReader.h"
#include "data/rows/AccountRows.h"
#include "data/rows/RaceRows.h"
#include "data/rows/ServerConfigRows.h"
#include "platform/core/EngineTime.h"
#include "race/logic/RaceController.h"
#include "data/rows/CardRows.h"
#include "race/logic/IRaceModel.h"
#include "race/logic/playback/RecordingRacePowerUpController.h"
#include "race/logic/playback/RecordingRaceEliminationWallAnimationController.h"
#include "race/logic/playback/RecordingRaceAnimationController.h"
#include "race/logic/RaceSignals.h"
#include "race/logic/RaceTime.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace vexa::game::race::testing
{
namespace
{
using logic::RaceTime;

constexpr double Frame60 = 1.0 / 60.0;

// A started race with two cars, numbered 0 and 1, and its controller not yet started. Each test
// calls Start itself, so that it can move the engine clock, add listeners or replace a service
// first.
class RaceClockTest : public RaceFixture
{
protected:
    void SetUp() override
    {
        for (std::uint32_t id : {1u, 2u})
        {
            auto subscription = std::make_shared<RaceSubscriptionEntity>();
            subscription->id = id;
            // Ids 1 and 2 become cars 0 and 1, so 2 and -1 are the nearest car numbers outside the
            // race.
            subscription->car = static_cast<std::int32_t>(id) - 1;
            setup->AddOrUpdate(subscription);
        }
        // The cars are in the setup before the contexts start, so the race finds them when it is
        // built.
        StartMain();
        StartRace();
        // The tests need members of the concrete class, such as the paused time, so the interface
        // is cast back.
        controller = std::dynamic_pointer_cast<logic::RaceController>(Race().Get<logic::IRaceController>());
        ASSERT_NE(controller, nullptr);
    }

    // Builds a frame from the message code and its members in order, and delivers it as if the
    // socket had received it. Nothing is ticked here, so a timed event still waits for its stamp
    // afterwards.
    template <typename... TValues>
    void Send(std::int32_t code, const TValues&... values)
    {
        Deliver(socket->Update, Frame(code, values...));
    }
    float EngineTime() const { return vexa::platform::EngineTime::TimeSinceStart(); }

    std::shared_ptr<logic::RaceController> controller;
};

TEST_F(RaceClockTest, TheFirstFrameAfterStartTakesNoStep)
{
    // Puts the engine clock well away from zero before the start, so that a step measured from
    // zero would show up as some 50 seconds.
    engine.Tick(50.0);
    controller->Start();
    EXPECT_FLOAT_EQ(RaceTime::DeltaTime, 0.0f);
    // Until the first sync the race runs on engine time.
    EXPECT_NEAR(RaceTime::RunningTime, EngineTime(), 1e-4);
    engine.Tick(Frame60);
    EXPECT_NEAR(RaceTime::DeltaTime, Frame60, 1e-4);
}

TEST_F(RaceClockTest, TheFirstSyncSetsTheClockWithoutAStepAndLaterOnesOnlyMoveItForward)
{
    controller->Start();
    // Brings engine time to 100, so the sync below puts the start at 100 - 12.5 = 87.5.
    engine.Tick(100.0 - EngineTime());
    Send(15, 12.5);
    EXPECT_NEAR(RaceTime::StartTime, EngineTime() - 12.5f, 1e-3);
    engine.Tick(Frame60);
    EXPECT_NEAR(RaceTime::RunningTime, 12.5 + Frame60, 1e-3);
    EXPECT_FLOAT_EQ(RaceTime::DeltaTime, 0.0f) << "the jump to the server's clock is no step";

    engine.Tick(Frame60);
    const float start = RaceTime::StartTime;
    // The server is 0.2 s further on, so the start moves back by 0.2 and the running time grows by
    // as much. The next step is then about 0.017 + 0.2 = 0.217 s.
    Send(15, static_cast<double>(RaceTime::RunningTime) + 0.2);
    EXPECT_NEAR(RaceTime::StartTime, start - 0.2f, 1e-3);
    engine.Tick(Frame60);
    EXPECT_NEAR(RaceTime::DeltaTime, Frame60 + 0.2, 1e-3) << "a client behind catches up in one frame";

    const float caughtUp = RaceTime::StartTime;
    // Here the server is a second behind the client. Following it would make the race run
    // backwards, so the start stays.
    Send(15, static_cast<double>(RaceTime::RunningTime) - 1.0);
    EXPECT_FLOAT_EQ(RaceTime::StartTime, caughtUp) << "a client ahead is not moved back";
}

TEST_F(RaceClockTest, APauseHoldsTheClockAndItsLengthCountsInLaterSyncs)
{
    controller->Start();
    Send(15, 10.0);
    engine.Tick(Frame60);
    // The first frame after a sync takes no step, so a second one is needed to reach normal
    // running before the pause.
    engine.Tick(Frame60);
    const float before = RaceTime::RunningTime;
    // The first member tells pause from resume, and the second is the length of the pause in
    // seconds, which counts on resuming.
    Send(37, true, 0.0);
    EXPECT_FLOAT_EQ(RaceTime::DeltaTime, 0.0f);
    engine.Tick(5.0);
    EXPECT_FLOAT_EQ(RaceTime::RunningTime, before);
    EXPECT_FLOAT_EQ(RaceTime::DeltaTime, 0.0f);
    Send(37, false, 5.0);
    EXPECT_FLOAT_EQ(controller->PausedTime(), 5.0f);
    engine.Tick(Frame60);
    // Engine time went on by 5 s and the reported length takes the same 5 s out again, which
    // leaves a single frame of progress.
    EXPECT_NEAR(RaceTime::RunningTime, before + Frame60, 1e-3);

    // The server's clock did not run in the pause either: the 5 s count as paused, not as behind.
    const float start = RaceTime::StartTime;
    Send(15, static_cast<double>(RaceTime::RunningTime) + 5.0);
    EXPECT_FLOAT_EQ(RaceTime::StartTime, start);
}

TEST_F(RaceClockTest, DeltaTimeIsNeverNegative)
{
    controller->Start();
    Send(15, 10.0);
    engine.Tick(Frame60);
    Send(37, true, 0.0);
    engine.Tick(1.0);
    Send(37, false, 3.0);  // longer than the pause was: the clock stands back
    engine.Tick(Frame60);
    // The clock advanced 1 s in the pause but loses 3 s, so this frame's plain difference would be
    // about -1.98 s. Code that moves things by the step must never see that, so the step is held
    // at zero or above.
    EXPECT_GE(RaceTime::DeltaTime, 0.0f);
    engine.Tick(Frame60);
    // The step after that is measured from the clock as set back, not from its earlier high point.
    EXPECT_NEAR(RaceTime::DeltaTime, Frame60, 1e-3);
}

TEST_F(RaceClockTest, AResetReturnsToEngineTimeWithoutAStepAndTheNextSyncSetsTheClock)
{
    controller->Start();
    Send(15, 30.0);
    engine.Tick(Frame60);
    int hpChanges = 0;
    connections.push_back(
        Race().Get<logic::HpChangedSignal>()->AddListener([&](const logic::HpStatsVo&) { ++hpChanges; }));
    // Stamped 31 while the clock is near 30, so the event is still waiting when the reset arrives.
    Send(13, 0, 31.0, 90, 100, 0);
    int resets = 0;
    connections.push_back(Race().Get<logic::RaceResetSignal>()->AddListener([&] { ++resets; }));

    Deliver(socket->Update, Frame(0));
    EXPECT_EQ(resets, 1);
    engine.Tick(Frame60);
    EXPECT_NEAR(RaceTime::RunningTime, EngineTime(), 1e-3);
    EXPECT_FLOAT_EQ(RaceTime::DeltaTime, 0.0f);
    // The sync after a reset counts as a first one: it sets the clock to 2 although the race stood
    // at 30 before.
    Send(15, 2.0);
    engine.Tick(Frame60);
    EXPECT_NEAR(RaceTime::RunningTime, 2.0 + Frame60, 1e-3);
    EXPECT_FLOAT_EQ(RaceTime::DeltaTime, 0.0f);
    // Moves the clock past the stamp of 31, where a hit point event that survived the reset would
    // fire.
    Send(15, 40.0);
    engine.Tick(Frame60);
    EXPECT_EQ(hpChanges, 0) << "the reset dropped the pending hit points";
}

TEST_F(RaceClockTest, SyncsAfterTheRaceEndAreIgnored)
{
    controller->Start();
    Send(15, 10.0);
    // The end is stamped 20 while the clock is near 10 and no frame is ticked. Syncs are therefore
    // ignored from the arrival of the message, not from the moment the end is played.
    Send(8, 20.0, 1);
    const float start = RaceTime::StartTime;
    Send(15, 500.0);
    EXPECT_FLOAT_EQ(RaceTime::StartTime, start);
}

TEST_F(RaceClockTest, LatencyIsReportedForEveryMessageAndItsRatingOnlyWhenItChanges)
{
    // Checks both sides of each limit: 350 ms is the first slow value and 500 ms the first bad
    // one.
    EXPECT_EQ(logic::RaceController::RateLatency(349), logic::ConnectivityStatus::Good);
    EXPECT_EQ(logic::RaceController::RateLatency(350), logic::ConnectivityStatus::Slow);
    EXPECT_EQ(logic::RaceController::RateLatency(499), logic::ConnectivityStatus::Slow);
    EXPECT_EQ(logic::RaceController::RateLatency(500), logic::ConnectivityStatus::Bad);

    controller->Start();
    std::vector<std::int32_t> latencies;
    std::vector<logic::ConnectivityStatus> statuses;
    connections.push_back(
        Race().Get<logic::LatencySignal>()->AddListener([&](std::int32_t ms) { latencies.push_back(ms); }));
    connections.push_back(Race().Get<logic::ConnectivityStatusSignal>()->AddListener(
        [&](logic::ConnectivityStatus status) { statuses.push_back(status); }));
    for (std::int32_t latency : {40, 400, 420, 40})
    {
        socket->LatencyMs = latency;
        Send(65);
    }
    EXPECT_EQ(latencies, (std::vector<std::int32_t>{40, 400, 420, 40}));
    // The first 40 is not reported because the rating starts as good. 400 changes it to slow, 420
    // stays within slow, and the last 40 changes it back.
    EXPECT_EQ(statuses, (std::vector<logic::ConnectivityStatus>{logic::ConnectivityStatus::Slow,
                                                                logic::ConnectivityStatus::Good}));
}

TEST_F(RaceClockTest, AFrameThatDoesNotReadIsDroppedWithOneLineAndTheStreamGoesOn)
{
    controller->Start();
    std::vector<std::string> warnings;
    // The sink is global to the process, so the previous one is kept and put back before the
    // checks, which leaves later tests with their normal log.
    auto previous = vexa::platform::Log::SetSink([&](vexa::platform::LogLevel level, std::string_view line) {
        if (level != vexa::platform::LogLevel::Info) warnings.emplace_back(line);
    });
    Send(15, std::string("soon"));
    // A pause frame without its length. The members have to be read completely before any is
    // applied, or this frame would stop the clock.
    Send(37, true);
    Receive(socket->Update, ISocketService::Bytes{0xc1});
    vexa::platform::Log::SetSink(std::move(previous));
    EXPECT_EQ(warnings.size(), 3u);
    EXPECT_FALSE(controller->IsPaused());

    Send(15, 10.0);
    engine.Tick(Frame60);
    // The dropped sync did not use up the role of the first one: this sync still sets the clock
    // outright.
    EXPECT_NEAR(RaceTime::RunningTime, 10.0 + Frame60, 1e-3);
}

TEST_F(RaceClockTest, ATimedEventFrameThatDoesNotReadIsDroppedWithOneLineAndLaterEventsFire)
{
    controller->Start();
    std::vector<std::string> events;
    connections.push_back(Race().Get<logic::HpChangedSignal>()->AddListener(
        [&](const logic::HpStatsVo& hp) { events.push_back("hp " + std::to_string(hp.hp)); }));
    connections.push_back(
        Race().Get<logic::RaceStartSignal>()->AddListener([&] { events.push_back("start"); }));
    std::vector<std::string> warnings;
    auto previous = vexa::platform::Log::SetSink([&](vexa::platform::LogLevel level, std::string_view line) {
        if (level != vexa::platform::LogLevel::Info) warnings.emplace_back(line);
    });
    // A timed event is read in full before it is queued. A half-read one in the queue could hold
    // back the events behind it, which the second pair of frames below would show.
    Send(13, 1, std::string("soon"), 90, 100, 0);
    Send(17, std::string("soon"));
    vexa::platform::Log::SetSink(std::move(previous));
    EXPECT_EQ(warnings.size(), 2u);

    Send(13, 1, 0.5, 80, 100, 0);
    Send(17, 0.5);
    engine.Tick(1.0);
    engine.Tick(Frame60);
    // Both events carry the stamp 0.5 and come out in the order they were sent.
    EXPECT_EQ(events, (std::vector<std::string>{"hp 80", "start"}));
}

TEST_F(RaceClockTest, AMessageAboutACarTheRaceLacksIsDroppedWithOneLine)
{
    controller->Start();
    std::vector<std::int32_t> hpCars;
    connections.push_back(Race().Get<logic::HpChangedSignal>()->AddListener(
        [&](const logic::HpStatsVo& hp) { hpCars.push_back(hp.car_id); }));
    std::vector<std::string> warnings;
    auto previous = vexa::platform::Log::SetSink([&](vexa::platform::LogLevel level, std::string_view line) {
        if (level != vexa::platform::LogLevel::Info) warnings.emplace_back(line);
    });
    for (std::int32_t car : {2, -1, 1000})
    {
        SCOPED_TRACE(car);
        warnings.clear();
        Send(13, car, 1.0, 90, 100, 0);
        Send(26, car, 1, 0, 0, 0, false);
        // Two frames for each car, so one line per dropped frame. The numbers cover one past the
        // last car, a negative index and one far out of range.
        EXPECT_EQ(warnings.size(), 2u);
    }
    // Car 1 exists, so its event passes and shows that the three unknown cars left nothing behind
    // in the queue.
    Send(13, 1, 1.0, 90, 100, 0);
    vexa::platform::Log::SetSink(std::move(previous));
    engine.Tick(2.0);
    EXPECT_EQ(hpCars, (std::vector<std::int32_t>{1}));
    EXPECT_FALSE(Journal::Contains("overlays CloseAll")) << "no start position of an unknown car is applied";
}

// Frames that read but hold a number no clock or timeline can take, or name a car, slot, emoticon or tutorial
// step the race does not have, in any member: each is dropped with one line and changes nothing, and the
// frame after it is handled.
TEST_F(RaceClockTest, AFrameWithANumberOrAnIndexTheRaceCannotTakeIsDroppedWithOneLine)
{
    constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double Inf = std::numeric_limits<double>::infinity();
    constexpr std::int32_t IntMin = std::numeric_limits<std::int32_t>::min();
    auto powerUp = std::make_shared<PowerUpEntity>();
    powerUp->id = 4;
    powerUp->power_up_id = 4;
    // Power-up 4 and the player's car are known to the setup, so the cases that name them are
    // dropped for the member they spoil.
    setup->Init({}, {powerUp});
    setup->SetPlayerCarId(0);
    controller->Start();
    std::vector<std::string> heard;
    // Makes a listener that ignores its arguments, so the same helper fits signals of different
    // signatures. The text is captured by value because the listener outlives the call.
    const auto note = [&heard](std::string what) {
        return [&heard, what](const auto&...) { heard.push_back(what); };
    };
    connections.push_back(Race().Get<logic::HpChangedSignal>()->AddListener(note("hp")));
    connections.push_back(Race().Get<logic::PowerUpActivationSignal>()->AddListener(note("activation")));
    connections.push_back(Race().Get<logic::PowerUpEffectSignal>()->AddListener(note("effect")));
    connections.push_back(
        Race().Get<logic::PowerUpEffectDurationUpdateSignal>()->AddListener(note("duration")));
    connections.push_back(Race().Get<logic::RaceStartSignal>()->AddListener(note("race start")));
    connections.push_back(Race().Get<logic::EndRaceSignal>()->AddListener(note("race end")));
    connections.push_back(Race().Get<logic::EmoticonSignal>()->AddListener(note("emoticon")));
    connections.push_back(Race().Get<logic::ShowRaceTutorialStepSignal>()->AddListener(note("tutorial")));

    struct Case
    {
        const char* Name;
        ISocketService::Bytes Bytes;
    };
    // Each case spoils one frame, so a failure names the member that slipped through. 1e300 is
    // finite as a double but beyond a float, while 3e38 is finite even as a float; a test for NaN
    // and infinity alone would accept both.
    const std::vector<Case> cases{
        {"time sync NaN", Frame(15, NaN)},
        {"time sync infinite", Frame(15, Inf)},
        {"time sync minus infinite", Frame(15, -Inf)},
        {"time sync beyond the clock", Frame(15, 1e300)},
        {"resume after a NaN pause", Frame(37, false, NaN)},
        {"resume after an infinite pause", Frame(37, false, Inf)},
        {"resume after a pause beyond the clock", Frame(37, false, 3e38)},
        {"car timeline, NaN stamp", Frame(1, 0, NaN, 0, 2.0, 1.0, 4.0)},
        {"car timeline, infinite index", Frame(1, 0, 4.0, 0, Inf, 1.0, 4.0)},
        {"car timeline, NaN time", Frame(1, 0, 4.0, 0, 2.0, NaN, 4.0)},
        {"car timeline, infinite delta", Frame(1, 0, 4.0, 0, 2.0, 1.0, -Inf)},
        {"projectile, NaN delta", Frame(2, 7, 5.0, 0, 6.0, 0.5, NaN, 4u, 0)},
        {"wall, infinite delay", Frame(3, 1000, 4.0, 0, 60.0, 1.0, 3.8, true, Inf)},
        {"hit points, NaN stamp", Frame(13, 0, NaN, 90, 100, 0)},
        {"activation, infinite delay", Frame(32, 0, 1.0, 3, 4u, Inf, false, false, 1)},
        {"effect, NaN duration", Frame(33, 0, 1.0, 3, 4u, true, 0, NaN, 0, 0, 1, false, 1)},
        {"duration update, infinite", Frame(64, 0, 1.0, 3, Inf)},
        {"race start, NaN stamp", Frame(17, NaN)},
        {"race end, infinite stamp", Frame(8, Inf, 1)},
        {"timeline of car 2", Frame(1, 2, 4.0, 0, 2.0, 1.0, 4.0)},
        {"timeline of car -1", Frame(1, -1, 4.0, 0, 2.0, 1.0, 4.0)},
        {"projectile fired by car 2", Frame(2, 7, 5.0, 0, 6.0, 0.5, 3.0, 4u, 2)},
        {"projectile fired by car -1", Frame(2, 7, 5.0, 0, 6.0, 0.5, 3.0, 4u, -1)},
        {"race won by car 2", Frame(8, 20.0, 2)},
        {"race won by car -1", Frame(8, 20.0, -1)},
        {"effect started by car 2", Frame(33, 0, 1.0, 3, 4u, true, 0, 2.0, 0, 0, 2, false, 1)},
        {"effect started by the lowest int", Frame(33, 0, 1.0, 3, 4u, true, 0, 2.0, 0, 0, IntMin, false, 1)},
        {"slot -1", Frame(6, 0, -1, 4u, 0u)},
        {"emoticon 10", Frame(41, 1, 10)},
        {"emoticon -1", Frame(41, 1, -1)},
        {"tutorial step beyond int", Frame(39, 214748365, 0)},
        {"tutorial step below int", Frame(39, IntMin, -1)},
        {"race end without members", Frame(8)},
        {"race end with a text stamp", Frame(8, std::string("x"), 0)},
    };
    std::vector<std::string> warnings;
    auto previous = vexa::platform::Log::SetSink([&](vexa::platform::LogLevel level, std::string_view line) {
        if (level != vexa::platform::LogLevel::Info) warnings.emplace_back(line);
    });
    // Rises by 100 for each case. Every good sync is thus ahead of the clock and has to move it,
    // because a sync that is behind would be ignored and prove nothing.
    double serverTime = 0.0;
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.Name);
        warnings.clear();
        // Decoded by a frame reader with the socket's limits, as the socket service hands on every frame.
        SocketFrameReader frames;
        // A case has to pass the frame reader first; otherwise the controller would never see it
        // and the test would check the reader instead.
        ASSERT_TRUE(frames.Read(item.Bytes)) << frames.Error();
        socket->Update.Dispatch(frames.Frame());
        EXPECT_EQ(warnings.size(), 1u);
        // The clock still follows the server: nothing made it NaN, held it or let it run free.
        serverTime += 100.0;
        Send(15, serverTime);
        // Still one: the good sync adds no line of its own.
        EXPECT_EQ(warnings.size(), 1u);
        // Fails if the case got into the clock: NaN would spread into the start, and an accepted
        // race end would make the sync ignored.
        EXPECT_NEAR(EngineTime() - RaceTime::StartTime, serverTime, 1e-2);
    }
    vexa::platform::Log::SetSink(std::move(previous));
    // The clock now stands in the thousands, far past the stamps of 1 to 20 in the cases, so an
    // event that was queued after all would fire in these frames.
    engine.Tick(Frame60);
    engine.Tick(Frame60);
    // The message after the check is evaluated only on failure, so front() is not called on the
    // empty list.
    EXPECT_TRUE(heard.empty()) << heard.front();
    EXPECT_FALSE(controller->IsPaused());
    EXPECT_EQ(controller->PausedTime(), 0.0f);
    EXPECT_TRUE(Race().Get<logic::IRaceModel>()->PowerUpSlots().empty());
    const auto cars = std::dynamic_pointer_cast<logic::RecordingRaceAnimationController>(
        Race().Get<logic::IRaceAnimationController>());
    const auto projectiles = std::dynamic_pointer_cast<logic::RecordingRacePowerUpController>(
        Race().Get<logic::IRacePowerUpController>());
    const auto wall = std::dynamic_pointer_cast<logic::RecordingRaceEliminationWallAnimationController>(
        Race().Get<logic::IRaceEliminationWallAnimationController>());
    // The playback controllers in this race are recording ones that keep what they receive. The
    // cast has to succeed before their items can be read.
    ASSERT_TRUE(cars && projectiles && wall);
    EXPECT_TRUE(cars->Items.empty());
    EXPECT_TRUE(projectiles->Items.empty());
    EXPECT_TRUE(wall->Items.empty());

    // A reset keeps the pause total, which stayed a number: the syncs after it still set the clock.
    Send(0);
    Send(15, 50.0);
    Send(15, 60.0);
    EXPECT_NEAR(EngineTime() - RaceTime::StartTime, 60.0, 1e-2);

    // The same members within the race are taken.
    Send(33, 0, 1.0, 3, 4u, true, 0, 2.0, 0, 0, 1, false, 1);
    Send(8, 1.0, 1);
    // The clock was synced to 60, so both events, stamped 1.0, are due at once and fire in the
    // order they were sent.
    engine.Tick(Frame60);
    engine.Tick(Frame60);
    EXPECT_EQ(heard, (std::vector<std::string>{"effect", "race end"}));
}

// The timelines go to their playback, the deck, pit flag and next power-up to the race model, and the
// immediate car messages out as their signals, each on arrival.
TEST_F(RaceClockTest, TimelinesModelUpdatesAndImmediateCarMessagesReachTheirReceivers)
{
    auto powerUp = std::make_shared<PowerUpEntity>();
    powerUp->id = 4;
    powerUp->power_up_id = 4;
    setup->Init({}, {powerUp});
    setup->SetPlayerCarId(0);
    controller->Start();
    std::vector<std::string> heard;
    const auto note = [&heard](std::string what) { heard.push_back(std::move(what)); };
    connections.push_back(Race().Get<logic::PitStopFlagChangedSignal>()->AddListener(
        [&](const logic::PitStopFlagStatsVo& vo) { note("pit stop flag " + std::to_string(vo.on)); }));
    connections.push_back(Race().Get<logic::UpcomingPowerUpChangedSignal>()->AddListener(
        [&](const std::shared_ptr<PowerUpEntity>& next) {
            note("upcoming " + std::to_string(next != nullptr));
        }));
    connections.push_back(Race().Get<logic::PitLaneChangedSignal>()->AddListener(
        [&](const logic::PitLaneStatsVo& vo) { note("pit lane " + std::to_string(vo.car_id)); }));
    connections.push_back(Race().Get<logic::EmoticonSignal>()->AddListener(
        [&](const logic::EmoticonStatsVo& vo) { note("emoticon " + std::to_string(vo.id)); }));
    connections.push_back(Race().Get<logic::UserInfoSignal>()->AddListener(
        [&](const logic::UserInfoStatsVo& vo) { note("user " + vo.name); }));
    connections.push_back(Race().Get<logic::HonkSignal>()->AddListener(
        [&](const logic::SignalHornStatsVo& vo) { note("honk " + vo.id); }));
    connections.push_back(Race().Get<logic::PerkSetupSignal>()->AddListener(
        [&](const logic::PerkSetupStatsVo& vo) { note("perks " + vo.perk_ids); }));

    // Each frame below names a car, slot or emoticon the race has. The first three are timelines
    // for a car, a projectile and the wall; the others change the model or go out as signals.
    Send(1, 1, 4.0, 0, 2.0, 1.0, 4.0);
    Send(2, 7, 5.0, 0, 6.0, 0.5, 3.0, 4u, 0);
    Send(3, 1000, 4.0, 0, 60.0, 1.0, 3.8, true, 5.0);
    Send(6, 0, 1, 4u, 0u);
    Send(10, 0, true);
    Send(19, 0, 4u);
    Send(22, 1, true);
    Send(41, 1, 3);
    Send(42, 1, std::string("Rival"), 110);
    Send(46, 1, std::string("horn_a"), 2);
    Send(52, 1, std::string("3,5"));

    // No frame has been ticked since the first send, so whatever is found from here on was handed
    // over on arrival and not held for a stamp.
    const auto cars = std::dynamic_pointer_cast<logic::RecordingRaceAnimationController>(
        Race().Get<logic::IRaceAnimationController>());
    ASSERT_NE(cars, nullptr);
    ASSERT_EQ(cars->Items.size(), 1u);
    EXPECT_EQ(cars->Items[0]->id, 1);
    EXPECT_EQ(cars->Items[0]->delta_t, 4.0);
    const auto projectiles = std::dynamic_pointer_cast<logic::RecordingRacePowerUpController>(
        Race().Get<logic::IRacePowerUpController>());
    ASSERT_NE(projectiles, nullptr);
    ASSERT_EQ(projectiles->Items.size(), 1u);
    EXPECT_EQ(projectiles->Items[0]->id, 7);
    EXPECT_EQ(projectiles->Items[0]->power_up_id, 4u);
    const auto wall = std::dynamic_pointer_cast<logic::RecordingRaceEliminationWallAnimationController>(
        Race().Get<logic::IRaceEliminationWallAnimationController>());
    ASSERT_NE(wall, nullptr);
    ASSERT_EQ(wall->Items.size(), 1u);
    EXPECT_EQ(wall->Items[0]->delay, 5.0);
    const auto& slots = Race().Get<logic::IRaceModel>()->PowerUpSlots();
    ASSERT_EQ(slots.count(1), 1u);
    // The frame carries just the number 4. The slot holds the very entity from the setup, not a
    // copy made from the message.
    EXPECT_EQ(slots.at(1), powerUp);
    // The signals follow the order of the frames. The timelines and the deck frame add nothing to
    // this list.
    EXPECT_EQ(heard, (std::vector<std::string>{"pit stop flag 1", "upcoming 1", "pit lane 1", "emoticon 3",
                                               "user Rival", "honk horn_a", "perks 3,5"}));
}

TEST_F(RaceClockTest, ASocketCloseLeavesTheRaceOnlyBeforeTheResult)
{
    controller->Start();
    int leaves = 0;
    connections.push_back(Race().Get<logic::LeaveRaceSignal>()->AddListener([&] { ++leaves; }));
    socket->Closed.Dispatch();
    EXPECT_EQ(leaves, 1);
    // Brings the result. After it a lost connection no longer matters, and leaving would take the
    // result screen away from the player.
    Send(40);
    socket->Closed.Dispatch();
    EXPECT_EQ(leaves, 1);
}

TEST_F(RaceClockTest, TheResultWaitsThreeSecondsExceptAfterTheLastButOneTutorialRace)
{
    auto config = std::make_shared<GeneralConfigEntity>();
    config->tutorial_races = 3;
    gameData->AddOrUpdate(config);
    struct Case
    {
        int TutorialRaces;  // -1: no tutorial row
        bool AtOnce;
    };
    // With 3 tutorial races configured, a count of 1 shows the result at once, while 2 and an
    // account without a tutorial row wait.
    for (const Case& item : std::vector<Case>{{1, true}, {2, false}, {-1, false}})
    {
        SCOPED_TRACE(item.TutorialRaces);
        // The account is shared by all the cases, so the row of the case before is removed; the
        // last case depends on finding none.
        account->Entities().clear();
        if (item.TutorialRaces >= 0)
        {
            auto tutorial = std::make_shared<TutorialEntity>();
            tutorial->races = item.TutorialRaces;
            account->AddOrUpdate(tutorial);
        }
        // Each case needs a controller that has not yet seen a result. The fixture's own
        // controller is not started here, so it does not take part in the count.
        auto fresh = std::make_shared<logic::RaceController>();
        Race().InjectInto(*fresh);
        fresh->Start();
        int shown = 0;
        auto connection = Race().Get<logic::ShowRaceResultSignal>()->AddListener([&] { ++shown; });
        // The decoded frame is a temporary that lives until the end of this statement, which
        // covers the call that reads it.
        fresh->OnSocketUpdate(DecodedFrame(Frame(40)).Get());
        EXPECT_EQ(shown, item.AtOnce ? 1 : 0);
        // 2.9 s and then 0.2 s more enclose the wait of three seconds from both sides without
        // depending on the exact frame.
        engine.AdvanceSeconds(2.9);
        EXPECT_EQ(shown, item.AtOnce ? 1 : 0);
        engine.AdvanceSeconds(0.2);
        // Also checks that a result shown at once is not shown a second time when the three
        // seconds are over.
        EXPECT_EQ(shown, 1);
        fresh->Dispose();
    }
}

TEST_F(RaceClockTest, DisposingCancelsAPendingResultAndStopsTheClock)
{
    controller->Start();
    int shown = 0;
    connections.push_back(Race().Get<logic::ShowRaceResultSignal>()->AddListener([&] { ++shown; }));
    Send(40);
    controller->Dispose();
    // Longer than the wait of three seconds, so a result still pending after the disposal would
    // have appeared.
    engine.AdvanceSeconds(4.0);
    EXPECT_EQ(shown, 0);
    const float running = RaceTime::RunningTime;
    engine.Tick(1.0);
    // The clock keeps its last value after the disposal. It is static, so a controller that went
    // on ticking would move it for the next race as well.
    EXPECT_FLOAT_EQ(RaceTime::RunningTime, running);
}

TEST_F(RaceClockTest, TheCountdownSoundPlaysThreeSecondsBeforeTheStart)
{
    controller->Start();
    sound->RegisterClip(logic::RaceController::CountdownSound, 3.0f);
    // Counts over the whole event list, so the expected numbers below add up from one start to the
    // next.
    auto started = [this] {
        return std::count_if(sound->Events().begin(), sound->Events().end(), [](const auto& event) {
            return event.Kind == vexa::platform::SoundEventKind::EffectStarted &&
                   event.Name == logic::RaceController::CountdownSound;
        });
    };
    // Three seconds to go equals the lead of the sound, so it is due immediately and plays with
    // the next frame.
    Send(25, 3);
    engine.Tick(Frame60);
    EXPECT_EQ(started(), 1);
    // Five seconds to go leaves 5 - 3 = 2 s of waiting: silent after 1.9 s, played after 2.1 s.
    Send(25, 5);
    engine.AdvanceSeconds(1.9);
    EXPECT_EQ(started(), 1);
    engine.AdvanceSeconds(0.2);
    EXPECT_EQ(started(), 2);
    // A start long past plays at once, however far past the server says it is.
    Send(25, std::numeric_limits<std::int32_t>::min());
    engine.Tick(Frame60);
    // Taking the lead of three seconds from the lowest int overflows in int arithmetic, so the
    // wait has to be worked out in a wider type or limited first.
    EXPECT_EQ(started(), 3);
}

// The latency report of a race is reset with the race and posted with its result.
TEST_F(RaceClockTest, ARaceResetRestartsTheLatencyReportAndTheResultPostsIt)
{
    // Notes the two calls this test is about. The other overrides are empty because the interface
    // requires them.
    struct Latencies : ILatencyTrackingService
    {
        void Reset() override { calls.push_back("reset"); }
        void PowerUpClicked(std::uint32_t, float) override {}
        void PowerUpServerCallback(std::uint32_t, float) override {}
        void PowerUpActivated(std::uint32_t, float) override {}
        void LatencyIndicatorShown(bool) override {}
        void LogLatencies() override { calls.push_back("log"); }
        std::vector<std::string> calls;
    };
    auto latencies = std::make_shared<Latencies>();
    // The controller was already created in SetUp, so it sees this service only if it looks it up
    // from here on and not at its creation.
    Race().Bind<ILatencyTrackingService>().ToValue(
        std::static_pointer_cast<ILatencyTrackingService>(latencies));
    controller->Start();
    Send(0);
    Send(40);
    // Start itself must not add a reset, and the report is posted when the result arrives, without
    // the three seconds its display waits.
    EXPECT_EQ(latencies->calls, (std::vector<std::string>{"reset", "log"}));
    // Drops the result that is still waiting to be shown.
    controller->Dispose();
}

}  // namespace
}  // namespace vexa::game::race::testing
