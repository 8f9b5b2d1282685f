/*
 * Implements the out-of-line part of Time, whose whole state is one signed 64-bit count of
 * 100-nanosecond ticks. Constructors and factories turn units into ticks, and the arithmetic
 * returns a new Time without changing its operands. Range checks come before a narrowing
 * conversion or multiplication, or use the overflow builtins, so no wrapped value reaches _ticks.
 * The operator templates in the header choose between the integer and double forms of MultiplyBy
 * and DivideBy, which differ in precision and exception type.
 */
#include "app/tick/Time.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace vexa::game::tick
{
namespace
{
// 2^63 is exact as a double, unlike INT64_MAX, which rounds up to it.
constexpr double TwoToThe63 = 9223372036854775808.0;

// Integer division rounds these limits toward zero, so a total that passes them can be multiplied
// back to ticks without overflow. MaxSeconds is 922337203685, and one second more would exceed
// INT64_MAX.
constexpr std::int64_t MaxSeconds = INT64_MAX / Time::TicksPerSecond;
constexpr std::int64_t MinSeconds = INT64_MIN / Time::TicksPerSecond;
constexpr std::int64_t MaxMilliseconds = INT64_MAX / Time::TicksPerMillisecond;
constexpr std::int64_t MinMilliseconds = INT64_MIN / Time::TicksPerMillisecond;

const char* const TooLong = "Time too long";
const char* const ZeroDivisor = "Time 0 devisor";
const char* const Overflow = "Time overflowed because the duration is too long.";

// A double of ticks that fits the 64-bit range (NaN does not) can be truncated safely.
bool FitsTicks(double ticks) { return ticks >= -TwoToThe63 && ticks < TwoToThe63; }

// Scales in double and drops the fraction: 1.5 with TicksPerSecond gives 15,000,000 ticks, while
// 0.00019 with TicksPerMillisecond gives 1.
Time FromScaled(double value, std::int64_t ticksPerUnit)
{
    const double ticks = value * static_cast<double>(ticksPerUnit);
    // Must precede the cast, because converting NaN or an out-of-range double to an integer is
    // undefined behaviour.
    if (!FitsTicks(ticks)) throw std::overflow_error(Overflow);
    return Time(static_cast<std::int64_t>(ticks));
}
}  // namespace

Time::Time(int hours, int minutes, int seconds)
{
    // The components are widened before multiplying, since an int product would already overflow
    // at 596,524 hours. Signs may be mixed: (1, -30, 0) gives 1800 seconds.
    const std::int64_t total = std::int64_t{hours} * 3600 + std::int64_t{minutes} * 60 + seconds;
    if (total > MaxSeconds || total < MinSeconds) throw std::out_of_range(TooLong);
    _ticks = total * TicksPerSecond;
}

// With four arguments the first is days, with three it is hours: Time(1, 0, 0, 0) is one day,
// Time(1, 0, 0) one hour.
Time::Time(int days, int hours, int minutes, int seconds)
    : Time(days, hours, minutes, seconds, 0)
{
}

Time::Time(int days, int hours, int minutes, int seconds, int milliseconds)
{
    // At most about 1.9e17 for 32-bit components: the sum itself cannot overflow.
    const std::int64_t totalSeconds =
        std::int64_t{days} * 86400 + std::int64_t{hours} * 3600 + std::int64_t{minutes} * 60 + seconds;
    const std::int64_t totalMilliseconds = totalSeconds * 1000 + milliseconds;
    // Tested in milliseconds, before the multiplication below that could overflow.
    if (totalMilliseconds > MaxMilliseconds || totalMilliseconds < MinMilliseconds)
        throw std::out_of_range(TooLong);
    _ticks = totalMilliseconds * TicksPerMillisecond;
}

Time Time::FromDays(double value) { return FromScaled(value, TicksPerDay); }
Time Time::FromHours(double value) { return FromScaled(value, TicksPerHour); }
Time Time::FromMinutes(double value) { return FromScaled(value, TicksPerMinute); }
Time Time::FromSeconds(double value) { return FromScaled(value, TicksPerSecond); }
Time Time::FromMilliseconds(double value) { return FromScaled(value, TicksPerMillisecond); }

Time Time::Add(Time other) const
{
    std::int64_t result = 0;
    // The builtin returns true when the exact sum does not fit; the wrapped value in result is
    // then discarded.
    if (__builtin_add_overflow(_ticks, other._ticks, &result)) throw std::overflow_error(Overflow);
    return Time(result);
}

Time Time::Subtract(Time other) const
{
    std::int64_t result = 0;
    if (__builtin_sub_overflow(_ticks, other._ticks, &result)) throw std::overflow_error(Overflow);
    return Time(result);
}

Time Time::Duration() const
{
    // INT64_MIN has no positive counterpart in 64 bits, so negating it would be signed overflow.
    if (_ticks == INT64_MIN)
        throw std::overflow_error("The duration of Time.MinValue cannot be represented.");
    return Time(_ticks < 0 ? -_ticks : _ticks);
}

Time Time::Negate() const
{
    if (_ticks == INT64_MIN) throw std::overflow_error("Negating the minimum value of Time is invalid.");
    return Time(-_ticks);
}

int Time::CompareTo(const std::any& other) const
{
    if (!other.has_value()) return 1;
    // The pointer form of any_cast yields null on a type mismatch instead of throwing. A stored
    // TimeSpan is a mismatch too, as std::any does not convert.
    if (const Time* time = std::any_cast<Time>(&other)) return CompareTo(*time);
    throw std::invalid_argument("Arguments must be Time");
}

bool Time::Equals(const std::any& other) const
{
    // Null for an empty value or another type, so both compare unequal here, where CompareTo
    // returns 1 or throws.
    const Time* time = std::any_cast<Time>(&other);
    return time != nullptr && Equals(*time);
}

int Time::GetHashCode() const
{
    const auto bits = static_cast<std::uint64_t>(_ticks);
    // Folds the high half onto the low one, so both affect the hash. Different values can collide:
    // 0 and -1 tick both give 0.
    return static_cast<int>(static_cast<std::uint32_t>(bits) ^ static_cast<std::uint32_t>(bits >> 32));
}

// Splits the magnitude from days down to ticks, each remainder feeding the next unit. One day, 2
// hours, 3 minutes and 4.5 seconds becomes "1.02:03:04.5000000"; minus five seconds becomes
// "-00:00:05".
std::string Time::ToString() const
{
    // Magnitudes as unsigned so that MinValue has one too.
    const bool negative = _ticks < 0;
    const std::uint64_t magnitude =
        negative ? std::uint64_t{0} - static_cast<std::uint64_t>(_ticks) : static_cast<std::uint64_t>(_ticks);
    const auto perDay = static_cast<std::uint64_t>(TicksPerDay);
    const std::uint64_t days = magnitude / perDay;
    std::uint64_t rest = magnitude % perDay;
    const std::uint64_t hours = rest / TicksPerHour;
    rest %= TicksPerHour;
    const std::uint64_t minutes = rest / TicksPerMinute;
    rest %= TicksPerMinute;
    const std::uint64_t seconds = rest / TicksPerSecond;
    const std::uint64_t fraction = rest % TicksPerSecond;

    std::string text = negative ? "-" : "";
    if (days != 0) text += std::to_string(days) + ".";
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02llu:%02llu:%02llu", static_cast<unsigned long long>(hours),
                  static_cast<unsigned long long>(minutes), static_cast<unsigned long long>(seconds));
    text += buffer;
    if (fraction != 0)
    {
        // Zero-padded to seven digits because a tick is a ten-millionth of a second: 5,000 ticks
        // print as ".0005000".
        std::snprintf(buffer, sizeof buffer, ".%07llu", static_cast<unsigned long long>(fraction));
        text += buffer;
    }
    return text;
}

