/*
 * Plays hand-built queues of timeline items through TimelinePlayback::Step, one frame at a time,
 * and checks which segment, which t and which lane the record ends up with. Record, queue and
 * track live in the fixture, so each Frame call continues from the state the previous one left.
 * Expected positions come from a separate probe object placed with AnimationUtils, which leaves
 * the step's own arithmetic as the thing under test. The cases cover the handover between items,
 * the time carried across it, wrapping round the track, and input that must not move anything.
 */
#include "race/logic/playback/TimelinePlayback.h"

#include "data/rows/RaceRows.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "race/logic/playback/AnimationUtils.h"
#include "race/logic/track/PathSpline.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace vexa::game::race::logic
{
namespace
{
using vexa::platform::GameObject;
using vexa::platform::Vector3;

// An item starts at section `idx` and covers `deltaT` sections in `time` seconds from `stamp` on.
// With ten sections per segment, idx 25 means segment 2 at t 0.5.
std::shared_ptr<AnimationTimeVo> Item(double stamp, std::int32_t lane, double idx, double time, double deltaT)
{
    auto item = std::make_shared<AnimationTimeVo>();
    item->stamp = stamp;
    item->lane = lane;
    item->idx = idx;
    item->time = time;
    item->delta_t = deltaT;
    return item;
}

std::shared_ptr<PathSpline> Lane(const std::vector<vexa::platform::Vector2>& points)
{
    auto lane = std::make_shared<PathSpline>();
    // Recomputing after each point is wasteful but leaves the curves current after the last one,
    // whatever the number of points.
    for (const auto& point : points) lane->AddControlPoint(point, true);
    return lane;
}

// A square race lane of four segments and a smaller pit lane inside it, ten sections per segment, and one
// object played along them.
class TimelinePlaybackTest : public ::testing::Test
{
protected:
    TimelinePlaybackTest()
    {
        auto config = std::make_shared<RaceConfigEntity>();
        config->sections_per_segment = 10;
        // Set by hand, as no setup model runs here; it has to stay 1 / sections_per_segment.
        config->SectionStepSize = 0.1f;
        track.Config = config;
        track.RaceLane = Lane({{0, 0}, {60, 0}, {60, 60}, {0, 60}});
        track.PitLane = Lane({{10, 10}, {50, 10}, {50, 50}, {10, 50}});
        // The record points at the object without owning it. A test that assigns a fresh record
        // loses this pointer and must set it again if it needs placement.
        record.View = object.get();
    }

    // Clock and frame length are passed separately, so a test can make them disagree on purpose.
    TimelineStep Frame(float runningTime, float deltaTime,
                       const TimelineRules& rules = TimelinePlayback::Cars)
    {
        return TimelinePlayback::Step(record, queue, rules, track, runningTime, deltaTime);
    }
    Vector3 Position() const { return object->GetTransform().Position(); }
    Vector3 PlaceOf(int segment, float t, const PathSpline& lane) const
    {
        // A new probe for each call keeps the expected place independent of the object being
        // played.
        auto probe = GameObject::CreateTemplate("probe");
        AnimationUtils::AnimateToSectionIndex(&probe->GetTransform(), segment, t, &lane, track.Config.get(),
                                              false, false);
        return probe->GetTransform().Position();
    }
    void ExpectAt(int segment, float t)
    {
        // Checks the record, not the object, so it also holds for frames that compute a place but
        // do not move anything.
        EXPECT_EQ(record.SegmentIndex, segment);
        EXPECT_NEAR(record.CurrentT, t, 1e-5f);
    }

    TimelineTrack track;
    TimelineQueue queue;
    RaceAnimationVo record;
    std::unique_ptr<GameObject> object = GameObject::CreateTemplate("car");
};

TEST_F(TimelinePlaybackTest, ACarCoversItsSectionsAtAConstantRateFromItsStartIndex)
{
    // From section 15 (segment 1, t 0.5), 20 sections in 2 s: one segment a second.
    queue.push_back(Item(1.0, 0, 15.0, 2.0, 20.0));
    struct Case
    {
        float RunningTime;
        int Segment;
        float T;
    };
    // At 1.5 s the item has covered 5 sections and stands at section 20, which shows as segment 1
    // at t 1.0 and not as segment 2 at t 0. At 3.0 s, its last moment, it is at section 35.
    const std::vector<Case> frames{{1.0f, 1, 0.5f},   {1.25f, 1, 0.75f}, {1.5f, 1, 1.0f},
                                   {1.75f, 2, 0.25f}, {2.5f, 2, 1.0f},   {3.0f, 3, 0.5f}};
    // Starting from the first frame's own time gives that frame a length of 0, so it places the
    // car without advancing it.
    float previous = frames.front().RunningTime;
    for (const Case& frame : frames)
    {
        SCOPED_TRACE(frame.RunningTime);
        Frame(frame.RunningTime, frame.RunningTime - previous);
        previous = frame.RunningTime;
        ExpectAt(frame.Segment, frame.T);
        EXPECT_EQ(record.SplinePath, track.RaceLane);
        const Vector3 expected = PlaceOf(frame.Segment, frame.T, *track.RaceLane);
        EXPECT_NEAR(Position().x, expected.x, 1e-3f);
        EXPECT_NEAR(Position().z, expected.z, 1e-3f);
    }
    EXPECT_NEAR(record.TimeProgress, 2.0f, 1e-5f);
}

TEST_F(TimelinePlaybackTest, TheNextItemChangesTheLaneAndStartsFromItsOwnIndex)
{
    queue.push_back(Item(0.0, 0, 0.0, 1.0, 10.0));
    queue.push_back(Item(1.0, 1, 25.0, 1.0, 10.0));
    Frame(0.0f, 0.0f);
    // The clock stands exactly at stamp plus time, 0 + 1, which does not yet end a car's item.
    Frame(1.0f, 1.0f);
    EXPECT_EQ(record.SplinePath, track.RaceLane) << "the end reached exactly still plays the race-lane item";
    ExpectAt(0, 1.0f);
    Frame(1.01f, 0.01f);
    EXPECT_EQ(record.SplinePath, track.PitLane);
    // Pit section 25 is segment 2 at t 0.5; the carry (nothing left of the ended item) takes nothing off.
    ExpectAt(2, 0.5f + 0.01f);
    const Vector3 expected = PlaceOf(2, 0.51f, *track.PitLane);
    EXPECT_NEAR(Position().x, expected.x, 1e-3f);
    EXPECT_NEAR(Position().z, expected.z, 1e-3f);
}

TEST_F(TimelinePlaybackTest, WhatAnEndedItemHadLeftOfTheFrameIsTakenOffTheNextOnesFirstAdvance)
{
    queue.push_back(Item(0.0, 0, 0.0, 1.0, 10.0));
    queue.push_back(Item(1.0, 0, 20.0, 1.0, 10.0));
    Frame(0.0f, 0.0f);
    // Set by hand, so that 0.01 s of the item remains. The clock alone would put the new item
    // 0.001 s in; the expected 0.01 s shows that the carry comes from TimeProgress.
    record.TimeProgress = 0.99f;
    Frame(1.001f, 0.02f);
    // Carry 0.01 s of the 0.02 s frame: the new item advances by 0.01 s worth, a hundredth of a segment.
    ASSERT_NE(record.CurrentTimeVo, nullptr);
    EXPECT_DOUBLE_EQ(record.CurrentTimeVo->idx, 20.0);
    ExpectAt(2, 0.01f);
    EXPECT_NEAR(record.TimeProgress, 0.01f, 1e-6f);
}

TEST_F(TimelinePlaybackTest, AProjectileEndsItsItemWhenTheClockReachesItsEndAndHasNoCarry)
{
    for (const bool projectile : {false, true})
    {
        SCOPED_TRACE(projectile ? "projectile" : "car");
        const TimelineRules& rules = projectile ? TimelinePlayback::Projectiles : TimelinePlayback::Cars;
        record = RaceAnimationVo{};
        record.View = object.get();
        // Both runs meet a clock of exactly 1.0, the end of the first item, while TimeProgress
        // says half of it is still to come.
        queue = {Item(0.0, 0, 0.0, 1.0, 10.0), Item(1.0, 0, 30.0, 1.0, 10.0)};
        Frame(0.0f, 0.0f, rules);
        record.TimeProgress = 0.5f;
        Frame(1.0f, 0.25f, rules);
        if (projectile)
        {
            EXPECT_DOUBLE_EQ(record.CurrentTimeVo->idx, 30.0);
            // The whole frame of 0.25 s counts towards the new item: section 30 is segment 3 at t
            // 0, plus a quarter of a segment.
            ExpectAt(3, 0.25f);
            EXPECT_FLOAT_EQ(record.TimeProgress, 0.5f) << "a projectile does not count its seconds";
        }
        else
        {
            EXPECT_DOUBLE_EQ(record.CurrentTimeVo->idx, 0.0);
            // The car goes on with its first item, from t 0 by a quarter of a segment.
            ExpectAt(0, 0.25f);
            EXPECT_FLOAT_EQ(record.TimeProgress, 0.75f);
        }
    }
}

TEST_F(TimelinePlaybackTest, TAtExactlyOneStaysAndOnlyValuesAboveOneWrap)
{
    queue.push_back(Item(0.0, 0, 35.0, 1.0, 5.0));
    Frame(0.0f, 0.0f);
    ExpectAt(3, 0.5f);
    Frame(1.0f, 1.0f);
    ExpectAt(3, 1.0f);
    // Stretching the running item to 3 s keeps it alive at clock 1.3. The frame then adds 0.3 / 3
    // × 0.5 = 0.05 of a segment, and t 1.05 wraps to segment 0.
    record.CurrentTimeVo->time = 3.0;
    Frame(1.3f, 0.3f);
    // 0.3 s of 3 s for half a segment: past the last segment's end on to the first.
    ExpectAt(0, 0.05f);
}

TEST_F(TimelinePlaybackTest, SegmentsWrapAsSteppingOneSegmentAtATimeWould)
{
    struct Case
    {
        int Segment;
        float T;
        bool Lane;  // false: no spline, no segments
    };
    // Start segments outside the track are included. From 7 at 2.5 the first step goes to 0 and
    // the second to 1, leaving t 0.5; from -3 the two steps end at -1, because negative segments
    // just count up.
    const std::vector<Case> cases{{0, 3.5f, true},  {3, 1.25f, true},  {2, 9.0f, true},   {7, 2.5f, true},
                                  {-3, 2.5f, true}, {-6, 3.0f, true},  {1, 1.0f, true},   {0, 0.2f, true},
                                  {2, 2.5f, false}, {-4, 2.5f, false}, {3, 401.75f, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.Segment) + " at " + std::to_string(c.T));
        RaceAnimationVo wrapped;
        wrapped.SplinePath = c.Lane ? track.RaceLane : nullptr;
        wrapped.SegmentIndex = c.Segment;
        wrapped.CurrentT = c.T;
        TimelinePlayback::WrapSegments(wrapped);

        // Without a spline the count is 0, so any step that reaches 0 or more falls back to 0: 2
        // at 2.5 ends at 0, but -4 at 2.5 ends at -2.
        const int segments = c.Lane ? track.RaceLane->NumOfSegments() : 0;
        int segment = c.Segment;
        float t = c.T;
        while (t > 1.0f)
        {
            t -= 1.0f;
            ++segment;
            if (segment >= segments) segment = 0;
        }
        EXPECT_EQ(wrapped.SegmentIndex, segment);
        EXPECT_FLOAT_EQ(wrapped.CurrentT, t);
    }
}

TEST_F(TimelinePlaybackTest, AnAbsurdAdvanceFromTheServerEndsInsideItsLaneAtOnce)
{
    // 1e300 does not fit a float, so the advance may not simply be narrowed, and 1e30 is far too
    // much to take off one segment at a time.
    for (const double deltaT : {1e30, 1e300})
    {
        SCOPED_TRACE(deltaT);
        record = RaceAnimationVo{};
        queue.push_back(Item(0.0, 0, 5.0, 10.0, deltaT));
        Frame(0.0f, 0.0f);
        Frame(0.02f, 0.02f);
        EXPECT_GE(record.SegmentIndex, 0);
        EXPECT_LT(record.SegmentIndex, 4);
        EXPECT_GE(record.CurrentT, 0.0f);
        EXPECT_LE(record.CurrentT, 1.0f);
    }

    record = RaceAnimationVo{};
    // Converting a double beyond the range of int is undefined in C++, so the index has to be
    // clamped before the cast.
    queue.push_back(Item(0.0, 0, 1e30, 1.0, 1.0));
    Frame(0.0f, 0.0f);
    EXPECT_EQ(record.SegmentIndex, std::numeric_limits<int>::max()) << "an index beyond int is clamped";
}

TEST_F(TimelinePlaybackTest, AnItemOfAFutureStampSetsItsLaneButTheObjectWaitsWhereItWas)
{
    queue.push_back(Item(0.0, 0, 0.0, 1.0, 10.0));
    queue.push_back(Item(3.0, 1, 12.0, 1.0, 10.0));
    Frame(0.0f, 0.0f);
    Frame(0.5f, 0.5f);
    const Vector3 before = Position();
    for (const float now : {1.5f, 2.0f, 2.99f})
    {
        SCOPED_TRACE(now);
        // The new item is taken once, in the first of these frames, and its start of section 12 is
        // written to the record as segment 1 at t 0.2. The later frames leave that untouched, so
        // waiting builds up no progress.
        const TimelineStep step = Frame(now, 0.5f);
        EXPECT_EQ(step.Started, now == 1.5f);
        EXPECT_FALSE(step.Placed);
        EXPECT_EQ(record.SplinePath, track.PitLane);
        ExpectAt(1, 0.2f);
        EXPECT_EQ(Position().x, before.x);
        EXPECT_EQ(Position().z, before.z);
    }
    // The clock reaching the stamp exactly is enough to start moving.
    const TimelineStep step = Frame(3.0f, 0.01f);
    EXPECT_TRUE(step.Placed);
    ExpectAt(1, 0.21f);
}

TEST_F(TimelinePlaybackTest, ACarWhoseQueueRunsDryStaysAtItsLastPlacement)
{
    queue.push_back(Item(0.0, 0, 0.0, 1.0, 10.0));
    Frame(0.0f, 0.0f);
    Frame(1.0f, 1.0f);
    const Vector3 last = Position();
    for (const float now : {1.5f, 4.0f})
    {
        const TimelineStep step = Frame(now, 0.5f);
        EXPECT_FALSE(step.Placed);
        ExpectAt(0, 1.0f);
        EXPECT_EQ(Position().x, last.x);
        EXPECT_EQ(Position().z, last.z);
    }
    // A later item picks the car up again.
    queue.push_back(Item(4.0, 0, 12.0, 1.0, 10.0));
    // The gap since the last item is not made up: t goes from 0.2 by this frame's 0.5 s at one
    // segment a second.
    EXPECT_TRUE(Frame(4.5f, 0.5f).Placed);
    ExpectAt(1, 0.7f);
}

TEST_F(TimelinePlaybackTest, AnItemWithoutADurationEndsThePreviousOneButNeverMoves)
{
    queue.push_back(Item(0.0, 0, 0.0, 1.0, 10.0));
    queue.push_back(Item(1.0, 1, 30.0, 0.0, 10.0));
    Frame(0.0f, 0.0f);
    Frame(0.5f, 0.5f);
    const Vector3 placed = Position();
    // The item becomes the current one, as the last check shows, but with a time of 0 there is no
    // rate to move at. Lane, segment and t therefore stay those of the item before.
    for (const float now : {1.5f, 2.0f, 9.0f})
    {
        SCOPED_TRACE(now);
        const TimelineStep step = Frame(now, 0.5f);
        EXPECT_FALSE(step.Started);
        EXPECT_FALSE(step.Placed);
        EXPECT_EQ(record.SplinePath, track.RaceLane);
        ExpectAt(0, 0.5f);
        EXPECT_EQ(Position().x, placed.x);
    }
    EXPECT_DOUBLE_EQ(record.CurrentTimeVo->idx, 30.0);
}

TEST_F(TimelinePlaybackTest, NothingMovesWithoutSectionsPerSegment)
{
    queue.push_back(Item(0.0, 0, 0.0, 1.0, 10.0));
    // The track holds its configuration as const, hence the cast. With 0 sections an index cannot
    // be divided into segment and t.
    std::const_pointer_cast<RaceConfigEntity>(track.Config)->sections_per_segment = 0;
    EXPECT_FALSE(Frame(0.0f, 0.0f).Placed);
    track.Config = nullptr;
    EXPECT_FALSE(Frame(0.0f, 0.0f).Placed);
    // Neither frame took the item, so it is still there to play once a usable configuration
    // exists.
    EXPECT_EQ(queue.size(), 1u);
}

}  // namespace
}  // namespace vexa::game::race::logic
