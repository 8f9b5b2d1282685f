/*
 * Checks AnimationUtils::AnimateToSectionIndex by placing a car on a small closed track and
 * comparing its transform with values worked out by hand. A shared fixture supplies the spline,
 * the race configuration and the car, and GoogleTest builds it anew for each test, so no pose
 * carries over between tests. Within a test the car keeps its pose from call to call, which the
 * failure checks rely on.
 */
#include "race/logic/playback/AnimationUtils.h"

#include "data/rows/RaceRows.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "race/logic/track/PathSpline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace vexa::game::race::logic
{
namespace
{
using vexa::platform::GameObject;
using vexa::platform::Quaternion;
using vexa::platform::Transform;
using vexa::platform::Vector3;

constexpr float Tolerance = 1e-4f;

void ExpectVector(const Vector3& actual, const Vector3& expected)
{
    EXPECT_NEAR(actual.x, expected.x, Tolerance);
    EXPECT_NEAR(actual.y, expected.y, Tolerance);
    EXPECT_NEAR(actual.z, expected.z, Tolerance);
}

// The square track of side 6 with two sections per segment, and a car to place on it.
class AnimateToSectionIndexTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Four points give segments 0 to 3, and the curve passes near the corners, not through
        // them. Segment 0 at t 0 weighs the first three points 1:4:1, so x = (0 + 24 + 6) / 6 = 5
        // and y = (0 + 0 + 6) / 6 = 1.
        for (const auto& point : std::vector<vexa::platform::Vector2>{{0, 0}, {6, 0}, {6, 6}, {0, 6}})
            spline.AddControlPoint(point, true);
        config.sections_per_segment = 2;
        config.SectionStepSize = 0.5f;
    }

    Transform& Target() { return _car->GetTransform(); }

    PathSpline spline;
    RaceConfigEntity config;

private:
    std::unique_ptr<GameObject> _car = GameObject::CreateTemplate("car");
};

TEST_F(AnimateToSectionIndexTest, PlacesOnTheTrackPlaneAndLooksOneSectionOnOrBack)
{
    struct Case
    {
        const char* name;
        int segment;
        float t;
        bool invert;
        // Track (x, y) becomes world (x, 0.5, -y), so (5, 1) is expected at (5, 0.5, -1).
        Vector3 position;
        // Look-at point minus position, in world axes: from (5, 1) to (5.75, 3) gives (0.75, 0,
        // -2).
        Vector3 forward;  // not yet normalised
    };
    const std::vector<Case> cases = {
        // (5, 1) looks at the middle of the segment, (5.75, 3).
        {"ahead within the segment", 0, 0.0f, false, {5, 0.5f, -1}, {0.75f, 0, -2}},
        // t + step is exactly 1 on the last segment: the look-at point is the start of segment 0, (5, 1).
        {"ahead across the line", 3, 0.5f, false, {3, 0.5f, -0.25f}, {2, 0, -0.75f}},
        // t - step below 0 on segment 0: the last segment at t 0.75, (4.09375, 0.4375).
        {"back across the line", 0, 0.25f, true, {5.5625f, 0.5f, -1.90625f}, {-1, 0, 1}},
        // The start of the same segment, (5, 5).
        {"back within the segment", 1, 0.5f, true, {3, 0.5f, -5.75f}, {2, 0, 0.75f}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        AnimationUtils::AnimateToSectionIndex(&Target(), c.segment, c.t, &spline, &config, true, c.invert);
        ExpectVector(Target().Position(), c.position);
        ExpectVector(Target().Forward(), c.forward.Normalized());
        // Forward alone would not reveal a roll about the line of sight.
        ExpectVector(Target().Up(), Vector3::Up());
    }
}

TEST_F(AnimateToSectionIndexTest, WithoutRotationOnlyMoves)
{
    // A turn that is not the identity, so a reset rotation would show up as a changed forward.
    const Quaternion turned = Quaternion::Euler({0, 30, 0});
    Target().SetRotation(turned);
    AnimationUtils::AnimateToSectionIndex(&Target(), 2, 0.0f, &spline, &config, false, false);
    ExpectVector(Target().Position(), {1, 0.5f, -5});
    ExpectVector(Target().Forward(), turned * Vector3::Forward());
}

TEST_F(AnimateToSectionIndexTest, FailuresLeaveTheTargetAsItWas)
{
    const Quaternion turned = Quaternion::Euler({0, 30, 0});
    Target().SetPosition({9, 9, 9});
    Target().SetRotation(turned);
    // These are the nearest indices outside the valid range 0 to 3.
    for (int segment : {-1, 4})
    {
        SCOPED_TRACE(segment);
        AnimationUtils::AnimateToSectionIndex(&Target(), segment, 0.0f, &spline, &config, true, false);
        ExpectVector(Target().Position(), {9, 9, 9});
    }
    AnimationUtils::AnimateToSectionIndex(&Target(), 0, 0.0f, nullptr, &config, true, false);
    ExpectVector(Target().Position(), {9, 9, 9});
    PathSpline empty;
    AnimationUtils::AnimateToSectionIndex(&Target(), 0, 0.0f, &empty, &config, true, true);
    ExpectVector(Target().Position(), {9, 9, 9});
    // With no target there is nothing to compare; the call only has to return.
    AnimationUtils::AnimateToSectionIndex(nullptr, 0, 0.0f, &spline, &config, true, false);

    // Without a race configuration the target still moves, but keeps its rotation.
    AnimationUtils::AnimateToSectionIndex(&Target(), 0, 0.0f, &spline, nullptr, true, false);
    // This successful move has to come last, since the checks above expect the car still at (9, 9,
    // 9).
    ExpectVector(Target().Position(), {5, 0.5f, -1});
    // No call in this test may turn the car, so this one check also covers the rotation after the
    // failed calls.
    ExpectVector(Target().Forward(), turned * Vector3::Forward());
}

TEST_F(AnimateToSectionIndexTest, NoLookDirectionOnASinglePointTrack)
{
    PathSpline point;
    point.AddControlPoint({2, 3}, true);
    // Starting turned shows that the rotation is replaced by the default one, not merely left
    // alone.
    Target().SetRotation(Quaternion::Euler({0, 30, 0}));
    AnimationUtils::AnimateToSectionIndex(&Target(), 0, 0.5f, &point, &config, true, false);
    ExpectVector(Target().Position(), {2, 0.5f, -3});
    for (float value : {Target().Rotation().x, Target().Rotation().y, Target().Rotation().z})
        EXPECT_FALSE(std::isnan(value));
    ExpectVector(Target().Forward(), Vector3::Forward());  // the look rotation of no direction
}

}  // namespace
}  // namespace vexa::game::race::logic
