#pragma once

#include "framework/localisation/DateTime.h"

#include <cstdint>

namespace vexa::game
{

// The heartbeat as the server layer sees it: the remote service stops it before a blocking dialog, and the
// notification handling changes its interval when the server asks for it.
class ITickController
{
public:
    virtual ~ITickController() = default;
    virtual void StopTicking() = 0;

    // The interval methods have empty defaults so that stand-ins which only stop the tick need nothing more;
    // the real controller overrides all three.

    // Stores the interval in whole seconds and, while ticking, restarts the loop so that the next tick
    // comes one full new interval later.
    virtual void SetTickIntervalInSeconds(std::int32_t /*seconds*/) {}
    // Sets the interval to `interval` once `delay` has passed, replacing a return scheduled before. It runs
    // on the Main timer controller, not on a delayed tween: start-up, login and leaving Home cancel every
    // tween, which would leave the heartbeat at a temporary interval for the rest of the run.
    virtual void ScheduleTickIntervalReset(TimeSpan /*delay*/, std::int32_t /*interval*/) {}
    // Drops a scheduled return; nothing when none is pending.
    virtual void CancelTickIntervalReset() {}
};

}  // namespace vexa::game
