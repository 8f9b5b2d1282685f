#pragma once

#include "framework/localisation/DateTime.h"

#include <string>
#include <string_view>

namespace vexa::game
{

// The number and time formats shown on screen.
class FormatUtils
{
public:
    static constexpr std::string_view NumberFormat = "n0";
    static constexpr std::string_view DecimalNumberFormat = "n2";
    static constexpr std::string_view CurrentMaxFormat = "{0}/{1}";
    static constexpr std::string_view MinToMaxFormat = "{0}-{1}";
    static constexpr std::string_view MinutesSecondsFormat = "{0}:{1}";
    static constexpr std::string_view HoursMinutesSecondsFormat = "{0}:{1}:{2}";
    static constexpr std::string_view DaysHoursMinutesSecondsFormat = "{0}d:{1}:{2}:{3}";
    static constexpr std::string_view PowerupStatsFormat = "##0.##";
    static constexpr std::string_view PerkStatsFormat = "##0.##";

    // Whole hours (days included), minutes and seconds: 1 day 2 h 3 min 4 s gives "26:03:04".
    static std::string StampToHoursMinsSecs(TimeSpan span);
    // 1 day 2 h 3 min 4 s gives "1d:02:03:04".
    static std::string StampToDaysHoursMinsSecs(TimeSpan span);
};

}  // namespace vexa::game
