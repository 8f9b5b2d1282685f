/*
 * Checks curves built by the factory functions, by adding keys and from explicit tangents, by
 * evaluating them at, between and outside their keys.
 */
#include "platform/tween/AnimationCurve.h"

#include <gtest/gtest.h>

#include <limits>

namespace vexa::platform
{
namespace
{

TEST(AnimationCurveTests, LinearCurveRunsStraightAndHoldsItsEnds)
{
    const AnimationCurve curve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(curve.Keys()[0].outTangent, 1.0f);
    EXPECT_FLOAT_EQ(curve.Keys()[1].inTangent, 1.0f);
    for (float t : {0.1f, 0.25f, 0.5f, 0.8f}) EXPECT_NEAR(curve.Evaluate(t), t, 1e-6f);
    EXPECT_FLOAT_EQ(curve.Evaluate(-3.0f), 0.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(7.0f), 1.0f);
    // A curve without keys evaluates to 0.
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
}

TEST(AnimationCurveTests, EaseInOutStartsAndEndsFlat)
{
    const AnimationCurve curve = AnimationCurve::EaseInOut(0.0f, 0.0f, 2.0f, 10.0f);
    EXPECT_NEAR(curve.Evaluate(1.0f), 5.0f, 1e-5f);
    // The straight line from 0 to 10 over 2 s climbs 5 per second and would be at 1 after 0.2 s. A
    // flat start stays below that, and a flat end stays above the line at 1.8.
    EXPECT_LT(curve.Evaluate(0.2f), 0.2f * 5.0f);
    EXPECT_GT(curve.Evaluate(1.8f), 10.0f - 0.2f * 5.0f);
}

TEST(AnimationCurveTests, KeysAddedInAnyOrderPassThroughTheirValues)
{
    AnimationCurve curve;
    curve.AddKey(1.0f, 0.0f);
    curve.AddKey(0.0f, 0.0f);
    curve.AddKey(0.5f, 2.0f);
    ASSERT_EQ(curve.Length(), 3);
    // The key added last sits at index 1, so keys are kept sorted by time.
    EXPECT_FLOAT_EQ(curve.Keys()[1].time, 0.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 2.0f);
    // A smooth inner key between equal neighbours is a flat peak: the curve stays below it.
    EXPECT_LT(curve.Evaluate(0.45f), 2.0f);
    EXPECT_GT(curve.Evaluate(0.45f), 1.5f);

    curve.SetTangents(TangentMode::Linear);
    // With linear tangents the peak becomes two straight sides: halfway from 0 to 2 is 1.
    EXPECT_NEAR(curve.Evaluate(0.25f), 1.0f, 1e-5f);
    EXPECT_NEAR(curve.Evaluate(0.75f), 1.0f, 1e-5f);
}

TEST(AnimationCurveTests, InfiniteTangentHoldsTheValueUntilTheNextKey)
{
    const float step = std::numeric_limits<float>::infinity();
    // The infinite tangent leaves the first key and enters the second. The value stays 1 right up
    // to the second key and jumps to 3 exactly on its time.
    const AnimationCurve curve({{0.0f, 1.0f, 0.0f, step}, {1.0f, 3.0f, step, 0.0f}});
    EXPECT_FLOAT_EQ(curve.Evaluate(0.99f), 1.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 3.0f);
}

}  // namespace
}  // namespace vexa::platform
