#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vexa::game
{

// A length of time in 100-nanosecond ticks.
struct TimeSpan
{
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    std::int64_t Ticks = 0;

    static constexpr TimeSpan FromSeconds(std::int64_t seconds) { return {seconds * TicksPerSecond}; }
    static constexpr TimeSpan FromMinutes(std::int64_t minutes) { return {minutes * TicksPerMinute}; }
    static constexpr TimeSpan FromHours(std::int64_t hours) { return {hours * TicksPerHour}; }
    static constexpr TimeSpan FromMilliseconds(std::int64_t milliseconds)
    {
        return {milliseconds * TicksPerMillisecond};
    }

    constexpr std::int64_t Days() const { return Ticks / TicksPerDay; }
    constexpr int Hours() const { return static_cast<int>(Ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(Ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(Ticks / TicksPerSecond % 60); }
    constexpr double TotalSeconds() const { return static_cast<double>(Ticks) / TicksPerSecond; }
    constexpr double TotalHours() const { return static_cast<double>(Ticks) / TicksPerHour; }

    friend constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) { return {a.Ticks + b.Ticks}; }
    friend constexpr TimeSpan operator-(TimeSpan a, TimeSpan b) { return {a.Ticks - b.Ticks}; }
    friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;
};

enum class DateTimeKind
{
    Unspecified,
    Utc,
    Local,
};

// A point in time as 100-nanosecond ticks since 0001-01-01T00:00:00 and the kind its text stated.
struct DateTime
{
    std::int64_t Ticks = 0;
    DateTimeKind Kind = DateTimeKind::Unspecified;

    static constexpr DateTime MinValue() { return {}; }
    static DateTime UtcNow();
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);
    // ISO-8601 date, optionally with time, fraction and "Z" or an offset. An offset is applied, giving the
    // UTC instant with kind Local; "Z" gives kind Utc; no designator gives Unspecified.
    static std::optional<DateTime> ParseIso8601(std::string_view text);

    bool IsMinValue() const { return Ticks == 0; }
    std::int64_t ToUnixMilliseconds() const;
    // "yyyy-MM-ddTHH:mm:ss.fffZ" for Utc, without the "Z" otherwise.
    std::string ToIso8601() const;

    friend constexpr DateTime operator+(DateTime time, TimeSpan span)
    {
        return {time.Ticks + span.Ticks, time.Kind};
    }
    friend constexpr DateTime operator-(DateTime time, TimeSpan span)
    {
        return {time.Ticks - span.Ticks, time.Kind};
    }
    // The difference of the two clock values as they are, whatever their kinds.
    friend constexpr TimeSpan operator-(DateTime a, DateTime b) { return {a.Ticks - b.Ticks}; }
    friend constexpr bool operator==(DateTime a, DateTime b) { return a.Ticks == b.Ticks; }
    friend constexpr auto operator<=>(DateTime a, DateTime b) { return a.Ticks <=> b.Ticks; }
};

// The device clock. Tests replace it to move time without waiting.
class SystemClock
{
public:
    static DateTime UtcNow();
    // Shifts the clock seen by the whole client; zero restores the real clock.
    static void SetOffsetForTests(TimeSpan offset);
};

}  // namespace vexa::game
