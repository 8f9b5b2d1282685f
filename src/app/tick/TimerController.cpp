#include "app/tick/TimerController.h"

#include "framework/localisation/DateTime.h"

namespace vexa::game::tick
{
namespace
{
// 1970-01-01 00:00 in ticks since 0001-01-01.
constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;
}  // namespace

double TimerController::EpochMilliSeconds()
{
    const std::int64_t ticks = SystemClock::UtcNow().Ticks - UnixEpochTicks;
    return static_cast<double>(ticks) / static_cast<double>(Time::TicksPerMillisecond);
}

void TimerController::AddTimer(Time delay, TimerCallback callback, bool isInterval)
{
    // Integer division truncates toward zero like the millisecond total would, without a double.
    _timer.push_back(
        TimerEntry{Now(), delay.Ticks() / Time::TicksPerMillisecond, std::move(callback), isInterval, false});
}

void TimerController::RemoveTimer(const TimerCallback& callback)
{
    for (TimerEntry& entry : _timer)
        if (!entry.Delete && entry.Callback == callback)
        {
            entry.Delete = true;
            return;
        }
}

void TimerController::Update()
{
    // Backwards, so that a removal can move the last entry into the freed place. Callbacks only append
    // (behind the walk) or mark, so the index stays valid; entries are re-read by index after a callback
    // because an append may have moved the storage.
    for (std::size_t index = _timer.size(); index-- > 0;)
    {
        const double now = Now();
        if (!_timer[index].Delete &&
            now >= _timer[index].Timestamp + static_cast<double>(_timer[index].Delay))
        {
            const TimerCallback callback = _timer[index].Callback;
            callback();
            TimerEntry& entry = _timer[index];
            if (entry.IsIntervall)
                entry.Timestamp = now;
            else
                entry.Delete = true;
        }
        if (_timer[index].Delete)
        {
            if (index != _timer.size() - 1) _timer[index] = std::move(_timer.back());
            _timer.pop_back();
        }
    }
}

}  // namespace vexa::game::tick
