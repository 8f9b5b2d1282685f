/*
 * Pins down which texts NumberParser accepts as a decimal or as a 32-bit integer, with one table
 * of inputs per method. Surrounding white space and a leading plus are allowed, while anything
 * left over beside the number makes the whole text invalid and gives an empty optional.
 */
#include "framework/localisation/NumberParser.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace vexa::game
{
namespace
{
TEST(NumberParserTest, ADecimalIsTheWholeTextInTheInvariantFormat)
{
    struct Case
    {
        std::string text;
        std::optional<double> value;
    };
    // The point is the only decimal sign, so 2,5 is refused. 1e3, inf, nan and 0x10 are refused
    // too, although strtod would read them.
    const std::vector<Case> cases = {
        {"2", 2.0},
        {"-1", -1.0},
        {"0.25", 0.25},
        {" 2.5 ", 2.5},
        {"\t3\r\n", 3.0},
        {"+4", 4.0},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"+", std::nullopt},
        {"fast", std::nullopt},
        {"2x", std::nullopt},
        {"2,5", std::nullopt},
        {"1e3", std::nullopt},
        {"1e400", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"0x10", std::nullopt},
    };
    for (const Case& item : cases)
    {
        SCOPED_TRACE("\"" + item.text + "\"");
        EXPECT_EQ(NumberParser::ParseDecimal(item.text), item.value);
    }
}

TEST(NumberParserTest, AnIntegerIsTheWholeTextWithinThirtyTwoBits)
{
    struct Case
    {
        std::string text;
        std::optional<std::int32_t> value;
    };
    // Both ends of the range are accepted, one step above the top is not. The minimum is written
    // as a subtraction because 2147483648 does not fit an int before the minus sign applies.
    const std::vector<Case> cases = {
        {"1", 1},
        {"0", 0},
        {"-7", -7},
        {" 42 ", 42},
        {"+3", 3},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"99999999999", std::nullopt},
        {"1.0", std::nullopt},
        {"yes", std::nullopt},
        {"", std::nullopt},
        {"+", std::nullopt},
    };
    for (const Case& item : cases)
    {
        SCOPED_TRACE("\"" + item.text + "\"");
        EXPECT_EQ(NumberParser::ParseInteger(item.text), item.value);
    }
}

}  // namespace
}  // namespace vexa::game
