/*
 * Converts between calendar text, Unix time and 100-nanosecond ticks counted from year 1. Parsing
 * tries a fixed-shape reader first and falls back to a cursor that walks the text; both check the
 * fields before turning the date into days since 1970. Formatting runs the inverse day conversion.
 * The clock adds a process-wide offset to each reading.
 */
#include "framework/localisation/DateTime.h"

#include <atomic>
#include <charconv>
#include <chrono>
#include <fmt/format.h>

namespace vexa::game
{
namespace
{
// Ticks from 0001-01-01 to 1970-01-01.
constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000LL;

// Added to each clock reading; atomic, so one thread may set it while others read the time.
std::atomic<std::int64_t> g_testOffsetTicks{0};

// Days since 1970-01-01 of a civil date (Howard Hinnant's algorithm).
constexpr std::int64_t DaysFromCivil(std::int64_t year, unsigned month, unsigned day)
{
    // The year is counted from March, which puts the leap day last; January and February belong to
    // the year before. For 1970-01-01 the year becomes 1969, era 4, year of era 369, day of year
    // 306 and day of era 135080; 4 × 146097 + 135080 - 719468 gives 0.
    year -= month <= 2;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const auto yearOfEra = static_cast<unsigned>(year - era * 400);
    const unsigned dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + static_cast<std::int64_t>(dayOfEra) - 719468;
}

struct Civil
{
    std::int64_t year;
    unsigned month;
    unsigned day;
};

constexpr Civil CivilFromDays(std::int64_t days)
{
    // Undoes DaysFromCivil, starting by moving day 0 back to the March-based count. Day 0 becomes
    // 719468: era 4, day of era 135080, year of era 369, day of year 306, which is month index 10,
    // so January 1; the final + 1 for January and February gives 1970.
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const auto dayOfEra = static_cast<unsigned>(days - era * 146097);
    const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const unsigned mp = (5 * dayOfYear + 2) / 153;
    const unsigned day = dayOfYear - (153 * mp + 2) / 5 + 1;
    const unsigned month = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<std::int64_t>(yearOfEra) + era * 400 + (month <= 2), month, day};
}

// Reads a text from left to right without copying it, so the text must outlive the cursor. Take
// and Number leave the position alone when they fail, which lets a caller try one form after
// another.
class Cursor
{
public:
    explicit Cursor(std::string_view text)
        : _text(text)
    {
    }
    bool Done() const { return _position >= _text.size(); }
    // The zero character stands for the end, so callers can compare the next character without
    // checking the length first.
    char Peek() const { return Done() ? '\0' : _text[_position]; }
    bool Take(char expected)
    {
        if (Peek() != expected) return false;
        ++_position;
        return true;
    }
    // Exactly `digits` decimal digits.
    std::optional<int> Number(int digits)
    {
        if (_position + static_cast<std::size_t>(digits) > _text.size()) return std::nullopt;
        int value = 0;
        for (int i = 0; i < digits; ++i)
        {
            const char c = _text[_position + static_cast<std::size_t>(i)];
            if (c < '0' || c > '9') return std::nullopt;
            value = value * 10 + (c - '0');
        }
        _position += static_cast<std::size_t>(digits);
        return value;
    }
    // A decimal fraction after the point, as ticks (7 digits kept, the rest ignored).
    std::optional<std::int64_t> FractionTicks()
    {
        std::int64_t ticks = 0;
        int digits = 0;
        while (!Done() && Peek() >= '0' && Peek() <= '9')
        {
            if (digits < 7)
            {
                ticks = ticks * 10 + (Peek() - '0');
                ++digits;
            }
            ++_position;
        }
        if (digits == 0) return std::nullopt;
        // Scales a short fraction up to ticks: ".5" reads 5 with one digit, and six more zeros
        // make 5,000,000 ticks, half a second.
        for (; digits < 7; ++digits) ticks *= 10;
        return ticks;
    }

private:
    std::string_view _text;
    std::size_t _position = 0;
};
}  // namespace

DateTime DateTime::UtcNow() { return SystemClock::UtcNow(); }

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds)
{
    return {UnixEpochTicks + milliseconds * TimeSpan::TicksPerMillisecond, DateTimeKind::Utc};
}

std::int64_t DateTime::ToUnixMilliseconds() const
{
    // Integer division drops whatever is below a millisecond, so a round trip through Unix time
    // can lose up to 9,999 ticks.
    return (Ticks - UnixEpochTicks) / TimeSpan::TicksPerMillisecond;
}

