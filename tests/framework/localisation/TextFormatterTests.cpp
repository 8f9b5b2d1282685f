/*
 * Checks how game texts are formatted: numbers, time spans, alignment and literal braces, the
 * errors for malformed formats, and the separators a culture brings. FormatIn folds the two
 * outcomes of TryFormat into one string, so a test can compare a result or recognise an error with
 * the same call.
 */
#include "framework/localisation/CultureInfo.h"
#include "framework/localisation/TextFormatter.h"

#include <gtest/gtest.h>

namespace vexa::game
{
namespace
{
std::string FormatIn(const CultureInfo& culture, std::string_view format,
                     std::vector<FormatArgument> arguments)
{
    std::string result, error;
    if (!TextFormatter::TryFormat(format, arguments, culture, result, error)) return "error: " + error;
    return result;
}

TEST(TextFormatterTest, FormatsTheGameTextsShapes)
{
    const CultureInfo english = *CultureInfo::Find("en-US");
    struct Case
    {
        std::string_view format;
        std::vector<FormatArgument> arguments;
        std::string expected;
    };
    // This is one day and 02:03:04. The hh specifier shows only the hours within the day, so the
    // day is missing there, while a plain {0} writes it in front as 1.02:03:04.
    const TimeSpan dayAndABit = TimeSpan::FromHours(26) + TimeSpan::FromMinutes(3) + TimeSpan::FromSeconds(4);
    // Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3. With ##0.## decimals appear
    // only when needed, and -0.001 rounds to 0 and loses its sign. A positive width pads on the
    // left, a negative one on the right.
    const std::vector<Case> cases = {
        {"{0}/{1}", {std::int64_t{3}, std::int64_t{10}}, "3/10"},
        {"{{{0}}}", {std::string("x")}, "{x}"},
        {"{0:n0}", {std::int64_t{12345}}, "12,345"},
        {"{0:n0}", {2.5}, "3"},
        {"{0:n0}", {-2.5}, "-3"},
        {"{0:n2}", {1234.565}, "1,234.57"},
        {"{0:n2}", {1.005}, "1.00"},  // the double just below 1.005
        {"{0:##0.##}", {12.5f}, "12.5"},
        {"{0:##0.##}", {0.0}, "0"},
        {"{0:##0.##}", {1234.567}, "1234.57"},
        {"{0:##0.##}", {-0.001}, "0"},
        {"{0:00}", {std::int64_t{7}}, "07"},
        {"{0:00}", {std::int64_t{123}}, "123"},
        {"{0:0}", {std::uint64_t{5}}, "5"},
        {"{0:#,##0}", {std::int64_t{1234567}}, "1,234,567"},
        {"{0:0.0%}", {0.256}, "25.6%"},
        {"{0:D3}", {std::int64_t{-7}}, "-007"},
        {"{0,5}|{1,-3}|", {std::int64_t{42}, std::string("a")}, "   42|a  |"},
        {"{0:hh\\:mm\\:ss}", {TimeSpan::FromSeconds(59)}, "00:00:59"},
        {"{0:hh\\:mm\\:ss}", {dayAndABit}, "02:03:04"},
        {"{0}", {dayAndABit}, "1.02:03:04"},
        {"{0} {1}", {true, 1.5}, "True 1.5"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(FormatIn(english, c.format, c.arguments), c.expected);
    }
}

TEST(TextFormatterTest, MalformedFormatsAreErrorsNeverCrashes)
{
    const CultureInfo english = *CultureInfo::Find("en-US");
    for (std::string_view format :
         {"{0}/{1}", "{", "}", "{x}", "{0", "{0:n0", "{0,}", "{99999999999}", "{0:hh:mm}"})
    {
        SCOPED_TRACE(format);
        std::vector<FormatArgument> one = {TimeSpan::FromSeconds(1)};
        // Only the last format keeps the TimeSpan, because its fault is the unescaped colon in a
        // time format. The others get one integer, which leaves {1} in the first without a value.
        if (std::string_view(format) != "{0:hh:mm}") one = {std::int64_t{1}};
        // A search back from position 0 can match only at the very start, so the result is 0
        // exactly when the prefix is there.
        EXPECT_EQ(FormatIn(english, format, one).rfind("error: ", 0), 0u);
    }
}

TEST(TextFormatterTest, NumbersFollowTheCultureNotTheProcessLocale)
{
    const auto german = CultureInfo::Find("de-DE");
    ASSERT_TRUE(german.has_value());
    EXPECT_EQ(FormatIn(*german, "{0:n2}", {1234.5}), "1.234,50");
    EXPECT_EQ(FormatIn(*german, "{0:##0.##}", {3.25}), "3,25");
    // An unknown tag gives no culture, while a language without a region is enough.
    EXPECT_FALSE(CultureInfo::Find("xx-QQ").has_value());
    EXPECT_TRUE(CultureInfo::Find("fr").has_value());
}

}  // namespace
}  // namespace vexa::game
