/*
 * Turns text into numbers with std::from_chars, which ignores the locale, so the decimal separator
 * is a point on every device. Surrounding blanks are trimmed, and the number must then fill the
 * whole text.
 */
#include "framework/localisation/NumberParser.h"

#include <charconv>
#include <cmath>

namespace vexa::game
{
namespace
{
std::string_view Trim(std::string_view text)
{
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}
}  // namespace

std::optional<double> NumberParser::ParseDecimal(std::string_view text)
{
    text = Trim(text);
    // std::from_chars accepts a minus sign but no plus sign, so "+5" would fail without this.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0.0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    // Fixed notation stops at an exponent, so "1e5" ends early and is refused, as is "1,5". The
    // finite test is needed because from_chars reads "inf" and "nan" as valid numbers.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<std::int32_t> NumberParser::ParseInteger(std::string_view text)
{
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12.5" stops at the point and is refused, and 2147483648 reports an out-of-range error
    // instead of wrapping.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace vexa::game
