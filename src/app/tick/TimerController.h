#pragma once

#include "app/tick/ITimerController.h"
#include "platform/core/Component.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace vexa::game::tick
{

// Runs the Main context's short timers from its frame update, against the device's UTC wall clock. It is a
// component of the Main context's root object and lives for the whole run.
class TimerController final : public vexa::platform::Component, public ITimerController
{
public:
    struct TimerEntry
    {
        // Milliseconds since 1970-01-01 UTC when the timer was added or last fired.
        double Timestamp = 0.0;
        // Whole milliseconds, kept in 64 bits: a long delay must not wrap.
        std::int64_t Delay = 0;
        TimerCallback Callback;
        bool IsIntervall = false;
        bool Delete = false;
    };

    // The current UTC time in milliseconds since 1970-01-01, fractions kept.
    static double EpochMilliSeconds();

    void AddTimer(Time delay, TimerCallback callback, bool isInterval) override;
    void RemoveTimer(const TimerCallback& callback) override;

    // Replaces the wall clock, for tests; an empty function restores it.
    void SetClock(std::function<double()> clock) { _clock = std::move(clock); }
    std::size_t TimerCount() const { return _timer.size(); }

protected:
    void Update() override;

private:
    double Now() const { return _clock ? _clock() : EpochMilliSeconds(); }

    std::vector<TimerEntry> _timer;
    std::function<double()> _clock;
};

}  // namespace vexa::game::tick
