#include "platform/math/MathAssertions.h"
#include "platform/math/Mathf.h"
#include "platform/math/Vector3.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace vexa::platform
{
namespace
{

TEST(MathfTests, IntConversionsRoundHalfToEvenAndSaturate)
{
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr int maxInt = std::numeric_limits<int>::max();
    constexpr int minInt = std::numeric_limits<int>::min();
    struct Case
    {
        float Value;
        int Round;
        int Floor;
        int Ceil;
    };
    const std::vector<Case> cases{
        {2.5f, 2, 2, 3},
        {3.5f, 4, 3, 4},
        {-2.5f, -2, -3, -2},
        {-0.4f, 0, -1, 0},
        {nan, 0, 0, 0},
        {Mathf::Infinity, maxInt, maxInt, maxInt},
        {Mathf::NegativeInfinity, minInt, minInt, minInt},
        {3e9f, maxInt, maxInt, maxInt},
        {-3e9f, minInt, minInt, minInt},
        {2147483648.0f, maxInt, maxInt, maxInt},  // the float nearest INT_MAX lies above it
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Value);
        EXPECT_EQ(Mathf::RoundToInt(c.Value), c.Round);
        EXPECT_EQ(Mathf::FloorToInt(c.Value), c.Floor);
        EXPECT_EQ(Mathf::CeilToInt(c.Value), c.Ceil);
    }
}

TEST(MathfTests, AnglesWrapTheShortWay)
{
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10, 350), -20);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0, 180), 180);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0, -540), 180);
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 0.5f), 360);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 5), 355);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 50), 10);
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1, 360), 359);
    EXPECT_FLOAT_EQ(Mathf::PingPong(3, 2), 1);
    EXPECT_FLOAT_EQ(Mathf::PingPong(5, 2), 1);
}

TEST(MathfTests, ScalarConventions)
{
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-3.0f), -1.0f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(10, 20, 1.5f), 20);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(10, 20, 1.5f), 25);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 20, 25), 1);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(5, 5, 7), 0);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(9, 10, 3), 10);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.5f), 5);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.25f), 1.5625f);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-5f));
}

// Steps a damped value at a fixed frame rate and checks that it closes in monotonically, never passes the
// target, keeps to the speed limit and ends on the target at rest.
TEST(MathfTests, SmoothDampReachesTheTargetWithoutOvershoot)
{
    struct Case
    {
        float Start;
        float Target;
        float InitialVelocity;
        float SmoothTime;
        float MaxSpeed;
        float DeltaTime;
    };
    const std::vector<Case> cases{
        {0, 10, 0, 0.3f, Mathf::Infinity, 1.0f / 60},   {10, -5, 0, 1.0f, Mathf::Infinity, 1.0f / 30},
        {0, 10, 200, 0.3f, Mathf::Infinity, 1.0f / 60},  // fast enough that the spring alone would overshoot
        {0, 10, 0, 0.1f, Mathf::Infinity, 1.0f},         // a step far longer than the smoothing time
        {10, 0, -30, 0.1f, Mathf::Infinity, 1.0f / 10}, {0, 100, 0, 0.5f, 20, 1.0f / 60},  // capped speed
        {5, 5, 0, 0.2f, Mathf::Infinity, 1.0f / 60},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.Start << " -> " << c.Target << " v0 " << c.InitialVelocity);
        const float direction = Mathf::Sign(c.Target - c.Start);
        float value = c.Start;
        float velocity = c.InitialVelocity;
        const int frames = static_cast<int>(20.0f / c.DeltaTime);
        for (int frame = 0; frame < frames; ++frame)
        {
            const float next =
                Mathf::SmoothDamp(value, c.Target, velocity, c.SmoothTime, c.MaxSpeed, c.DeltaTime);
            ASSERT_GE((next - value) * direction, -1e-6f) << "frame " << frame;
            ASSERT_LE((next - c.Target) * direction, 0.0f) << "overshot at frame " << frame;
            if (c.MaxSpeed < Mathf::Infinity && c.InitialVelocity == 0)
            {
                ASSERT_LE(Mathf::Abs(next - value), c.MaxSpeed * c.DeltaTime * 1.01f);
            }
            value = next;
        }
        EXPECT_NEAR(value, c.Target, 1e-3f);
        EXPECT_NEAR(velocity, 0.0f, 1e-2f);
    }

    float velocity = 0;
    float angle = 350;
    for (int frame = 0; frame < 600; ++frame)
        angle = Mathf::SmoothDampAngle(angle, 10, velocity, 0.3f, Mathf::Infinity, 1.0f / 60);
    EXPECT_NEAR(Mathf::DeltaAngle(angle, 10), 0.0f, 1e-3f);
    EXPECT_GT(angle, 350.0f);  // went up through 360, not down through 180
}

TEST(MathfTests, Vector3SmoothDampStopsOnTheTarget)
{
    const Vector3 target{3, -4, 12};
    Vector3 position;
    Vector3 velocity{0, 30, 0};  // moving sideways at first
    for (int frame = 0; frame < 300; ++frame)
    {
        const Vector3 next =
            Vector3::SmoothDamp(position, target, velocity, 0.25f, Mathf::Infinity, 1.0f / 30);
        ASSERT_LE(Vector3::Dot(target - position, next - target), 0.0f)
            << "passed the target at frame " << frame;
        position = next;
    }
    EXPECT_TRUE(IsNear(position, target, 1e-3f));

    // Arriving too fast: the step lands exactly on the target and the spring comes to rest.
    Vector3 fast{100, 0, 0};
    EXPECT_EQ(Vector3::SmoothDamp({}, {1, 0, 0}, fast, 0.1f, Mathf::Infinity, 1.0f / 60), Vector3(1, 0, 0));
    EXPECT_EQ(fast, Vector3::Zero());
}

}  // namespace
}  // namespace vexa::platform
