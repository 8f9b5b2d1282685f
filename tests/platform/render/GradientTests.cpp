/*
 * Evaluates one gradient over a table of times and modes, then checks that a line's two end
 * colours act through its gradient. The table test reuses a single Gradient object and switches
 * its mode before each lookup, so a case depends on no earlier one. Colour channels are compared
 * within a small tolerance.
 */
#include "platform/render/Gradient.h"
#include "platform/render/LineRenderer.h"

#include <gtest/gtest.h>
#include <vector>

namespace vexa::platform
{
namespace
{

struct EvaluateCase
{
    GradientMode mode;
    float time;
    Color expected;
};

TEST(GradientTest, EvaluatesColourAndAlphaKeysSeparately)
{
    // Keys given out of order: they are sorted, and the colour keys' own alpha is ignored.
    Gradient gradient({{Color::Blue(), 1.0f}, {Color::Red().WithAlpha(0.0f), 0.0f}, {Color::Green(), 0.5f}},
                      {{0.0f, 0.0f}, {0.8f, 0.1f}, {0.8f, 0.9f}, {0.0f, 1.0f}});
    // At 0.05 the colour is a tenth of the way from red (0) to green (0.5), while alpha is halfway
    // from 0 to 0.8, giving 0.4. Fixed mode takes the next key at or after the time: 0.25 and 0.5
    // both give green.
    const std::vector<EvaluateCase> cases = {
        {GradientMode::Blend, 0.0f, {1.0f, 0.0f, 0.0f, 0.0f}},
        {GradientMode::Blend, 0.05f, {0.9f, 0.1f, 0.0f, 0.4f}},
        {GradientMode::Blend, 0.25f, {0.5f, 0.5f, 0.0f, 0.8f}},
        {GradientMode::Blend, 0.75f, {0.0f, 0.5f, 0.5f, 0.8f}},
        {GradientMode::Blend, 0.95f, {0.0f, 0.1f, 0.9f, 0.4f}},
        {GradientMode::Blend, -3.0f, {1.0f, 0.0f, 0.0f, 0.0f}},
        {GradientMode::Blend, 7.0f, {0.0f, 0.0f, 1.0f, 0.0f}},
        {GradientMode::Fixed, 0.25f, {0.0f, 1.0f, 0.0f, 0.8f}},
        {GradientMode::Fixed, 0.5f, {0.0f, 1.0f, 0.0f, 0.8f}},
        {GradientMode::Fixed, 0.95f, {0.0f, 0.0f, 1.0f, 0.0f}},
    };
    for (const EvaluateCase& c : cases)
    {
        SCOPED_TRACE(testing::Message()
                     << "time " << c.time << (c.mode == GradientMode::Fixed ? " fixed" : ""));
        gradient.SetMode(c.mode);
        const Color actual = gradient.Evaluate(c.time);
        EXPECT_NEAR(actual.r, c.expected.r, 1e-5f);
        EXPECT_NEAR(actual.g, c.expected.g, 1e-5f);
        EXPECT_NEAR(actual.b, c.expected.b, 1e-5f);
        EXPECT_NEAR(actual.a, c.expected.a, 1e-5f);
    }
    EXPECT_EQ(Gradient().Evaluate(0.3f), Color::White());
}

TEST(GradientTest, LineEndColoursRewriteTheGradientAndKeepTheOtherEnd)
{
    LineRenderer line;
    line.SetStartColor(Color::Red());
    line.SetEndColor(Color::Blue().WithAlpha(0.5f));

    EXPECT_EQ(line.StartColor(), Color::Red());
    EXPECT_EQ(line.EndColor(), Color::Blue().WithAlpha(0.5f));
    // Halfway, alpha blends from 1 to 0.5 as the colour does, hence 0.75.
    EXPECT_EQ(line.ColorGradient().Evaluate(0.5f), Color(0.5f, 0.0f, 0.5f, 0.75f));
}

}  // namespace
}  // namespace vexa::platform
