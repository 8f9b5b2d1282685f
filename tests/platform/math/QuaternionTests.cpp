/*
 * Fixes the rotation conventions that other code depends on: the axis order of Euler angles, the
 * range in which they are read back, and which arc a turn or interpolation takes. Most tests
 * rotate a known vector or compare whole rotations, since q and -q, or two different angle
 * triples, can describe the same turn. Case tables run under SCOPED_TRACE, so a failure names its
 * input.
 */
#include "platform/math/MathAssertions.h"
#include "platform/math/Quaternion.h"

#include <gtest/gtest.h>

#include <vector>

namespace vexa::platform
{
namespace
{

TEST(QuaternionTests, EulerAppliesZThenXThenYAboutFixedAxes)
{
    struct Case
    {
        Vector3 Euler;
        Vector3 Input;
        Vector3 Expected;
    };
    // The last three cases combine two axes so that a wrong order shows. For {0, 90, 90}, z takes
    // up to left and y then takes left to forward; with y first, up would stay put and z would end
    // at left.
    const std::vector<Case> cases{
        {{0, 90, 0}, Vector3::Forward(), Vector3::Right()},
        {{90, 0, 0}, Vector3::Forward(), Vector3::Down()},  // positive pitch looks down
        {{0, 0, 90}, Vector3::Right(), Vector3::Up()},
        {{0, 90, 90}, Vector3::Up(), Vector3::Forward()},     // z, then y
        {{90, 0, 90}, Vector3::Right(), Vector3::Forward()},  // z, then x
        {{90, 90, 0}, Vector3::Right(), Vector3::Back()},     // x, then y
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Euler.ToString());
        EXPECT_TRUE(IsNear(Quaternion::Euler(c.Euler) * c.Input, c.Expected));
    }
}

TEST(QuaternionTests, EulerAnglesRoundTripIntoZeroTo360)
{
    struct Case
    {
        Vector3 Euler;
        Vector3 Expected;  // the angles read back
    };
    // Angles come back wrapped by whole turns, so -30 reads as 330 and 370 as 10. The cases at
    // 89.5 degrees sit just short of straight up or down, where yaw and roll can still be told
    // apart.
    const std::vector<Case> cases{
        {{0, 0, 0}, {0, 0, 0}},
        {{30, 45, 60}, {30, 45, 60}},
        {{-30, 370, -10}, {330, 10, 350}},
        {{89.5f, 20, 5}, {89.5f, 20, 5}},
        {{-89.5f, 200, 300}, {270.5f, 200, 300}},
        {{10, 200, 300}, {10, 200, 300}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Euler.ToString());
        const Vector3 back = Quaternion::Euler(c.Euler).EulerAngles();
        // Close to 90 degrees of pitch a tiny rounding error in the quaternion becomes a much
        // larger one in the angles, so the tolerance is given explicitly.
        EXPECT_TRUE(IsNear(back, c.Expected, 0.02f));
    }

    // Straight up or down, and beyond 90 degrees of pitch, other angles describe the same rotation.
    const std::vector<Vector3> ambiguous{
        {90, 30, 0}, {-90, 0, 45}, {90, 10, 20}, {180, 0, 0}, {120, 40, -70}};
    for (const Vector3& euler : ambiguous)
    {
        SCOPED_TRACE(euler.ToString());
        const Quaternion q = Quaternion::Euler(euler);
        const Vector3 back = q.EulerAngles();
        for (int axis = 0; axis < 3; ++axis)
        {
            EXPECT_GE(back[axis], 0.0f);
            // 360 itself is excluded: adding 360 to a tiny negative angle can round to exactly 360
            // in a float.
            EXPECT_LT(back[axis], 360.0f);
        }
        // Only the rotation is compared, because the angles read back may rightly differ from the
        // ones put in.
        EXPECT_TRUE(IsSameRotation(Quaternion::Euler(back), q, 0.1f));
    }
}

TEST(QuaternionTests, LookRotationPointsForwardAndKeepsUpInThePlane)
{
    struct Case
    {
        Vector3 Forward;
        Vector3 Up;
    };
    const std::vector<Case> cases{
        {Vector3::Right(), Vector3::Up()},
        {Vector3::Back(), Vector3::Up()},
        {{1, 1, 0}, Vector3::Up()},
        {{0.3f, -2, 5}, {0.2f, 1, 0}},
        {Vector3::Forward(), Vector3::Right()},
        {Vector3::Down(), Vector3::Up()},  // up parallel to forward
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Forward.ToString() + " up " + c.Up.ToString());
        const Quaternion q = Quaternion::LookRotation(c.Forward, c.Up);
        EXPECT_TRUE(IsNear(q * Vector3::Forward(), c.Forward.Normalized()));
        // In this left-handed system up cross forward gives right. Its length drops to zero when
        // the two are parallel, as in the last case; no right is then defined and only the forward
        // direction is checked.
        const Vector3 right = Vector3::Cross(c.Up, c.Forward);
        if (right.SqrMagnitude() > 1e-6f)
        {
            // The resulting up leans towards the requested one.
            EXPECT_TRUE(IsNear(q * Vector3::Right(), right.Normalized()));
        }
    }
    EXPECT_TRUE(IsSameRotation(Quaternion::LookRotation(Vector3::Right()), Quaternion::Euler(0, 90, 0)));
    EXPECT_TRUE(IsSameRotation(Quaternion::LookRotation(Vector3::Back()), Quaternion::Euler(0, 180, 0)));
    // A zero forward has no direction to look in, and the result must be identity rather than NaN.
    EXPECT_TRUE(IsSameRotation(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity()));
}

