#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vexa::game
{

// The number symbols of one culture. The client formats through this object, never through the C locale,
// which would also change how JSON and the HTTP client read numbers.
struct CultureInfo
{
    std::string Name = "en-US";
    std::string GroupSeparator = ",";
    std::string DecimalSeparator = ".";
    std::string NegativeSign = "-";
    std::string PercentSymbol = "%";

    static const CultureInfo& Invariant();
    // The culture of a name like "de-DE" or "fr", or none when no such culture exists.
    static std::optional<CultureInfo> Find(std::string_view name);
};

}  // namespace vexa::game
