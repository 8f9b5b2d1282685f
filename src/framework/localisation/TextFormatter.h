#pragma once

#include "framework/localisation/DateTime.h"
#include "framework/localisation/CultureInfo.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace vexa::game
{

// One value handed to composite formatting.
using FormatArgument = std::variant<std::int64_t, std::uint64_t, double, float, bool, std::string, TimeSpan>;

template <typename T>
FormatArgument ToFormatArgument(const T& value)
{
    if constexpr (std::is_same_v<T, bool>)
        return value;
    else if constexpr (std::is_same_v<T, float>)
        return value;
    else if constexpr (std::is_floating_point_v<T>)
        return static_cast<double>(value);
    else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>)
        return static_cast<std::int64_t>(value);
    else if constexpr (std::is_integral_v<T>)
        return static_cast<std::uint64_t>(value);
    else if constexpr (std::is_enum_v<T>)
        return static_cast<std::int64_t>(value);
    else if constexpr (std::is_same_v<T, TimeSpan>)
        return value;
    else
        return std::string(value);
}

// Composite formatting as the game's texts are written: "{0}", "{1,5}", "{0:n0}", "{0:##0.##}", "{0:00}",
// "{0:hh\:mm\:ss}", with "{{" and "}}" for literal braces. Numbers follow the given culture; midpoints round
// away from zero.
class TextFormatter
{
public:
    // False and a message when the format is malformed or names a missing argument.
    static bool TryFormat(std::string_view format, std::span<const FormatArgument> arguments,
                          const CultureInfo& culture, std::string& result, std::string& error);

    // One value with one format specifier ("n0", "00", "##0.##", "hh\:mm\:ss" ...).
    static bool TryFormatValue(const FormatArgument& value, std::string_view specifier,
                               const CultureInfo& culture, std::string& result, std::string& error);
};

}  // namespace vexa::game
