/*
 * Checks that the seeded generator is repeatable and keeps to its documented ranges, and that the
 * shared Random follows the same sequence. The seeds are fixed, so each run sees the same draws.
 * Limits are tested over many draws, with empty, reversed and full-width ranges added as edge
 * cases.
 */
#include "platform/math/Random.h"
#include "platform/math/RandomGenerator.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <vector>

namespace vexa::platform
{
namespace
{

// Takes the generator by reference, so each call moves it on; drawing again without reseeding
// continues the sequence.
std::vector<std::uint32_t> Draw(RandomGenerator& generator, int count)
{
    std::vector<std::uint32_t> values;
    values.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) values.push_back(generator.NextUInt32());
    return values;
}

TEST(RandomTests, SameSeedSameSequence)
{
    RandomGenerator a(42);
    RandomGenerator b(42);
    RandomGenerator other(43);
    const std::vector<std::uint32_t> first = Draw(a, 64);
    EXPECT_EQ(first, Draw(b, 64));
    EXPECT_NE(first, Draw(other, 64));

    a.SetSeed(42);
    EXPECT_EQ(Draw(a, 64), first);

    // The shared generator runs the same algorithm once seeded.
    Random::SetSeed(7);
    RandomGenerator reference(7);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(Random::Range(0, 1000), reference.Range(0, 1000));

    RandomGenerator zero(0);
    // Zero needs its own check because some kinds of generator stay at zero forever when started
    // there.
    EXPECT_NE(Draw(zero, 4), std::vector<std::uint32_t>(4, 0u));
}

TEST(RandomTests, IntRangeExcludesMaxAndFloatRangeIncludesBothEnds)
{
    RandomGenerator generator(1234);
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i)
    {
        const int value = generator.Range(-1, 2);
        ASSERT_GE(value, -1);
        ASSERT_LT(value, 2);
        seen.insert(value);
    }
    // With three possible values, 1000 draws would miss one only if the range were wrong.
    EXPECT_EQ(seen, (std::set<int>{-1, 0, 1}));

    EXPECT_EQ(generator.Range(5, 5), 5);
    // An empty or reversed integer range yields its first argument.
    EXPECT_EQ(generator.Range(5, 2), 5);
    constexpr int minInt = std::numeric_limits<int>::min();
    constexpr int maxInt = std::numeric_limits<int>::max();
    for (int i = 0; i < 100; ++i)
    {
        // This span is 4294967295 wide, which does not fit in an int, so a width computed in int
        // would overflow.
        const int wide = generator.Range(minInt, maxInt);
        ASSERT_LT(wide, maxInt);
    }

    for (int i = 0; i < 1000; ++i)
    {
        const float value = generator.Range(1.5f, 2.5f);
        ASSERT_GE(value, 1.5f);
        ASSERT_LE(value, 2.5f);
        const float unit = generator.Value();
        ASSERT_GE(unit, 0.0f);
        ASSERT_LE(unit, 1.0f);
    }
    EXPECT_EQ(generator.Range(3.0f, 3.0f), 3.0f);
    const float reversed = generator.Range(4.0f, 2.0f);
    EXPECT_GE(reversed, 2.0f);
    EXPECT_LE(reversed, 4.0f);
}

TEST(RandomTests, GeometricDrawsStayOnOrInsideTheUnitShapes)
{
    RandomGenerator generator(99);
    for (int i = 0; i < 500; ++i)
    {
        // The small allowance covers float rounding in the length, not points outside the shape.
        ASSERT_LE(generator.InsideUnitCircle().Magnitude(), 1.0f + 1e-6f);
        ASSERT_NEAR(generator.OnUnitSphere().Magnitude(), 1.0f, 1e-5f);
        ASSERT_LE(generator.InsideUnitSphere().Magnitude(), 1.0f + 1e-6f);
        const Quaternion q = generator.Rotation();
        ASSERT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }
}

}  // namespace
}  // namespace vexa::platform
