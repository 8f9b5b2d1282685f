#pragma once

#include "framework/localisation/DateTime.h"

#include <any>
#include <concepts>
#include <cstdint>
#include <string>

namespace vexa::game::tick
{

// A duration as a signed 64-bit count of 100-nanosecond ticks, convertible both ways to TimeSpan. The
// arithmetic is checked: a result outside the tick range throws (std::overflow_error for the integer
// operations, std::out_of_range "Time too long" for scaling by a double), a zero divisor throws
// std::invalid_argument "Time 0 devisor". No double is ever converted to an integer out of range.
class Time
{
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 600'000'000;
    static constexpr std::int64_t TicksPerHour = 36'000'000'000;
    static constexpr std::int64_t TicksPerDay = 864'000'000'000;

    static const Time Zero;
    static const Time MaxValue;
    static const Time MinValue;

    constexpr Time() = default;
    constexpr explicit Time(std::int64_t ticks)
        : _ticks(ticks)
    {
    }
    // The components are summed; a total outside the range throws std::out_of_range "Time too long".
    Time(int hours, int minutes, int seconds);
    Time(int days, int hours, int minutes, int seconds);
    Time(int days, int hours, int minutes, int seconds, int milliseconds);
    constexpr Time(TimeSpan span)
        : _ticks(span.Ticks)
    {
    }
    constexpr operator TimeSpan() const { return TimeSpan{_ticks}; }

    // Truncated toward zero to whole ticks; NaN or a value beyond the range throws std::overflow_error.
    static Time FromDays(double value);
    static Time FromHours(double value);
    static Time FromMinutes(double value);
    static Time FromSeconds(double value);
    static Time FromMilliseconds(double value);
    static constexpr Time FromTicks(std::int64_t ticks) { return Time(ticks); }

    constexpr std::int64_t Ticks() const { return _ticks; }
    constexpr int Days() const { return static_cast<int>(_ticks / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(_ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(_ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(_ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(_ticks / TicksPerMillisecond % 1000); }
    constexpr double TotalDays() const { return static_cast<double>(_ticks) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(_ticks) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(_ticks) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(_ticks) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(_ticks) / TicksPerMillisecond; }

    Time Add(Time other) const;
    Time Subtract(Time other) const;
    // The absolute value; MinValue has none and throws std::overflow_error.
    Time Duration() const;
    Time Negate() const;

    static int Compare(Time a, Time b) { return a._ticks < b._ticks ? -1 : (a._ticks > b._ticks ? 1 : 0); }
    int CompareTo(Time other) const { return Compare(*this, other); }
    // An empty value compares as smaller; anything but a Time throws std::invalid_argument.
    int CompareTo(const std::any& other) const;
    bool Equals(Time other) const { return _ticks == other._ticks; }
    bool Equals(const std::any& other) const;
    static bool Equals(Time a, Time b) { return a._ticks == b._ticks; }
    int GetHashCode() const;

    // "[-][d.]hh:mm:ss[.fffffff]".
    std::string ToString() const;

    Time operator-() const { return Negate(); }
    Time operator+() const { return *this; }
    friend Time operator+(Time a, TimeSpan b) { return a.Add(Time(b)); }
    friend Time operator-(Time a, TimeSpan b) { return a.Subtract(Time(b)); }

    friend constexpr bool operator==(Time a, Time b) { return a._ticks == b._ticks; }
    friend constexpr bool operator==(Time a, TimeSpan b) { return a._ticks == b.Ticks; }
    friend constexpr bool operator<(Time a, TimeSpan b) { return a._ticks < b.Ticks; }
    friend constexpr bool operator<=(Time a, TimeSpan b) { return a._ticks <= b.Ticks; }
    friend constexpr bool operator>(Time a, TimeSpan b) { return a._ticks > b.Ticks; }
    friend constexpr bool operator>=(Time a, TimeSpan b) { return a._ticks >= b.Ticks; }

    // Scaling by an integer is exact and throws std::overflow_error beyond the range.
    template <std::integral TFactor>
    friend Time operator*(Time time, TFactor factor)
    {
        return time.MultiplyBy(static_cast<std::int64_t>(factor));
    }
    template <std::integral TFactor>
    friend Time operator*(TFactor factor, Time time)
    {
        return time.MultiplyBy(static_cast<std::int64_t>(factor));
    }
    template <std::floating_point TFactor>
    friend Time operator*(Time time, TFactor factor)
    {
        return time.MultiplyBy(static_cast<double>(factor));
    }
    template <std::floating_point TFactor>
    friend Time operator*(TFactor factor, Time time)
    {
        return time.MultiplyBy(static_cast<double>(factor));
    }
    template <std::integral TDivisor>
    friend Time operator/(Time time, TDivisor divisor)
    {
        return time.DivideBy(static_cast<std::int64_t>(divisor));
    }
    template <std::floating_point TDivisor>
    friend Time operator/(Time time, TDivisor divisor)
    {
        return time.DivideBy(static_cast<double>(divisor));
    }
    // The ratio of the two tick counts.
    friend float operator/(Time time, TimeSpan divisor) { return time.RatioTo(Time(divisor)); }

private:
    Time MultiplyBy(std::int64_t factor) const;
    Time MultiplyBy(double factor) const;
    Time DivideBy(std::int64_t divisor) const;
    Time DivideBy(double divisor) const;
    float RatioTo(Time divisor) const;

    std::int64_t _ticks = 0;
};

inline constexpr Time Time::Zero{};
inline constexpr Time Time::MaxValue{INT64_MAX};
inline constexpr Time Time::MinValue{INT64_MIN};

}  // namespace vexa::game::tick
