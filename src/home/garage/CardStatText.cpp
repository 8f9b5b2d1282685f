/*
 * Formats stat values and their changes through one shared number format, so a running count and
 * its final text match.
 */
#include "home/garage/CardStatText.h"

#include "framework/localisation/FormatUtils.h"
#include "framework/localisation/Translator.h"

#include <cmath>

namespace vexa::game::home::garage
{
namespace
{
std::string Stat(float value)
{
    return Translator::Format("{0:" + std::string(FormatUtils::PowerupStatsFormat) + "}", value);
}
}  // namespace

std::string CardStatText::Value(std::string_view prefix, float value, std::string_view unit)
{
    return std::string(prefix) + Stat(value) + "<size=30> " + std::string(unit) + "</size>";
}

std::string CardStatText::Counting(std::string_view prefix, float value)
{
    return std::string(prefix) + Stat(value);
}

std::optional<std::string> CardStatText::Change(float change)
{
    // Negating the comparison also filters out NaN. A change of 1.5 gives "+1.5"; -1.5 brings its
    // own minus sign, and 0.005 gives none.
    if (!(std::fabs(change) > MinShownChange)) return std::nullopt;
    return (change > 0.0f ? "+" : "") + Stat(change);
}

}  // namespace vexa::game::home::garage
