/*
 * Drives the heartbeat through simulated time and checks when it ticks and what a tick sends. The
 * fixture notes the time of every TickSignal; the schedule tests run timed actions on one shared
 * controller, advance the engine and compare the noted times with a table. Those times come from
 * the signal and not from the remote call, so they go on although the schedule tests answer no
 * request. The later tests complete or fail calls on the fake remote by their index. Controller
 * state carries over from row to row, so the schedule loops reset it first.
 */
#include "app/LoginTestContext.h"

#include "app/tick/SuspendCommand.h"
#include "app/tick/TickCommand.h"
#include "app/tick/TickController.h"
#include "data/api/ApiCalls.h"
#include "data/MainSignals.h"
#include "platform/core/EngineTime.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vexa::game
{
namespace
{
using testing::ScannedContextFixture;

// One frame at 60 frames per second, and a little for the rounding of many frames.
constexpr double FrameTolerance = 1.0 / 60.0 + 1e-3;

class TickTest : public ScannedContextFixture
{
protected:
    void SetUp() override
    {
        StartContext({"VEXA.Game.Main.Config"});
        // A fatal failure inside a helper ends only that helper, so SetUp has to ask for it before
        // it goes on to use the injector.
        if (HasFatalFailure()) return;
        BindIfMissing<RestartAppSignal>();
        BindIfMissing<OutdatedClientSignal>();
        BindIfMissing<TriggerMaintenanceSignal>();
        Record<ShowActivityIndicatorSignal>(
            [this](bool shown) { journal.push_back(shown ? "indicator on" : "indicator off"); });
        Injector().Bind<tick::TickController>().ToSingleton();
        controller = Injector().Get<tick::TickController>();
        // Hears each dispatch of the signal, whether it comes from a controller's loop or from a
        // test, and notes it relative to `start`.
        connections.push_back(
            Injector().Get<TickSignal>()->AddListener([this](bool) { tickTimes.push_back(Now()); }));
        start = vexa::platform::EngineTime::TimeSinceStart();
    }

    template <typename TSignal>
    void BindIfMissing()
    {
        // Keeps a binding that the context already made, and adds a singleton only where there is
        // none.
        if (!Injector().HasBinding<TSignal>()) Injector().Bind<TSignal>().ToSingleton();
    }

    double Now() const { return vexa::platform::EngineTime::TimeSinceStart() - start; }
    // Takes a time since `start`, not a duration. Whole frames can carry the clock slightly past a
    // target, so a time already reached advances nothing instead of passing a negative step.
    void AdvanceTo(double seconds)
    {
        if (seconds > Now()) engine.AdvanceSeconds(seconds - Now());
    }

    void ExpectTicks(const std::vector<double>& expected)
    {
        // The sizes must match before the loop indexes both lists. This also catches a surplus
        // tick, such as one from a second loop running beside the first.
        ASSERT_EQ(tickTimes.size(), expected.size());
        for (std::size_t index = 0; index < expected.size(); ++index)
            EXPECT_NEAR(tickTimes[index], expected[index], FrameTolerance) << "tick " << index;
    }

    std::shared_ptr<tick::TickController> controller;
    std::vector<double> tickTimes;
    double start = 0;
};

// `At` counts seconds from the start of the row. Actions must be listed in ascending time, because
// AdvanceTo cannot go back: an earlier time would simply run at once.
struct TimedAction
{
    double At;
    std::function<void(tick::TickController&)> Run;
};

struct ScheduleCase
{
    std::string Name;
    std::vector<TimedAction> Actions;
    // Lies between two due ticks, well away from both, so that frame rounding cannot decide
    // whether the last tick is counted.
    double Until;
    std::vector<double> Expected;
};

const auto Start = [](tick::TickController& tick) { tick.StartTicking(); };
const auto Stop = [](tick::TickController& tick) { tick.StopTicking(); };
std::function<void(tick::TickController&)> SetInterval(std::int32_t seconds)
{
    return [seconds](tick::TickController& tick) { tick.SetTickIntervalInSeconds(seconds); };
}

TEST_F(TickTest, TicksFollowTheIntervalAsSetAndRestartAfterEveryChange)
{
    // A change or a start begins a full new wait. With the default of 4 s, a change to 10 at
    // second 6 drops the tick due at 8 and gives 6 + 10 = 16, then 26. In the row with the short
    // interval, 1 s set at 0.5 gives 1.5 and 2.5; the change back at 3.2 comes before 3.5 and
    // gives 7.2 and 11.2.
    const std::vector<ScheduleCase> cases = {
        {"the first tick comes one interval after the start", {{0, Start}}, 13, {4, 8, 12}},
        {"a new interval waits in full from the change", {{0, Start}, {6, SetInterval(10)}}, 27, {4, 16, 26}},
        {"an interval of 0 ticks at the default, not every frame",
         {{0, SetInterval(0)}, {0, Start}},
         9,
         {4, 8}},
        {"a negative interval ticks at the default", {{0, Start}, {1, SetInterval(-5)}}, 10, {5, 9}},
        {"a second start runs no second loop", {{0, Start}, {1, Start}}, 9, {4, 8}},
        {"a start after a stop waits a full interval", {{0, Start}, {5, Stop}, {7, Start}}, 16, {4, 11, 15}},
        {"the interval survives stops and starts",
         {{0, SetInterval(2)}, {1, Start}, {4, Stop}, {6, Start}},
         9,
         {3, 8}},
        {"a short interval for a while, then the normal one",
         {{0, Start}, {0.5, SetInterval(1)}, {3.2, SetInterval(4)}},
         12,
         {1.5, 2.5, 7.2, 11.2}},
        {"no ticks before the start", {{0, SetInterval(1)}, {5, Start}}, 7.5, {6, 7}},
    };
    for (const ScheduleCase& scheduleCase : cases)
    {
        SCOPED_TRACE(scheduleCase.Name);
        // Stopping alone is not enough between rows, since the interval survives a stop; it has to
        // be set back to the default as well.
        controller->StopTicking();
        controller->SetTickIntervalInSeconds(tick::TickController::DefaultIntervalInSeconds);
        tickTimes.clear();
        start = vexa::platform::EngineTime::TimeSinceStart();
        for (const TimedAction& action : scheduleCase.Actions)
        {
            AdvanceTo(action.At);
            action.Run(*controller);
        }
        AdvanceTo(scheduleCase.Until);
        ExpectTicks(scheduleCase.Expected);
    }
}

// The server's "TickConfig": an interval for a while, then back to another one.
TEST_F(TickTest, AScheduledReturnSetsTheIntervalOnce)
{
    // Builds an action that asks for `interval` after `delay` seconds. The delay is a double so
    // that rows can use halves; it is turned into whole TimeSpan ticks here.
    const auto Return = [](double delay, std::int32_t interval) {
        return [delay, interval](tick::TickController& tick) {
            tick.ScheduleTickIntervalReset(
                TimeSpan{static_cast<std::int64_t>(delay * TimeSpan::TicksPerSecond)}, interval);
        };
    };
    const auto Cancel = [](tick::TickController& tick) { tick.CancelTickIntervalReset(); };
    // The return counts as a change of interval, so the wait starts anew when it comes. In the
    // first row it comes at 2.5, which gives 2.5 + 4 = 6.5 and 10.5. In the third, the return
    // asked for at 1.5 comes at 3.5 and gives 5.5 and 7.5; the older one would have come at 2.5
    // and prevented the tick at 3. In the last, the interval is already 3 when the start at 2
    // gives 5 and 8.
    const std::vector<ScheduleCase> cases = {
        {"one second for 2.5 s, then four",
         {{0, Start}, {0, SetInterval(1)}, {0, Return(2.5, 4)}},
         11,
         {1, 2, 6.5, 10.5}},
        {"a cancelled return never comes",
         {{0, Start}, {0, SetInterval(1)}, {0, Return(2.5, 4)}, {1.5, Cancel}},
         4.5,
         {1, 2, 3, 4}},
        {"a newer return replaces the older one",
         {{0, Start}, {0, SetInterval(1)}, {0, Return(2.5, 4)}, {1.5, Return(2, 2)}},
         7.6,
         {1, 2, 3, 5.5, 7.5}},
        {"the return also reaches a stopped heartbeat",
         {{0, SetInterval(1)}, {0, Return(1, 3)}, {2, Start}},
         8.5,
         {5, 8}},
    };
    for (const ScheduleCase& scheduleCase : cases)
    {
        SCOPED_TRACE(scheduleCase.Name);
        controller->StopTicking();
        // Drops a return that a failed row may have left behind, which would otherwise change the
        // interval in the middle of this row.
        controller->CancelTickIntervalReset();
        controller->SetTickIntervalInSeconds(tick::TickController::DefaultIntervalInSeconds);
        tickTimes.clear();
        start = vexa::platform::EngineTime::TimeSinceStart();
        for (const TimedAction& action : scheduleCase.Actions)
        {
            AdvanceTo(action.At);
            action.Run(*controller);
        }
        AdvanceTo(scheduleCase.Until);
        ExpectTicks(scheduleCase.Expected);
        // By now each row's return has either come or been cancelled, and neither may leave one
        // pending.
        EXPECT_FALSE(controller->HasTickIntervalReset());
    }
}

TEST_F(TickTest, TheIntervalReadsTheDefaultForZeroOrLess)
{
    // Each pair is the value set and the value read back. The literal 4 pins the default itself,
    // while the check below compares the untouched controller with the constant.
    const std::vector<std::pair<std::int32_t, std::int32_t>> cases = {
        {7, 7}, {1, 1}, {0, 4}, {-1, 4}, {std::numeric_limits<std::int32_t>::min(), 4}};
    EXPECT_EQ(controller->TickIntervalInSeconds(), tick::TickController::DefaultIntervalInSeconds);
    for (const auto& [set, read] : cases)
    {
        SCOPED_TRACE(set);
        controller->SetTickIntervalInSeconds(set);
        EXPECT_EQ(controller->TickIntervalInSeconds(), read);
    }
}

// The notification rows of a tick reply may change the heartbeat while the tick is still being dispatched.
TEST_F(TickTest, AChangeFromInsideATickTakesEffectOnce)
{
    struct Case
    {
        std::string Name;
        // Runs inside the dispatch of the first tick, at about 4 s, while the loop that sent it is
        // still in the middle of its step.
        std::function<void(tick::TickController&)> OnFirstTick;
        std::vector<double> Expected;
    };
    // Each row must end up with one loop or none. After a stop and a start the next tick is due at
    // 4 + 4 = 8; if the old loop went on as well, 8 would be noted twice and the size check would
    // fail.
    const std::vector<Case> cases = {
        {"a new interval", SetInterval(1), {4, 5, 6, 7, 8}},
        {"a stop", Stop, {4}},
        {"a stop and a start",
         [](tick::TickController& tick) {
             tick.StopTicking();
             tick.StartTicking();
         },
         {4, 8}},
    };
    for (const Case& testCase : cases)
    {
        SCOPED_TRACE(testCase.Name);
        controller->StopTicking();
        controller->SetTickIntervalInSeconds(tick::TickController::DefaultIntervalInSeconds);
        tickTimes.clear();
        bool first = true;
        // This listener refers to locals of the loop body, so it has to be disconnected before the
        // row ends.
        vexa::platform::SignalConnection onFirstTick = Injector().Get<TickSignal>()->AddListener([&](bool) {
            // The flag is cleared before the action runs, so later ticks of the row, or one sent
            // by the action itself, do not repeat it.
            if (std::exchange(first, false)) testCase.OnFirstTick(*controller);
        });
        start = vexa::platform::EngineTime::TimeSinceStart();
        controller->StartTicking();
        AdvanceTo(8.5);
        onFirstTick.Disconnect();
        controller->StopTicking();
        ExpectTicks(testCase.Expected);
    }
}

TEST_F(TickTest, ALoopOutlivingItsControllerEndsQuietly)
{
    // The fixture's controller is a singleton with other holders, so a separate one is made here
    // whose only owner in this test is `own`.
    auto own = std::make_shared<tick::TickController>();
    Injector().InjectInto(*own);
    own->StartTicking();
    own.reset();
    // Long enough for the ticks at 4 and 8 s. The fixture's own controller was not started, so any
    // tick noted would come from the orphaned loop.
    AdvanceTo(10);
    EXPECT_TRUE(tickTimes.empty());
}

TEST_F(TickTest, TheTickCallShowsTheIndicatorOnlyWhenAskedTo)
{
    for (const bool makeExclusive : {false, true})
    {
        SCOPED_TRACE(makeExclusive);
        // Cleared so that index 0 is this row's call.
        remote->Calls.clear();
        journal.clear();
        Injector().Get<TickSignal>()->Dispatch(makeExclusive);
        ASSERT_EQ(remote->Calls.size(), 1u);
        EXPECT_EQ(remote->Calls[0].Path, ApiCalls::Tick);
        EXPECT_TRUE(remote->Calls[0].Parameters.is_null());
        // The answer comes before the journal is read, because only then can "indicator off"
        // follow "indicator on". It also ends the wait, so the next row's tick is not dropped.
        remote->Complete(0);
        const std::vector<std::string> expected =
            makeExclusive ? std::vector<std::string>{"indicator on", "indicator off"}
                          : std::vector<std::string>{};
        EXPECT_EQ(journal, expected);
    }
}

TEST_F(TickTest, ATickDueWhileTheLastOneWaitsIsDropped)
{
    // Checks come half a second after each due time. The tick at 4 sends call 0, the one at 8 is
    // dropped, the one at 12 sends call 1 after the answer, and the one at 16 sends call 2 after
    // the failure.
    controller->StartTicking();
    AdvanceTo(4.5);
    EXPECT_EQ(remote->CountOf(ApiCalls::Tick), 1u);
    AdvanceTo(8.5);
    EXPECT_EQ(remote->CountOf(ApiCalls::Tick), 1u) << "the tick at 8 s comes while the first still waits";
    remote->Complete(0);
    AdvanceTo(12.5);
    EXPECT_EQ(remote->CountOf(ApiCalls::Tick), 2u);
    // A failed tick frees the slot as well; the loop goes on.
    remote->Fail(1);
    AdvanceTo(16.5);
    EXPECT_EQ(remote->CountOf(ApiCalls::Tick), 3u);
    EXPECT_TRUE(controller->IsTicking());
}

TEST_F(TickTest, TheSuspendCallNeverShowsTheIndicator)
{
    Injector().Get<SuspendSignal>()->Dispatch();
    ASSERT_EQ(remote->Calls.size(), 1u);
    EXPECT_EQ(remote->Calls[0].Path, ApiCalls::Suspend);
    EXPECT_TRUE(remote->Calls[0].Parameters.is_null());
    // The failure comes before the second dispatch, so the count of 2 shows that a failed suspend
    // does not keep a later one from being sent.
    remote->Fail(0);
    Injector().Get<SuspendSignal>()->Dispatch();
    EXPECT_EQ(remote->CountOf(ApiCalls::Suspend), 2u);
    EXPECT_TRUE(journal.empty());
}

}  // namespace
}  // namespace vexa::game
