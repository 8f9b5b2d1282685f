/*
 * Checks the easing functions by their shape: exact end values, middle points, overshoot and
 * range. Properties of a whole curve are found by sampling it at 1001 evenly spaced points and
 * taking the lowest or highest value. The end values are checked for each entry of one shared
 * table, the other properties for chosen eases.
 */
#include "platform/tween/Easing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace vexa::platform
{
namespace
{

struct EaseCase
{
    Ease ease;
    std::string name;
};

// The table is written by hand, so a new ease is tested at its ends only once it is added here.
// The name is used to label failures.
const std::vector<EaseCase>& AllEases()
{
    static const std::vector<EaseCase> cases{
        {Ease::Linear, "Linear"},
        {Ease::InSine, "InSine"},
        {Ease::OutSine, "OutSine"},
        {Ease::InOutSine, "InOutSine"},
        {Ease::InQuad, "InQuad"},
        {Ease::OutQuad, "OutQuad"},
        {Ease::InOutQuad, "InOutQuad"},
        {Ease::InCubic, "InCubic"},
        {Ease::OutCubic, "OutCubic"},
        {Ease::InOutCubic, "InOutCubic"},
        {Ease::InQuart, "InQuart"},
        {Ease::OutQuart, "OutQuart"},
        {Ease::InOutQuart, "InOutQuart"},
        {Ease::InQuint, "InQuint"},
        {Ease::OutQuint, "OutQuint"},
        {Ease::InOutQuint, "InOutQuint"},
        {Ease::InExpo, "InExpo"},
        {Ease::OutExpo, "OutExpo"},
        {Ease::InOutExpo, "InOutExpo"},
        {Ease::InCirc, "InCirc"},
        {Ease::OutCirc, "OutCirc"},
        {Ease::InOutCirc, "InOutCirc"},
        {Ease::InBack, "InBack"},
        {Ease::OutBack, "OutBack"},
        {Ease::InOutBack, "InOutBack"},
        {Ease::InElastic, "InElastic"},
        {Ease::OutElastic, "OutElastic"},
        {Ease::InOutElastic, "InOutElastic"},
        {Ease::InBounce, "InBounce"},
        {Ease::OutBounce, "OutBounce"},
        {Ease::InOutBounce, "InOutBounce"},
        {Ease::Punch, "Punch"},
        {Ease::Shake, "Shake"},
    };
    return cases;
}

// Takes progress in thousandths: 0 is the start, 1000 the end, and 250 stands for 0.25.
float Sample(Ease ease, int i, float overshoot = 1.0f)
{
    return Easing::Evaluate(ease, static_cast<float>(i) / 1000.0f, overshoot);
}

float Min(Ease ease, float overshoot = 1.0f)
{
    // The search begins at 0, so the result is at most 0, and exactly 0 means that no sample
    // dipped below the start.
    float low = 0.0f;
    for (int i = 0; i <= 1000; ++i) low = std::min(low, Sample(ease, i, overshoot));
    return low;
}

float Max(Ease ease, float overshoot = 1.0f)
{
    // Begins at 0 as well, so a curve that stayed negative would report 0.
    float high = 0.0f;
    for (int i = 0; i <= 1000; ++i) high = std::max(high, Sample(ease, i, overshoot));
    return high;
}

TEST(EasingTests, EveryEaseStartsAtZeroAndEndsAtOneOrBackAtZero)
{
    for (const EaseCase& c : AllEases())
    {
        SCOPED_TRACE(c.name);
        // Some eases finish where they began, so their expected end value is 0.
        const float end = Easing::ReturnsToStart(c.ease) ? 0.0f : 1.0f;
        // The ends are compared exactly, since a finished tween has to land on its target without
        // a rounding error.
        EXPECT_EQ(Easing::Evaluate(c.ease, 0.0f), 0.0f);
        EXPECT_EQ(Easing::Evaluate(c.ease, 1.0f), end);
        // Progress outside 0..1 clamps to the ends.
        EXPECT_EQ(Easing::Evaluate(c.ease, -0.5f), 0.0f);
        EXPECT_EQ(Easing::Evaluate(c.ease, 1.5f), end);
        // Close to the ends the curves are continuous: no jump onto the exact end value.
        EXPECT_NEAR(Easing::Evaluate(c.ease, 0.0001f), 0.0f, 0.02f);
        EXPECT_NEAR(Easing::Evaluate(c.ease, 0.9999f), end, 0.02f);
    }
}

TEST(EasingTests, SymmetricInOutEasesPassTheMiddleAtHalf)
{
    for (Ease ease : {Ease::Linear, Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart,
                      Ease::InOutQuint, Ease::InOutExpo, Ease::InOutCirc, Ease::InOutBack, Ease::InOutBounce})
    {
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_NEAR(Easing::Evaluate(ease, 0.5f), 0.5f, 1e-5f);
    }
    // InQuad is the square, 0.5 * 0.5 = 0.25. OutCubic is the mirrored cube, 1 - 0.5 * 0.5 * 0.5 =
    // 0.875.
    EXPECT_NEAR(Easing::Evaluate(Ease::InQuad, 0.5f), 0.25f, 1e-6f);
    EXPECT_NEAR(Easing::Evaluate(Ease::OutCubic, 0.5f), 0.875f, 1e-6f);
}

TEST(EasingTests, BackOvershootsByItsFactorAndBounceStaysInRange)
{
    // The classic Back constant dips about 10 % below the start.
    EXPECT_NEAR(Min(Ease::InBack), -0.1f, 0.005f);
    EXPECT_NEAR(Max(Ease::OutBack), 1.1f, 0.005f);
    EXPECT_LT(Min(Ease::InOutBack), 0.0f);
    EXPECT_GT(Max(Ease::InOutBack), 1.0f);
    // Doubling the overshoot factor must raise the peak clearly, not just by rounding.
    EXPECT_GT(Max(Ease::OutBack, 2.0f), Max(Ease::OutBack) + 0.05f);
    EXPECT_GT(Max(Ease::OutElastic), 1.0f);
    EXPECT_LT(Min(Ease::InElastic), 0.0f);

    for (Ease ease : {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce})
    {
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_GE(Min(ease), 0.0f);
        // The upper bound leaves room for float rounding; the lower one is exact.
        EXPECT_LE(Max(ease), 1.0f + 1e-6f);
    }
}

TEST(EasingTests, PunchPeaksEarlyAtTheTargetAndShakeSwingsBothWays)
{
    EXPECT_NEAR(Max(Ease::Punch), 1.0f, 0.01f);
    float peakAt = 0.0f;
    // Overwritten by each later sample above 0.99, so it ends up as the last moment near the peak.
    // The whole peak thus lies in the first fifth.
    for (int i = 0; i <= 1000; ++i)
        if (Sample(Ease::Punch, i) > 0.99f) peakAt = static_cast<float>(i) / 1000.0f;
    EXPECT_LT(peakAt, 0.2f);
    EXPECT_LT(Min(Ease::Punch), 0.0f);
    // The swing back goes below the start, but by less than half of the punch.
    EXPECT_GT(Min(Ease::Punch), -0.5f);
    EXPECT_GT(Max(Ease::Shake), 0.5f);
    EXPECT_LT(Min(Ease::Shake), -0.5f);
}

}  // namespace
}  // namespace vexa::platform
