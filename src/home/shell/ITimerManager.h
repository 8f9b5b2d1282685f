#pragma once

#include "framework/localisation/DateTime.h"

#include <cstdint>
#include <functional>

namespace vexa::game::home::shell
{

// The countdowns of the home screens, against the server clock: the update callback gets the time left
// once at once and then once a second while it is above zero, the completion callback once at the target.
class ITimerManager
{
public:
    virtual ~ITimerManager() = default;
    // Returns the timer's id (1, 2, 3 ... never reused). A target already reached completes before the id
    // is returned. Either callback may be empty.
    virtual std::int32_t AddTimer(DateTime dateTime, std::function<void(TimeSpan)> updateCallback,
                                  std::function<void()> completeCallback) = 0;
    // Stops the timer without completing it; an unknown or finished id does nothing.
    virtual void Remove(std::int32_t id) = 0;
};

}  // namespace vexa::game::home::shell
