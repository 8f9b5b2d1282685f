#pragma once

#include "app/tick/ITimerController.h"
#include "data/ITickController.h"
#include "data/MainSignals.h"
#include "framework/behaviours/RoutineRunner.h"
#include "platform/core/Routine.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injectable.h"

#include <cstdint>
#include <memory>

namespace vexa::game::tick
{

// The heartbeat: while ticking, dispatches TickSignal (false) once per interval, the first one interval
// after the start. One shared instance of the Main context; its loop runs on the routine runner, so it
// survives context switches.
class TickController : public ITickController, public vexa::platform::Injectable
{
public:
    static constexpr std::int32_t DefaultIntervalInSeconds = 4;

    vexa::platform::Inject<IRoutineRunner> RoutineRunner{this};
    vexa::platform::Inject<vexa::game::TickSignal> TickSignal{this};
    // Runs the return to the normal interval: a delayed tween would be lost to the "cancel every tween" of
    // start-up, login and leaving Home.
    vexa::platform::Inject<ITimerController> TimerController{this};

    void PostConstruct() override;

    // Nothing when already ticking.
    void StartTicking();
    void StopTicking() override;
    bool IsTicking() const { return _isTicking; }

    // The interval as last set, or the default for a value of 0 or less: a server that sends 0 must not
    // make the client tick every frame. Setting it while ticking restarts the loop, so the next tick comes
    // one full new interval later.
    std::int32_t TickIntervalInSeconds() const;
    void SetTickIntervalInSeconds(std::int32_t seconds) override;

    // After `delay`, sets the interval to `interval`; replaces a return scheduled before.
    void ScheduleTickIntervalReset(TimeSpan delay, std::int32_t interval) override;
    void CancelTickIntervalReset() override;
    bool HasTickIntervalReset() const { return _resetPending; }

private:
    static vexa::platform::Routine TickLoop(std::weak_ptr<TickController> controller,
                                            std::uint64_t generation);
    bool IsCurrentLoop(std::uint64_t generation) const { return _isTicking && _loopGeneration == generation; }
    void StartLoop();
    void StopLoop();
    void OnTickIntervalReset();
    TimerCallback ResetCallback() { return TimerCallback::Of(this, &TickController::OnTickIntervalReset); }

    bool _isTicking = false;
    std::int32_t _tickIntervalInSeconds = DefaultIntervalInSeconds;
    vexa::platform::WaitForSeconds _waitForSecondsInterval{DefaultIntervalInSeconds};
    vexa::platform::RoutineHandle _loopRoutine;
    // A loop that was stopped from inside its own dispatch still runs to its next wait; the generation
    // tells it that it is no longer the current one.
    std::uint64_t _loopGeneration = 0;
    bool _resetPending = false;
    std::int32_t _resetInterval = DefaultIntervalInSeconds;
};

}  // namespace vexa::game::tick