namespace
{
// The two digits at `at` as a number, or -1 when either is not a digit.
int TwoDigits(std::string_view text, std::size_t at)
{
    // Unsigned arithmetic turns characters below '0' into huge values, so the one test against 9
    // refuses both sides of the digit range. The caller must make sure that `at + 1` is within the
    // text.
    const unsigned tens = static_cast<unsigned char>(text[at]) - '0';
    const unsigned ones = static_cast<unsigned char>(text[at + 1]) - '0';
    return tens <= 9 && ones <= 9 ? static_cast<int>(tens * 10 + ones) : -1;
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month indexes the table, so it must already be known to be 1 to 12; both parsers check that
// first.
int DaysInMonth(int year, int month)
{
    static constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return Days[month - 1] + (month == 2 && IsLeapYear(year) ? 1 : 0);
}

// The shape servers send almost always, "2026-12-26T07:37:10Z", read without the general parser's steps.
// Any other text, or one of this shape with a field out of range, is left to the general parser.
std::optional<DateTime> ParseUtcSeconds(std::string_view text)
{
    // The length is tested first, which keeps every fixed index here and below within the text.
    if (text.size() != 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':' || text[19] != 'Z')
        return std::nullopt;
    const int century = TwoDigits(text, 0);
    const int yearOfCentury = TwoDigits(text, 2);
    const int month = TwoDigits(text, 5);
    const int day = TwoDigits(text, 8);
    const int hour = TwoDigits(text, 11);
    const int minute = TwoDigits(text, 14);
    const int second = TwoDigits(text, 17);
    if (century < 0 || yearOfCentury < 0 || month < 1 || month > 12 || day < 1 || hour < 0 || hour > 23 ||
        minute < 0 || minute > 59 || second < 0 || second > 59)
        return std::nullopt;
    const int year = century * 100 + yearOfCentury;
    if (year < 1 || day > DaysInMonth(year, month)) return std::nullopt;
    const std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    const std::int64_t timeTicks =
        hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond;
    return DateTime{UnixEpochTicks + days * TimeSpan::TicksPerDay + timeTicks, DateTimeKind::Utc};
}
}  // namespace

std::optional<DateTime> DateTime::ParseIso8601(std::string_view text)
{
    // A miss here is not yet a failure: fractions, offsets and dates without a time go on to the
    // cursor.
    if (auto stamp = ParseUtcSeconds(text)) return stamp;
    Cursor cursor(text);
    auto year = cursor.Number(4);
    if (!year || !cursor.Take('-')) return std::nullopt;
    auto month = cursor.Number(2);
    if (!month || !cursor.Take('-')) return std::nullopt;
    auto day = cursor.Number(2);
    if (!day || *year < 1 || *month < 1 || *month > 12 || *day < 1) return std::nullopt;
    if (*day > DaysInMonth(*year, *month)) return std::nullopt;

    std::int64_t timeTicks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
    std::int64_t offsetTicks = 0;
    // Without a time part the result is midnight with kind Unspecified.
    if (cursor.Take('T') || cursor.Take(' '))
    {
        auto hour = cursor.Number(2);
        if (!hour || !cursor.Take(':')) return std::nullopt;
        auto minute = cursor.Number(2);
        if (!minute || *hour > 23 || *minute > 59) return std::nullopt;
        int second = 0;
        if (cursor.Take(':'))
        {
            auto parsed = cursor.Number(2);
            if (!parsed || *parsed > 59) return std::nullopt;
            second = *parsed;
        }
        timeTicks = *hour * TimeSpan::TicksPerHour + *minute * TimeSpan::TicksPerMinute +
                    second * TimeSpan::TicksPerSecond;
        if (cursor.Take('.') || cursor.Take(','))
        {
            auto fraction = cursor.FractionTicks();
            if (!fraction) return std::nullopt;
            timeTicks += *fraction;
        }
        if (cursor.Take('Z'))
            kind = DateTimeKind::Utc;
        else if (cursor.Peek() == '+' || cursor.Peek() == '-')
        {
            const int sign = cursor.Peek() == '-' ? -1 : 1;
            cursor.Take(cursor.Peek());
            auto offsetHours = cursor.Number(2);
            if (!offsetHours) return std::nullopt;
            // The colon is optional, so "+02:00" and "+0200" read alike.
            cursor.Take(':');
            auto offsetMinutes = cursor.Number(2);
            if (!offsetMinutes || *offsetHours > 14 || *offsetMinutes > 59) return std::nullopt;
            offsetTicks =
                sign * (*offsetHours * TimeSpan::TicksPerHour + *offsetMinutes * TimeSpan::TicksPerMinute);
            kind = DateTimeKind::Local;
        }
    }
    // Text left over after a valid stamp makes the whole parse fail.
    if (!cursor.Done()) return std::nullopt;
    const std::int64_t days =
        DaysFromCivil(*year, static_cast<unsigned>(*month), static_cast<unsigned>(*day));
    // Local time minus its offset is UTC: 12:00 at +02:00 becomes 10:00, and at -02:00 becomes
    // 14:00.
    return DateTime{UnixEpochTicks + days * TimeSpan::TicksPerDay + timeTicks - offsetTicks, kind};
}

std::string DateTime::ToIso8601() const
{
    const std::int64_t sinceEpoch = Ticks - UnixEpochTicks;
    std::int64_t days = sinceEpoch / TimeSpan::TicksPerDay;
    std::int64_t rest = sinceEpoch % TimeSpan::TicksPerDay;
    // Division truncates towards zero, so times before 1970 leave a negative remainder. One tick
    // before the epoch gives day 0 and rest -1; borrowing a day makes it day -1 and
    // 863,999,999,999 ticks, which prints as 1969-12-31T23:59:59.999.
    if (rest < 0)
    {
        rest += TimeSpan::TicksPerDay;
        --days;
    }
    const Civil civil = CivilFromDays(days);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}{}", civil.year, civil.month, civil.day,
                       rest / TimeSpan::TicksPerHour, rest / TimeSpan::TicksPerMinute % 60,
                       rest / TimeSpan::TicksPerSecond % 60, rest / TimeSpan::TicksPerMillisecond % 1000,
                       Kind == DateTimeKind::Utc ? "Z" : "");
}

DateTime SystemClock::UtcNow()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // A period of one ten-millionth of a second is one tick, so the count can be added to the
    // epoch unscaled.
    const auto ticks =
        std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(now);
    return {UnixEpochTicks + ticks.count() + g_testOffsetTicks.load(), DateTimeKind::Utc};
}

void SystemClock::SetOffsetForTests(TimeSpan offset) { g_testOffsetTicks.store(offset.Ticks); }

}  // namespace vexa::game