Time Time::MultiplyBy(std::int64_t factor) const
{
    std::int64_t result = 0;
    if (__builtin_mul_overflow(_ticks, factor, &result)) throw std::overflow_error(Overflow);
    return Time(result);
}

Time Time::MultiplyBy(double factor) const
{
    // A double holds integers exactly only up to 2^53, so beyond about 28 years of ticks the low
    // digits may be rounded, even with a factor of 1.0.
    const double product = static_cast<double>(_ticks) * factor;
    if (!FitsTicks(product)) throw std::out_of_range(TooLong);
    return Time(static_cast<std::int64_t>(product));
}

Time Time::DivideBy(std::int64_t divisor) const
{
    if (divisor == 0) throw std::invalid_argument(ZeroDivisor);
    // The one quotient that does not fit.
    if (_ticks == INT64_MIN && divisor == -1) throw std::overflow_error(Overflow);
    // Truncates toward zero: 7 ticks by 2 gives 3, and -7 by 2 gives -3.
    return Time(_ticks / divisor);
}

Time Time::DivideBy(double divisor) const
{
    // Also matches -0.0. A NaN divisor gets past this test, but its NaN quotient is refused by
    // FitsTicks.
    if (divisor == 0.0) throw std::invalid_argument(ZeroDivisor);
    const double quotient = static_cast<double>(_ticks) / divisor;
    if (!FitsTicks(quotient)) throw std::out_of_range(TooLong);
    return Time(static_cast<std::int64_t>(quotient));
}

float Time::RatioTo(Time divisor) const
{
    if (divisor._ticks == 0) throw std::invalid_argument(ZeroDivisor);
    // Dividing as doubles keeps the fraction: one second over four gives 0.25. Only the final
    // ratio is narrowed to float.
    return static_cast<float>(static_cast<double>(_ticks) / static_cast<double>(divisor._ticks));
}

}  // namespace vexa::game::tick
