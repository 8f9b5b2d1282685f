/*
 * Checks a timer list that is walked once per frame against a wall clock, and the duration type
 * that its delays are given in. The timer tests move a manual clock and step one frame at a time,
 * then read which callbacks fired and in what order, so that boundaries can be hit to the
 * millisecond. One test reads the real clock instead and shifts it by a process-wide offset that
 * it must take back. The duration tests cover parts, text, comparison, rounding and the errors at
 * the edges of the 64-bit tick range.
 */
#include "app/tick/Time.h"
#include "app/tick/TimerController.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace vexa::game
{
namespace
{
using vexa::platform::Engine;
using vexa::platform::GameObject;

// A timer controller on its own object, on a manual wall clock in milliseconds.
class TimerControllerTest : public ::testing::Test
{
protected:
    TimerControllerTest()
    {
        // The component is reached through a raw pointer that the fixture does not own; it belongs
        // to the object created here.
        _timers = &GameObject::Create("Main")->AddComponent<tick::TimerController>();
        // The lambda reads the field at each call, so a later change of `_nowMs` is seen without
        // setting the clock again.
        _timers->SetClock([this] { return _nowMs; });
    }

    // One frame after the wall clock moved on by `ms`.
    void Frame(double ms)
    {
        // The clock has to move before the step, so that the walk in this very frame sees the new
        // time. With 0 a frame runs while the clock stands still.
        _nowMs += ms;
        _engine.StepFrames(1);
    }

    tick::TimerCallback Record(std::string name)
    {
        // Captures the name by copy, because the callback outlives the argument.
        return [this, name] { _fired.push_back(name); };
    }

    Engine _engine;
    tick::TimerController* _timers = nullptr;
    // Far beyond 32 bits, yet below 2^53, so that whole milliseconds add up exactly in a double.
    double _nowMs = 1'700'000'000'000.0;
    std::vector<std::string> _fired;
};

TEST_F(TimerControllerTest, OneShotFiresInTheFirstFrameAtOrAfterItsDelayThenGoes)
{
    // The bound is inclusive: 199 ms is one short, and one more makes exactly 200. A one-shot
    // timer leaves the list once fired, so the long frame at the end finds nothing to fire.
    _timers->AddTimer(tick::Time::FromMilliseconds(200), Record("a"), false);
    Frame(199);
    EXPECT_TRUE(_fired.empty());
    Frame(1);
    EXPECT_EQ(_fired, std::vector<std::string>{"a"});
    EXPECT_EQ(_timers->TimerCount(), 0u);
    Frame(1000);
    EXPECT_EQ(_fired.size(), 1u);
}

TEST_F(TimerControllerTest, RepeatingTimerFiresAtMostOncePerFrameAndCountsFromItsCheck)
{
    _timers->AddTimer(tick::Time::FromSeconds(1), Record("tick"), true);
    Frame(1500);
    EXPECT_EQ(_fired.size(), 1u);
    // The next period runs from the check at 1500, not from 1000: 2400 is not due yet.
    Frame(900);
    EXPECT_EQ(_fired.size(), 1u);
    // At 2500 exactly one period has passed since the check at 1500.
    Frame(100);
    EXPECT_EQ(_fired.size(), 2u);
    // A long stall is not made up.
    Frame(10'000);
    EXPECT_EQ(_fired.size(), 3u);
}

TEST_F(TimerControllerTest, TimersDueInOneFrameFireNewestFirstAndZeroDelayFiresAtTheNextWalk)
{
    // All three are added at the same clock reading. The zero delay is already due in a frame in
    // which no time passes, while the other two wait for the 10 ms and then fire in the reverse
    // order of adding.
    _timers->AddTimer(tick::Time::FromMilliseconds(10), Record("older"), false);
    _timers->AddTimer(tick::Time::FromMilliseconds(10), Record("newer"), false);
    _timers->AddTimer(tick::Time::Zero, Record("zero"), false);
    Frame(0);
    EXPECT_EQ(_fired, std::vector<std::string>{"zero"});
    Frame(10);
    EXPECT_EQ(_fired, (std::vector<std::string>{"zero", "newer", "older"}));
}

TEST_F(TimerControllerTest, RemoveStopsTheTimerNearestTheStartAndLeavesTheOther)
{
    int calls = 0;
    // Both timers hold copies of this one callback, and copies compare equal, so RemoveTimer finds
    // a match for it. It takes out a single timer per call, which leaves one to fire.
    const tick::TimerCallback shared = [&calls] { ++calls; };
    _timers->AddTimer(tick::Time::FromMilliseconds(100), shared, true);
    _timers->AddTimer(tick::Time::FromMilliseconds(100), shared, true);
    _timers->RemoveTimer(shared);
    Frame(100);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(_timers->TimerCount(), 1u);
    // A different function object with the same body is another callback.
    _timers->RemoveTimer([&calls] { ++calls; });
    // The count rises from 1 to 2 because the removal with the look-alike lambda matched nothing.
    Frame(100);
    EXPECT_EQ(calls, 2);
}

// Two objects of this type share the method but differ in address, which is what the comparison
// has to tell apart.
struct Owner
{
    int Calls = 0;
    void OnTimer() { ++Calls; }
};

TEST_F(TimerControllerTest, MethodCallbacksCompareByOwnerAndMethod)
{
    Owner first;
    Owner second;
    _timers->AddTimer(tick::Time::FromMilliseconds(5), tick::TimerCallback::Of(&first, &Owner::OnTimer),
                      true);
    _timers->AddTimer(tick::Time::FromMilliseconds(5), tick::TimerCallback::Of(&second, &Owner::OnTimer),
                      true);
    // A freshly built callback matches the one given to AddTimer, since owner and method are
    // compared and not the function object. The timer of `second` has the same method and must
    // stay.
    _timers->RemoveTimer(tick::TimerCallback::Of(&first, &Owner::OnTimer));
    Frame(5);
    EXPECT_EQ(first.Calls, 0);
    EXPECT_EQ(second.Calls, 1);
}

TEST_F(TimerControllerTest, CallbacksMayRemoveTimersAndAddNewOnesDuringTheWalk)
{
    // Declared before it is assigned, because the lambda refers to the variable itself in order to
    // remove its own timer.
    tick::TimerCallback selfRemoving;
    int selfCalls = 0;
    selfRemoving = [&] {
        ++selfCalls;
        _timers->RemoveTimer(selfRemoving);
    };
    // The list is built from the last to fire to the first. The walk starts at the timer added
    // last, which removes "victim2" and appends 65 timers; then the self-removing one runs, and
    // "victim" comes at the end.
    _timers->AddTimer(tick::Time::FromMilliseconds(10), Record("victim"), false);
    const tick::TimerCallback victim = [this] { _fired.push_back("victim2"); };
    _timers->AddTimer(tick::Time::FromMilliseconds(10), victim, false);
    _timers->AddTimer(tick::Time::FromMilliseconds(10), selfRemoving, true);
    // Newest first: it removes the timer below it before the walk reaches it, and appends one that waits a
    // frame; many appends force the list to move while the walk holds an index.
    _timers->AddTimer(
        tick::Time::FromMilliseconds(10),
        [&] {
            _timers->RemoveTimer(victim);
            for (int i = 0; i < 64; ++i)
                _timers->AddTimer(
                    tick::Time::Zero, [] {}, false);
            _timers->AddTimer(tick::Time::Zero, Record("added"), false);
        },
        false);
    Frame(10);
    // One call although the timer repeats, and "victim" still fires: neither removal made the walk
    // skip or repeat an entry.
    EXPECT_EQ(selfCalls, 1);
    EXPECT_EQ(_fired, std::vector<std::string>{"victim"});
    // The clock does not move here. The appended timers have no delay, so having to wait for the
    // next walk was all that held them back.
    Frame(0);
    EXPECT_EQ(_fired, (std::vector<std::string>{"victim", "added"}));
    Frame(100);
    EXPECT_EQ(selfCalls, 1);
    // The 64 empty timers count too, so this shows that every appended one-shot timer has gone.
    EXPECT_EQ(_timers->TimerCount(), 0u);
}

TEST_F(TimerControllerTest, WallClockJumpsMoveEveryTimer)
{
    _timers->AddTimer(tick::Time::FromHours(1), Record("hour"), false);
    Frame(16);
    EXPECT_TRUE(_fired.empty());
    // A whole hour passes within a single frame, and the timer is due: delays are measured on the
    // wall clock, not in frames.
    Frame(60.0 * 60.0 * 1000.0);
    EXPECT_EQ(_fired, std::vector<std::string>{"hour"});
}

TEST_F(TimerControllerTest, DelaysBeyondThe32BitMillisecondRangeDoNotWrap)
{
    // 30 days: more than 2^31 milliseconds.
    _timers->AddTimer(tick::Time::FromDays(30), Record("late"), false);
    // Thirty days are 2,592,000,000 ms. Wrapped to a signed 32-bit value that would be negative,
    // and the timer would already fire in this frame.
    Frame(1000);
    EXPECT_TRUE(_fired.empty());
    Frame(30.0 * 24 * 3600 * 1000);
    EXPECT_EQ(_fired, std::vector<std::string>{"late"});
}

TEST(TimerControllerClockTest, EpochMillisecondsReadTheDeviceUtcClock)
{
    const double before = tick::TimerController::EpochMilliSeconds();
    SystemClock::SetOffsetForTests(TimeSpan::FromHours(2));
    const double shifted = tick::TimerController::EpochMilliSeconds();
    // The offset is shared by the whole process, so it is taken back before anything else reads
    // the clock.
    SystemClock::SetOffsetForTests({});
    // Tells milliseconds from seconds, which would be a thousand times smaller. The check after it
    // expects a shift of 7,200,000 ms and leaves 5 s for the time between the two readings.
    EXPECT_GT(before, 1.6e12);
    EXPECT_NEAR(shifted - before, 2.0 * 3600 * 1000, 5000.0);
}

TEST(TimeTest, ConstructionPartsAndText)
{
    const tick::Time time(1, 2, 3, 4, 5);
    // Worked out from days down: 26 hours, 1,563 minutes, 93,784 seconds, 93,784,005 milliseconds.
    EXPECT_EQ(time.Ticks(),
              ((((1LL * 24 + 2) * 60 + 3) * 60 + 4) * 1000 + 5) * tick::Time::TicksPerMillisecond);
    EXPECT_EQ(time.Days(), 1);
    EXPECT_EQ(time.Hours(), 2);
    EXPECT_EQ(time.Minutes(), 3);
    EXPECT_EQ(time.Seconds(), 4);
    EXPECT_EQ(time.Milliseconds(), 5);
    // The fraction has seven digits, one per tick: 5 ms are 50,000 ticks, written as 0050000. The
    // day part and the fraction are left out when they are zero, as the next line shows.
    EXPECT_EQ(time.ToString(), "1.02:03:04.0050000");
    EXPECT_EQ((-tick::Time(0, 0, 90)).ToString(), "-00:01:30");
    // The magnitude of MinValue does not fit a signed 64-bit integer, so the text cannot be made
    // by simply negating the ticks.
    EXPECT_EQ(tick::Time::MinValue.ToString(), "-10675199.02:48:05.4775808");
    EXPECT_DOUBLE_EQ(tick::Time::FromMilliseconds(200).TotalMilliseconds(), 200.0);
    EXPECT_EQ(tick::Time::FromMilliseconds(1.5).Ticks(), 15'000);
    // Half a tick below zero becomes 0, not -1.
    EXPECT_EQ(tick::Time::FromMilliseconds(-0.00005).Ticks(), 0);
    const TimeSpan span = tick::Time::FromMinutes(2);
    EXPECT_EQ(span.Ticks, 2 * tick::Time::TicksPerMinute);
    EXPECT_EQ(tick::Time(span), tick::Time::FromSeconds(120));
    EXPECT_TRUE(tick::Time::FromSeconds(1) < TimeSpan::FromSeconds(2));
    EXPECT_TRUE(tick::Time::FromSeconds(2) >= tick::Time::FromSeconds(2));
    EXPECT_EQ(tick::Time::FromSeconds(3) - TimeSpan::FromSeconds(1), tick::Time::FromSeconds(2));
    EXPECT_EQ(tick::Time(-5).Duration(), tick::Time(5));
    EXPECT_EQ(tick::Time(7).GetHashCode(), 7);
}

TEST(TimeTest, ComparisonWithAnyObject)
{
    // An empty value sorts before any time. A value of another type is an error for CompareTo but
    // merely unequal for Equals, even when an integer holds the same number of ticks.
    EXPECT_EQ(tick::Time(5).CompareTo(std::any{}), 1);
    EXPECT_EQ(tick::Time(5).CompareTo(std::any{tick::Time(6)}), -1);
    EXPECT_THROW(tick::Time(5).CompareTo(std::any{5}), std::invalid_argument);
    EXPECT_FALSE(tick::Time(5).Equals(std::any{}));
    EXPECT_FALSE(tick::Time(5).Equals(std::any{std::int64_t{5}}));
    EXPECT_TRUE(tick::Time(5).Equals(std::any{tick::Time(5)}));
}

TEST(TimeTest, ScalingAndDivisionStayInsideTheTickRange)
{
    const tick::Time big = tick::Time::MaxValue / 2;
    EXPECT_EQ((tick::Time(10) * 3).Ticks(), 30);
    EXPECT_EQ((3 * tick::Time(10)).Ticks(), 30);
    // The product is 25.5 and is cut towards zero, so the negative one gives -25, where rounding
    // down would give -26.
    EXPECT_EQ((tick::Time(10) * 2.55).Ticks(), 25);
    EXPECT_EQ((tick::Time(-10) * 2.55).Ticks(), -25);
    EXPECT_EQ((tick::Time(10) / 4).Ticks(), 2);
    EXPECT_EQ((tick::Time(-10) / 4.0).Ticks(), -2);
    EXPECT_FLOAT_EQ(tick::Time(10) / tick::Time(4), 2.5f);

    struct Case
    {
        const char* name;
        std::function<void()> run;
        std::string message;  // empty: an overflow error of the integer arithmetic
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The largest tick count is 2^63 - 1. So 2^62 * 2.0 is just one too many, and so is MinValue /
    // -1. As the text of MinValue shows, the range ends near 10,675,199 days, which both day
    // counts here exceed.
    const std::vector<Case> failures = {
        {"int product beyond the range", [&] { (void)(big * 3); }, ""},
        {"MinValue divided by -1", [] { (void)(tick::Time::MinValue / -1); }, ""},
        {"double product of exactly 2^63", [] { (void)(tick::Time(1LL << 62) * 2.0); }, "Time too long"},
        {"double product below -2^63", [] { (void)(tick::Time::MinValue * 1.5); }, "Time too long"},
        {"double product not a number", [nan] { (void)(tick::Time(1) * nan); }, "Time too long"},
        {"double quotient beyond the range", [] { (void)(tick::Time::MaxValue / 0.5); }, "Time too long"},
        {"double quotient below the range", [] { (void)(tick::Time::MaxValue / -0.25); }, "Time too long"},
        {"int divisor 0", [] { (void)(tick::Time(1) / 0); }, "Time 0 devisor"},
        {"double divisor 0", [] { (void)(tick::Time(1) / 0.0); }, "Time 0 devisor"},
        {"duration divisor 0", [] { (void)(tick::Time(1) / tick::Time::Zero); }, "Time 0 devisor"},
        {"components too long", [] { (void)tick::Time(110'000'000, 0, 0, 0); }, "Time too long"},
        {"FromDays beyond the range", [] { (void)tick::Time::FromDays(2e7); }, ""},
        {"negating MinValue", [] { (void)(-tick::Time::MinValue); }, ""},
        {"adding beyond the range", [] { (void)(tick::Time::MaxValue + TimeSpan{1}); }, ""},
    };
    for (const Case& failure : failures)
    {
        SCOPED_TRACE(failure.name);
        // An overflow_error is also a std::exception, so its handler has to come first. A row that
        // expects a message fails there, and a row without one fails in the second handler if
        // another type of error arrives.
        try
        {
            failure.run();
            ADD_FAILURE() << "no error";
        }
        catch (const std::overflow_error&)
        {
            EXPECT_TRUE(failure.message.empty());
        }
        catch (const std::exception& error)
        {
            EXPECT_EQ(error.what(), failure.message);
        }
    }
    // Just inside the bounds: the largest double below 2^63 and -2^63 itself.
    EXPECT_NO_THROW((void)(tick::Time(1LL << 62) * 1.9999999999999998));
    // The range reaches one further below zero than above: -2^63 fits, while the same product with
    // a positive sign is among the failures.
    EXPECT_EQ((tick::Time(-(1LL << 62)) * 2.0).Ticks(), INT64_MIN);
}

}  // namespace
}  // namespace vexa::game
