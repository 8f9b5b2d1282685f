#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vexa::game
{

// Numbers written as text by the server, in the invariant format whatever the player's culture. The whole
// text is the number: blanks around it and a leading '+' are allowed, anything else makes it no number.
class NumberParser
{
public:
    // A finite decimal number ("2", "-1", "0.5"); no exponent.
    static std::optional<double> ParseDecimal(std::string_view text);
    // A signed 32-bit integer; none outside the range.
    static std::optional<std::int32_t> ParseInteger(std::string_view text);
};

}  // namespace vexa::game
