/*
 * These tests run a TimerManager against the server clock and the engine's frame clock, recording
 * the time left at each update and the number of completions. A timer takes its first step inside
 * AddTimer and then one a second, reading the server time afresh each time, until its target is
 * reached, it is removed or the manager goes. Several cases depend on that first step coming
 * before AddTimer has returned the id.
 */
#include "home/shell/HomeTestContext.h"
#include "home/shell/ITimerManager.h"
#include "home/shell/TimerManager.h"

#include <gmock/gmock.h>

#include <cmath>
#include <memory>
#include <vector>

namespace vexa::game::home::testing
{
namespace
{
using ::testing::ElementsAre;

class TimerManagerTest : public HomeFixture
{
protected:
    void SetUp() override
    {
        StartMain();
        // The manager is made by hand and injected from the root, so a test can dispose or destroy
        // it whenever it needs to.
        manager = std::make_shared<shell::TimerManager>();
        Root().InjectInto(*manager);
    }

    // The target is counted from the server's time at the moment of the call, so a later change of
    // the clock's offset does not move it. A negative value gives a target already passed.
    DateTime In(double seconds) const
    {
        return serverModel->GetTime() +
               TimeSpan{static_cast<std::int64_t>(seconds * TimeSpan::TicksPerSecond)};
    }
    // Whole seconds of the engine's clock, frame by frame.
    void Advance(double seconds) { engine.AdvanceSeconds(seconds); }

