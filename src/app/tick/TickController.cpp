/*
 * Runs the heartbeat as a routine that waits one interval, dispatches TickSignal and repeats.
 * Starting, stopping and changing the interval all go through StartLoop and StopLoop, which raise
 * a generation number so that an outdated loop ends itself. A scheduled reset uses the timer
 * controller and comes back through SetTickIntervalInSeconds, so it also restarts a running loop.
 */
#include "app/tick/TickController.h"

#include "framework/NLog.h"

#include <utility>

namespace vexa::game::tick
{

void TickController::PostConstruct() { SetTickIntervalInSeconds(DefaultIntervalInSeconds); }

void TickController::StartTicking()
{
    if (_isTicking) return;
    _isTicking = true;
    StartLoop();
}

void TickController::StopTicking()
{
    _isTicking = false;
    StopLoop();
}

std::int32_t TickController::TickIntervalInSeconds() const
{
    return _tickIntervalInSeconds > 0 ? _tickIntervalInSeconds : DefaultIntervalInSeconds;
}

// A value of 0 is stored as given, but the wait becomes 4 seconds. The wait is rebuilt before the
// restart so that the new loop picks it up.
void TickController::SetTickIntervalInSeconds(std::int32_t seconds)
{
    _tickIntervalInSeconds = seconds;
    // Built from the property, not from the raw value: 0 or less waits the default.
    _waitForSecondsInterval = vexa::platform::WaitForSeconds{static_cast<double>(TickIntervalInSeconds())};
    if (_isTicking)
    {
        StopLoop();
        StartLoop();
    }
}

void TickController::ScheduleTickIntervalReset(TimeSpan delay, std::int32_t interval)
{
    // Dropping the earlier reset first keeps a single timer pending, so its callback cannot fire
    // early with the newer interval.
    CancelTickIntervalReset();
    if (!TimerController)
    {
        NLog::LogError("the heartbeat interval cannot go back later: no timer controller is bound");
        return;
    }
    _resetInterval = interval;
    _resetPending = true;
    TimerController->AddTimer(Time(delay), ResetCallback(), false);
}

void TickController::CancelTickIntervalReset()
{
    if (!_resetPending) return;
    _resetPending = false;
    // ResetCallback builds a new object each time, yet it matches the one given to AddTimer
    // because callbacks bound to the same owner and method compare equal.
    if (TimerController) TimerController->RemoveTimer(ResetCallback());
}

void TickController::OnTickIntervalReset()
{
    // Clears the flag and tests its old value in one step, so a callback that arrives after a
    // cancel changes nothing.
    if (!std::exchange(_resetPending, false)) return;
    SetTickIntervalInSeconds(_resetInterval);
}

void TickController::StartLoop()
{
    ++_loopGeneration;
    if (!RoutineRunner)
    {
        NLog::LogError("the heartbeat cannot run: no routine runner is bound");
        return;
    }
    // The loop receives this as a weak pointer, so the routine runner does not keep the controller
    // alive through it.
    const std::shared_ptr<TickController> self = SharedFromThis<TickController>();
    if (self == nullptr)
    {
        NLog::LogError("the heartbeat cannot run: the tick controller is not shared");
        return;
    }
    _loopRoutine = RoutineRunner->StartRoutine(TickLoop(self, _loopGeneration));
}

void TickController::StopLoop()
{
    // Raised even if no routine is running, because a loop inside its own dispatch has to notice
    // the stop. If that loop carries generation 6 and the number is now 7, its next check ends it;
    // a restart moves on to 8, so the old loop cannot pass for the new one.
    ++_loopGeneration;
    if (RoutineRunner && _loopRoutine.IsRunning()) RoutineRunner->StopRoutine(_loopRoutine);
    _loopRoutine = {};
}

vexa::platform::Routine TickController::TickLoop(std::weak_ptr<TickController> controller,
                                                 std::uint64_t generation)
{
    while (true)
    {
        vexa::platform::WaitForSeconds wait{0};
        {
            // Not held across the wait: the loop must not keep the controller alive.
            const std::shared_ptr<TickController> self = controller.lock();
            if (self == nullptr || !self->IsCurrentLoop(generation)) co_return;
            wait = self->_waitForSecondsInterval;
        }
        // The controller may be stopped, restarted or destroyed during the wait, hence the second
        // lock and check before anything is dispatched.
        co_await wait;
        const std::shared_ptr<TickController> self = controller.lock();
        if (self == nullptr || !self->IsCurrentLoop(generation)) co_return;
        // The shared pointer taken above is held during the dispatch, so a listener that drops its
        // own reference cannot destroy the controller midway.
        if (self->TickSignal) self->TickSignal->Dispatch(false);
    }
}

}  // namespace vexa::game::tick