TEST(QuaternionTests, FromToRotationTakesTheShortestTurn)
{
    struct Case
    {
        Vector3 From;
        Vector3 To;
    };
    // Opposite vectors leave the turning axis open, as any perpendicular one will do. The pair (2,
    // 0, 0) and (5, 0, 0) shows that length is ignored and the turn is zero.
    const std::vector<Case> cases{
        {Vector3::Right(), Vector3::Up()}, {Vector3::Forward(), Vector3::Back()},
        {Vector3::Up(), Vector3::Down()},  {{2, 0, 0}, {5, 0, 0}},
        {{1, 2, 3}, {-2, 0.5f, 1}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.From.ToString() + " to " + c.To.ToString());
        const Quaternion q = Quaternion::FromToRotation(c.From, c.To);
        EXPECT_TRUE(IsNear(q * c.From.Normalized(), c.To.Normalized()));
        // No rotation can carry one direction to the other in less than the angle between them, so
        // equality here proves the turn is the shortest.
        EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), q), Vector3::Angle(c.From, c.To), 0.05f);
    }
}

TEST(QuaternionTests, InterpolationFollowsTheShorterArc)
{
    const Quaternion a = Quaternion::Identity();
    const Quaternion b = Quaternion::Euler(0, 90, 0);
    // Negating all four components keeps the rotation but puts it on the far side of the sphere.
    // Interpolating straight to it would take the 270 degree way round and be at -135 degrees
    // halfway, not at 45.
    const Quaternion bNegated{-b.x, -b.y, -b.z, -b.w};

    EXPECT_TRUE(IsSameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)));
    EXPECT_TRUE(IsSameRotation(Quaternion::Slerp(a, bNegated, 0.5f), Quaternion::Euler(0, 45, 0)));
    EXPECT_TRUE(IsSameRotation(Quaternion::Slerp(a, b, 0.25f), Quaternion::Euler(0, 22.5f, 0)));
    EXPECT_TRUE(IsSameRotation(Quaternion::Slerp(a, b, 2.0f), b));
    // Unclamped, t = 2 carries on past b to twice its angle, while the clamped call above stops at
    // b.
    EXPECT_TRUE(IsSameRotation(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0, 180, 0)));
    EXPECT_TRUE(IsSameRotation(Quaternion::Lerp(a, bNegated, 0.5f), Quaternion::Euler(0, 45, 0)));

    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::RotateTowards(a, b, 30.0f)), 30.0f, 0.05f);
    EXPECT_TRUE(IsSameRotation(Quaternion::RotateTowards(a, b, 100.0f), b));
    EXPECT_NEAR(Quaternion::Angle(a, b), 90.0f, 0.01f);
    EXPECT_TRUE(IsSameRotation(Quaternion::AngleAxis(90, Vector3::Up()), b));
}

TEST(QuaternionTests, InverseUndoesAndAngleAxisRoundTrips)
{
    const Quaternion q = Quaternion::Euler(25, -70, 130);
    EXPECT_TRUE(IsSameRotation(q * Quaternion::Inverse(q), Quaternion::Identity()));
    EXPECT_TRUE(IsNear(Quaternion::Inverse(q) * (q * Vector3{1, 2, 3}), {1, 2, 3}));

    float degrees = 0;
    Vector3 axis;
    q.ToAngleAxis(degrees, axis);
    // An angle and axis, both negated, give the same turn, so the pair is turned back into a
    // quaternion before comparing.
    EXPECT_TRUE(IsSameRotation(Quaternion::AngleAxis(degrees, axis), q));
    // Composition applies the right-hand side first.
    EXPECT_TRUE(IsNear((Quaternion::Euler(0, 90, 0) * Quaternion::Euler(90, 0, 0)) * Vector3::Forward(),
                       Vector3::Down()));
}

}  // namespace
}  // namespace vexa::platform
