/*
 * Pins down the conventions of the vector and rectangle types with small hand-checked values:
 * handedness and sign of angles, clamping of steps and interpolation, conversions, and which
 * rectangle edges count as inside. Comparison is by the types' own equality or gtest's float
 * comparison.
 */
#include "platform/math/MathAssertions.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

#include <gtest/gtest.h>

namespace vexa::platform
{
namespace
{

TEST(VectorTests, AnglesAndCrossFollowTheLeftHandedConventions)
{
    EXPECT_EQ(Vector3::Cross(Vector3::Right(), Vector3::Up()), Vector3::Forward());
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::Right(), Vector2::Up()), 90.0f);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::Up(), Vector2::Right()), -90.0f);
    // Rounding can push the cosine of opposite vectors just below -1, where acos gives NaN; the
    // answer must still be 180.
    EXPECT_FLOAT_EQ(Vector2::Angle({1, 1}, {-1, -1}), 180.0f);
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::Zero(), Vector3::Up()), 0.0f);
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::Forward(), Vector3::Right(), Vector3::Up()), 90.0f);
}

TEST(VectorTests, LengthsAndStepsDoNotOvershoot)
{
    // A vector this short counts as having no direction and gives zero instead of being scaled up.
    EXPECT_EQ(Vector3(1e-6f, 0, 0).Normalized(), Vector3::Zero());
    EXPECT_FLOAT_EQ(Vector3(3, 0, 4).Normalized().Magnitude(), 1.0f);
    EXPECT_EQ(Vector3::MoveTowards({}, {10, 0, 0}, 4), Vector3(4, 0, 0));
    // Only 1 is left to go, so a step of 4 lands on the target.
    EXPECT_EQ(Vector3::MoveTowards({9, 0, 0}, {10, 0, 0}, 4), Vector3(10, 0, 0));
    EXPECT_EQ(Vector2::Lerp({0, 0}, {10, 20}, 2.0f), Vector2(10, 20));
    EXPECT_EQ(Vector3::LerpUnclamped({}, {1, 2, 3}, 2.0f), Vector3(2, 4, 6));
    EXPECT_EQ(Vector3::Scale({1, 2, 3}, {4, 5, 6}), Vector3(4, 10, 18));
    EXPECT_EQ(Vector3::ClampMagnitude({0, 10, 0}, 2), Vector3(0, 2, 0));
    EXPECT_EQ(Vector3::Reflect({1, -1, 0}, Vector3::Up()), Vector3(1, 1, 0));
    EXPECT_FLOAT_EQ(Vector4::Distance({1, 1, 1, 1}, {2, 2, 2, 2}), 2.0f);

    // Converting drops or zero-fills z.
    const Vector2 flat = Vector3{1, 2, 3};
    const Vector3 raised = Vector2{4, 5};
    EXPECT_EQ(flat, Vector2(1, 2));
    EXPECT_EQ(raised, Vector3(4, 5, 0));
}

TEST(VectorTests, RectIncludesLowerEdgesOnly)
{
    const Rect rect = Rect::MinMaxRect(0, 0, 10, 5);
    EXPECT_EQ(rect.Center(), Vector2(5, 2.5f));
    EXPECT_TRUE(rect.Contains({0, 0}));
    EXPECT_FALSE(rect.Contains({10, 2}));
    EXPECT_FALSE(rect.Contains({2, 5}));

    EXPECT_TRUE(rect.Overlaps({9, 4, 5, 5}));
    EXPECT_FALSE(rect.Overlaps({10, 0, 5, 5}));  // touching

    // Negative sizes make this cover x 0 to 10 and y 0 to 5, but it matches only when the last
    // argument is true.
    const Rect inverted{10, 5, -10, -5};
    EXPECT_FALSE(inverted.Contains({5, 2}));
    EXPECT_TRUE(inverted.Contains({5, 2}, true));
    EXPECT_TRUE(inverted.Overlaps({2, 2, 1, 1}, true));
}

}  // namespace
}  // namespace vexa::platform
