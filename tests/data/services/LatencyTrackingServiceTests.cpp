/*
 * Checks how power-up latencies are measured, counted and posted as one report. A click starts a
 * measurement for an id, and the server callback and the activation each end their own part of it.
 * LogLatencies dispatches the report through the signal and starts a new collection. The time
 * measured comes from the injected clock, while the float passed with each call is the race time,
 * which decides whether the race is running.
 */
#include "data/services/LatencyMeasurmentsVo.h"
#include "data/services/LatencyTrackingService.h"
#include "data/MainSignals.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace vexa::game::testing
{
namespace
{
// The service on a clock the test sets, with every report it dispatches recorded.
class LatencyTrackingFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        service.LogLatenciesSignal.Assign(signal);
        // The report is copied out of its shared pointer, so later changes by the service cannot
        // alter what was recorded.
        _connection = signal->AddListener(
            [this](const std::shared_ptr<LatencyMeasurmentsVo>& report) { reports.push_back(*report); });
    }

    float now = 1.0f;
    std::shared_ptr<LogLatenciesSignal> signal = std::make_shared<LogLatenciesSignal>();
    // The clock reads the member now on each call, so a test moves time by assigning to it.
    LatencyTrackingService service{[this] { return now; }};
    std::vector<LatencyMeasurmentsVo> reports;

private:
    vexa::platform::SignalConnection _connection;
};

TEST_F(LatencyTrackingFixture, NothingRecordedSinceStartPostsNoReport)
{
    // An indicator alone, with neither a reset nor a trigger before it, does not start a
    // collection.
    service.LatencyIndicatorShown(false);
    service.LogLatencies();
    EXPECT_TRUE(reports.empty());
}

TEST_F(LatencyTrackingFixture, AResetWithoutTriggersPostsEmptyTextsAndZeroCounts)
{
    // The reset starts a collection, so a report is posted although it has nothing to show.
    service.Reset();
    service.LogLatencies();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].LatenciesCallback, "");
    EXPECT_EQ(reports[0].LatenciesActivation, "");
    EXPECT_EQ(reports[0].Clicks, 0);
    EXPECT_EQ(reports[0].Callbacks, 0);
    EXPECT_EQ(reports[0].ConnectionSlow, 0);
    EXPECT_EQ(reports[0].ConnectionBad, 0);
}

TEST_F(LatencyTrackingFixture, ATriggerBeforeTheRaceClockRunsIsNeitherRecordedNorCounted)
{
    service.Reset();
    // A race time of 0 means the race has not begun, so this click is dropped. The callback at 1.0
    // then finds no trigger to match and is not counted.
    service.PowerUpClicked(7, 0.0f);
    service.PowerUpServerCallback(7, 1.0f);
    service.LogLatencies();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Clicks, 0);
    EXPECT_EQ(reports[0].Callbacks, 0);
    EXPECT_EQ(reports[0].LatenciesCallback, "");
}

TEST_F(LatencyTrackingFixture, TheLaterOfTwoTriggersIsMatchedAndTheEarlierLeftOut)
{
    now = 2.0f;
    // No reset is needed before this: a recorded trigger is enough for a report to be posted.
    service.PowerUpClicked(7, 5.0f);
    now = 3.0f;
    service.PowerUpClicked(7, 6.0f);
    now = 3.5f;
    // Matched with the later click this gives 3.5 - 3.0 = 0.5 s, so "500"; the earlier click would
    // have given 1500.
    service.PowerUpServerCallback(7, 6.5f);
    // A power-up the player never triggered changes nothing.
    service.PowerUpServerCallback(9, 6.5f);
    service.PowerUpActivated(9, 6.5f);
    service.LatencyIndicatorShown(false);
    // The flag chooses the counter: false counts as a slow connection, true as a bad one. One and
    // two calls give the 1 and 2 expected below.
    service.LatencyIndicatorShown(true);
    service.LatencyIndicatorShown(true);
    service.LogLatencies();

    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].LatenciesCallback, "500");
    EXPECT_EQ(reports[0].LatenciesActivation, "");
    // Both clicks are counted, although just one of them has a latency in the text.
    EXPECT_EQ(reports[0].Clicks, 2);
    EXPECT_EQ(reports[0].Callbacks, 1);
    EXPECT_EQ(reports[0].ConnectionSlow, 1);
    EXPECT_EQ(reports[0].ConnectionBad, 2);

    // The report restarts the collection.
    service.LogLatencies();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[1].Clicks, 0);
    EXPECT_EQ(reports[1].ConnectionBad, 0);
}

TEST_F(LatencyTrackingFixture, LatenciesAreWholeMillisecondsWithHalvesToTheEvenNeighbour)
{
    struct Case
    {
        float Answered;
        const char* Expected;
    };
    // The times are exact in binary, so the halves are real ones: 0.0625 s is 62.5 ms and goes to
    // 62, 0.1875 s is 187.5 ms and goes to 188.
    const std::vector<Case> cases = {{2.25f, "250"}, {2.0625f, "62"}, {2.1875f, "188"}};
    for (const Case& answer : cases)
    {
        SCOPED_TRACE(answer.Answered);
        reports.clear();
        service.Reset();
        now = 2.0f;
        service.PowerUpClicked(3, 1.0f);
        now = answer.Answered;
        service.PowerUpServerCallback(3, 1.0f);
        // The clock has not moved since the callback, so both texts must show the same number.
        service.PowerUpActivated(3, 1.0f);
        service.LogLatencies();
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].LatenciesCallback, answer.Expected);
        EXPECT_EQ(reports[0].LatenciesActivation, answer.Expected);
    }
}

TEST_F(LatencyTrackingFixture, MeasuredLatenciesAreJoinedInTriggerOrder)
{
    now = 10.0f;
    service.PowerUpClicked(1, 1.0f);
    now = 10.5f;
    service.PowerUpClicked(2, 1.5f);
    now = 10.75f;
    // The second power-up is answered first, after 0.25 s, yet its 250 stands behind the 1000 of
    // the first, which was triggered earlier.
    service.PowerUpServerCallback(2, 2.0f);
    now = 11.0f;
    service.PowerUpServerCallback(1, 2.0f);
    // The second power-up is never activated and leaves no empty entry or comma in the activation
    // text.
    service.PowerUpActivated(1, 2.0f);
    service.LogLatencies();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].LatenciesCallback, "1000,250");
    EXPECT_EQ(reports[0].LatenciesActivation, "1000");
}

}  // namespace
}  // namespace vexa::game::testing
