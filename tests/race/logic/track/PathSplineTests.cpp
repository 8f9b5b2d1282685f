/*
 * Checks the closed cubic B-spline that describes a lane against points worked out by hand. A
 * spline is built from control points, and its curves are computed apart from them, either on
 * request or as part of a change. The tests therefore look at the values on the curves, at how
 * segments join, at when the curves follow a changed point, and at what happens with bad indices
 * and after Reset or Dispose.
 */
#include "race/logic/track/PathSpline.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <stdexcept>
#include <vector>

namespace vexa::game::race::logic
{
namespace
{
using vexa::platform::Vector2;

// Fits coordinates of a few units; the larger irregular track below uses 1e-3, as float rounding
// grows with the size of the numbers.
constexpr float SplineTolerance = 1e-4f;

PathSpline Track(std::initializer_list<Vector2> points)
{
    PathSpline spline;
    const std::vector<Vector2> list(points);
    // Asks for the curves with the last point only, so they are computed once from the complete
    // list. An empty list gives a spline without curves.
    for (std::size_t i = 0; i < list.size(); ++i) spline.AddControlPoint(list[i], i + 1 == list.size());
    return spline;
}

// A square of side 6: the B-spline points come out in small fractions that can be worked out by hand.
PathSpline SquareSpline() { return Track({{0, 0}, {6, 0}, {6, 6}, {0, 6}}); }

void ExpectPoint(const PathSpline& spline, int segment, float t, Vector2 expected)
{
    SCOPED_TRACE(::testing::Message() << "segment " << segment << " at t " << t);
    EXPECT_NEAR(spline.GetQx(segment, t), expected.x, SplineTolerance);
    EXPECT_NEAR(spline.GetQy(segment, t), expected.y, SplineTolerance);
}

TEST(PathSplineTest, SquareTrackPointsByHand)
{
    // Worked for segment 0 at t 0: x = (0 + 4 × 6 + 6) / 6 = 5 and y = (0 + 0 + 6) / 6 = 1. At its
    // middle x = (0 + 23 × 6 + 23 × 6 + 0) / 48 = 5.75.
    const PathSpline spline = SquareSpline();
    EXPECT_TRUE(spline.IsClosed());
    ASSERT_EQ(spline.NumOfControlPoints(), 4);
    ASSERT_EQ(spline.NumOfSegments(), 4);

    struct Case
    {
        int segment;
        float t;
        Vector2 point;
    };
    // Segment i starts at (P[i] + 4 P[i+1] + P[i+2]) / 6 and its middle weighs the two inner points 23/48
    // each and the outer ones 1/48; at t = 1 it reaches the start of the next segment, the last one the
    // start of the first.
    const std::vector<Case> cases = {{0, 0.0f, {5, 1}},
                                     {1, 0.0f, {5, 5}},
                                     {2, 0.0f, {1, 5}},
                                     {3, 0.0f, {1, 1}},
                                     {0, 0.5f, {5.75f, 3}},
                                     {1, 0.5f, {3, 5.75f}},
                                     {2, 0.5f, {0.25f, 3}},
                                     {3, 0.5f, {3, 0.25f}},
                                     {0, 0.25f, {5.5625f, 1.90625f}},
                                     {3, 0.75f, {4.09375f, 0.4375f}},
                                     {0, 1.0f, {5, 5}},
                                     {3, 1.0f, {5, 1}}};
    for (const Case& c : cases) ExpectPoint(spline, c.segment, c.t, c.point);

    // Compared exactly, since GetPoint has to give the very values of the two single-axis calls.
    EXPECT_EQ(spline.GetPoint(0, 0.5f).x, spline.GetQx(0, 0.5f));
    EXPECT_EQ(spline.GetPoint(0, 0.5f).y, spline.GetQy(0, 0.5f));
}

TEST(PathSplineTest, SegmentsJoinAllRoundAnIrregularTrack)
{
    const PathSpline spline = Track({{-120, 40}, {35, 310}, {400, 280}, {512, -60}, {180, -233}, {-40, -90}});
    ASSERT_EQ(spline.NumOfSegments(), 6);
    for (int i = 0; i < spline.NumOfSegments(); ++i)
    {
        // The last segment leads back into the first, so the closing joint is checked like the
        // others.
        const int next = (i + 1) % spline.NumOfSegments();
        SCOPED_TRACE(::testing::Message() << "segment " << i << " into " << next);
        EXPECT_NEAR(spline.GetQx(i, 1.0f), spline.GetQx(next, 0.0f), 1e-3f);
        EXPECT_NEAR(spline.GetQy(i, 1.0f), spline.GetQy(next, 0.0f), 1e-3f);
    }
}

TEST(PathSplineTest, OneAndTwoPointSplines)
{
    const PathSpline one = Track({{7, -3}});
    ASSERT_EQ(one.NumOfSegments(), 1);
    // The four weights sum to 1 and fall on the same point, so the curve stays there for every t.
    for (float t : {0.0f, 0.3f, 1.0f}) ExpectPoint(one, 0, t, {7, -3});

    // Two points: the segments swing between (2 P0 + 4 P1) / 6 and (4 P0 + 2 P1) / 6.
    const PathSpline two = Track({{0, 0}, {6, 12}});
    ASSERT_EQ(two.NumOfSegments(), 2);
    ExpectPoint(two, 0, 0.0f, {4, 8});
    ExpectPoint(two, 1, 0.0f, {2, 4});
    ExpectPoint(two, 0, 1.0f, {2, 4});
    ExpectPoint(two, 1, 1.0f, {4, 8});
}

TEST(PathSplineTest, CurvesFollowThePointsOnlyWhenRecomputed)
{
    PathSpline spline = SquareSpline();
    spline.AddControlPoint({3, 9}, false);
    EXPECT_EQ(spline.NumOfControlPoints(), 5);
    EXPECT_EQ(spline.NumOfSegments(), 4) << "a point added without update leaves the old curves";
    ExpectPoint(spline, 3, 0.0f, {1, 1});

    spline.UpdateAllSegments();
    ASSERT_EQ(spline.NumOfSegments(), 5);
    ExpectPoint(spline, 3, 0.0f, {2, 7});  // ((0, 6) + 4 (3, 9) + (0, 0)) / 6

    // Index 4 is the point added above. Removing it recomputes the curves without a separate call,
    // and so does moving a point below.
    spline.RemoveControlPointAt(4);
    ASSERT_EQ(spline.NumOfSegments(), 4);
    ExpectPoint(spline, 3, 0.0f, {1, 1});

    spline.UpdatePointAt(0, {6, 6});
    ExpectPoint(spline, 3, 0.0f, {5, 5});  // ((0, 6) + 4 (6, 6) + (6, 0)) / 6

    // Inserting at 0 shifts the other points up by one, so the former first point, (6, 6), is now
    // at index 1.
    spline.AddControlPointAt({0, 0}, 0, true);
    ASSERT_EQ(spline.NumOfSegments(), 5);
    EXPECT_EQ(spline.ControlPoints().front().x, 0.0f);
    EXPECT_EQ(spline.ControlPoints()[1].x, 6.0f);
}

TEST(PathSplineTest, IndicesOutsideTheListsThrow)
{
    PathSpline spline = SquareSpline();
    EXPECT_THROW(spline.GetQx(-1, 0.0f), std::out_of_range);
    EXPECT_THROW(spline.GetQy(4, 0.0f), std::out_of_range);
    EXPECT_THROW(spline.RemoveControlPointAt(4), std::out_of_range);
    EXPECT_THROW(spline.UpdatePointAt(-1, {}), std::out_of_range);
    // With four points 4 is the position after the last one, and 5 lies beyond even that.
    EXPECT_THROW(spline.AddControlPointAt({}, 5, true), std::out_of_range);
    EXPECT_THROW(spline.CalculateQt(4), std::out_of_range);
    EXPECT_EQ(spline.NumOfSegments(), 4) << "a refused change leaves the spline as it was";
    // An empty spline has no segments, so index 0 is out of range too.
    EXPECT_THROW(PathSpline().GetQx(0, 0.0f), std::out_of_range);
}

TEST(PathSplineTest, ResetKeepsTheSplineUsableDisposeDoesNot)
{
    PathSpline spline = SquareSpline();
    spline.Reset();
    EXPECT_EQ(spline.NumOfControlPoints(), 0);
    EXPECT_EQ(spline.NumOfSegments(), 0);
    spline.AddControlPoint({2, 2}, true);
    EXPECT_EQ(spline.NumOfSegments(), 1);
    ExpectPoint(spline, 0, 0.5f, {2, 2});

    // Dispose empties the spline as Reset does but for good: adding a point now throws
    // logic_error. Reading fails on the ordinary range check, because no segments are left.
    spline.Dispose();
    EXPECT_TRUE(spline.IsDisposed());
    EXPECT_EQ(spline.NumOfControlPoints(), 0);
    EXPECT_EQ(spline.NumOfSegments(), 0);
    EXPECT_THROW(spline.AddControlPoint({1, 1}, true), std::logic_error);
    EXPECT_THROW(spline.GetQx(0, 0.0f), std::out_of_range);
}

}  // namespace
}  // namespace vexa::game::race::logic
