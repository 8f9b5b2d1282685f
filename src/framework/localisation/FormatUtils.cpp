/*
 * Builds countdown texts in two steps: each part is first formatted into its own string, then
 * placed into a template. The templates therefore hold only plain placeholders.
 */
#include "framework/localisation/FormatUtils.h"

#include "framework/localisation/Translator.h"

namespace vexa::game
{
namespace
{
std::string TwoDigits(std::int64_t value) { return Translator::Format("{0:00}", value); }
}  // namespace

std::string FormatUtils::StampToHoursMinsSecs(TimeSpan span)
{
    // This layout has no place for days, so they are folded into the hours: 1 day 2 h gives 1 × 24
    // + 2 = 26.
    const std::int64_t hours = span.Days() * 24 + span.Hours();
    return Translator::Format(HoursMinutesSecondsFormat, TwoDigits(hours), TwoDigits(span.Minutes()),
                              TwoDigits(span.Seconds()));
}

std::string FormatUtils::StampToDaysHoursMinsSecs(TimeSpan span)
{
    return Translator::Format(DaysHoursMinutesSecondsFormat, Translator::Format("{0:0}", span.Days()),
                              TwoDigits(span.Hours()), TwoDigits(span.Minutes()), TwoDigits(span.Seconds()));
}

}  // namespace vexa::game