    std::shared_ptr<shell::TimerManager> manager;
    std::vector<double> updates;
    int completions = 0;
    // Steps fall on frames and not exactly on whole seconds, so the time left is rounded to a
    // tenth: 1.483 is recorded as 1.5. That lets the tests compare exact values.
    std::function<void(TimeSpan)> RecordUpdate()
    {
        return [this](TimeSpan left) { updates.push_back(std::round(left.TotalSeconds() * 10.0) / 10.0); };
    }
    std::function<void()> RecordCompletion()
    {
        return [this] { ++completions; };
    }
};

// With 2.5 seconds to go, the steps at 0, 1 and 2 seconds report 2.5, 1.5 and 0.5. The next step
// finds the target passed and completes without an update, which is why the list stays at three
// entries.
TEST_F(TimerManagerTest, CountsDownOnceASecondAndCompletesOnce)
{
    const std::int32_t id = manager->AddTimer(In(2.5), RecordUpdate(), RecordCompletion());
    EXPECT_EQ(id, 1);
    // The first step runs inside AddTimer.
    EXPECT_THAT(updates, ElementsAre(2.5));
    Advance(1.0);
    Advance(1.0);
    EXPECT_THAT(updates, ElementsAre(2.5, 1.5, 0.5));
    EXPECT_EQ(completions, 0);
    // The extra 0.05 seconds leaves room for the third step to land a frame late.
    Advance(1.05);
    EXPECT_EQ(completions, 1);
    Advance(3.0);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(updates.size(), 3u);
}

TEST_F(TimerManagerTest, AReachedTargetCompletesBeforeTheIdIsReturnedAndIdsAreNeverReused)
{
    int completedBeforeReturn = -1;
    std::int32_t returned = 0;
    // The callback can tell when it runs because returned is still 0 until AddTimer has come back.
    // The value -1 would mean that it never ran.
    const std::int32_t first =
        manager->AddTimer(In(0.0), RecordUpdate(), [&] { completedBeforeReturn = (returned == 0) ? 1 : 0; });
    returned = first;
    EXPECT_EQ(completedBeforeReturn, 1);
    EXPECT_TRUE(updates.empty());

    // Empty callbacks are allowed, also for a target ten seconds in the past, which completes at
    // once and still uses up id 2.
    const std::int32_t second = manager->AddTimer(In(-10.0), {}, {});
    const std::int32_t third = manager->AddTimer(In(5.0), {}, RecordCompletion());
    manager->Remove(third);
    const std::int32_t fourth = manager->AddTimer(In(5.0), {}, {});
    // Finished timers (1 and 2) and a removed one (3) do not give their ids back, so a late Remove
    // can't hit a newer timer.
    EXPECT_EQ(std::vector<std::int32_t>({first, second, third, fourth}),
              std::vector<std::int32_t>({1, 2, 3, 4}));
    Advance(6.0);
    EXPECT_EQ(completions, 0) << "a removed timer never completes";
}

TEST_F(TimerManagerTest, RemoveOfUnknownOrFinishedIdsAndAfterDisposeChangesNothing)
{
    // This timer finishes inside AddTimer and takes id 1, the finished id removed below; 99 was
    // never given out.
    manager->AddTimer(In(0.0), {}, {});
    const std::int32_t running = manager->AddTimer(In(3.0), RecordUpdate(), RecordCompletion());
    manager->Remove(1);
    manager->Remove(99);
    Advance(3.1);
    EXPECT_EQ(completions, 1);

    // A second timer is running when the manager is disposed. Its first update is cleared, so
    // anything in the list afterwards would come from a later step.
    manager->AddTimer(In(3.0), RecordUpdate(), RecordCompletion());
    updates.clear();
    manager->Dispose();
    manager->Remove(running);
    Advance(5.0);
    EXPECT_TRUE(updates.empty()) << "no callback after Dispose";
    EXPECT_EQ(completions, 1);
}

TEST_F(TimerManagerTest, CallbacksMayRemoveTheirOwnTimerAndTheServerClockIsReadAfresh)
{
    std::int32_t id = 0;
    // The first update runs while id is still 0 and the list is empty, so nothing is removed. The
    // second finds one entry, removes its own timer and then still uses its captures, so the
    // callback must outlive the removal. There is no third.
    id = manager->AddTimer(
        In(10.0),
        [&](TimeSpan) {
            if (updates.size() == 1) manager->Remove(id);
            updates.push_back(0);
        },
        RecordCompletion());
    Advance(1.0);
    EXPECT_EQ(updates.size(), 2u);
    Advance(3.0);
    EXPECT_EQ(updates.size(), 2u);

    manager->AddTimer(In(10.0), RecordUpdate(), RecordCompletion());
    // The target was fixed at ten seconds before the clock jumps ahead by nine. After one more
    // second nothing is left, so the timer completes at that step and not nine seconds later.
    serverModel->Offset = TimeSpan::FromSeconds(9);
    Advance(1.0);
    Advance(0.1);
    EXPECT_EQ(completions, 1) << "a later server clock completes at the next step";
}

TEST_F(TimerManagerTest, ATimerEndedByItsFirstUpdateInsideAddTimerNeverRunsOn)
{
    const std::vector<std::pair<const char*, std::function<void(std::int32_t)>>> cases{
        {"removed", [this](std::int32_t id) { manager->Remove(id); }},
        {"manager disposed", [this](std::int32_t) { manager->Dispose(); }},
    };
    // Both cases use the same manager and its ids go on counting, so the expected id is worked out
    // each time: 1 + 1 = 2 in the first round, 3 + 1 = 4 in the second.
    for (const auto& [name, end] : cases)
    {
        SCOPED_TRACE(name);
        updates.clear();
        completions = 0;
        // The id comes back only after the first step: the callback takes it from the counter.
        const std::int32_t expected = manager->AddTimer(In(0.0), {}, {}) + 1;
        // AddTimer must still return the id of a timer that ended during the call. The lambda
        // holds its own copy of the ending function.
        const std::int32_t id = manager->AddTimer(
            In(2.5),
            [&, end = end](TimeSpan left) {
                // Read before the update is recorded, as the list is no longer empty afterwards.
                const bool first = updates.empty();
                RecordUpdate()(left);
                if (first) end(expected);
            },
            RecordCompletion());
        EXPECT_EQ(id, expected);
        Advance(4.0);
        EXPECT_EQ(updates, std::vector<double>{2.5});
        EXPECT_EQ(completions, 0) << "the completion of an ended timer is never called";
    }
}

// A manager that goes without Dispose stops its timers: the routine runner outlives it.
TEST_F(TimerManagerTest, AManagerDestroyedWithoutDisposeLeavesNoRunningTimer)
{
    manager->AddTimer(In(2.0), RecordUpdate(), RecordCompletion());
    manager.reset();
    // The first step inside AddTimer has already recorded 2.0; clearing it leaves only what would
    // come after the manager's end.
    updates.clear();
    Advance(3.0);
    EXPECT_TRUE(updates.empty());
    EXPECT_EQ(completions, 0);
}

}  // namespace
}  // namespace vexa::game::home::testing
