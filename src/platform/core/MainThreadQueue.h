#pragma once

#include "platform/core/IMainThreadDispatcher.h"

#include <mutex>
#include <vector>

namespace vexa::platform
{

// The frame loop's inbox: network threads post completions here; the frame drains them first thing.
class MainThreadQueue final : public IMainThreadDispatcher
{
public:
    void Post(std::function<void()> work) override;
    // Runs what was posted before the call; work posted while draining waits for the next drain.
    std::size_t Drain();
    bool Empty() const;

private:
    mutable std::mutex _mutex;
    std::vector<std::function<void()>> _pending;
};

}  // namespace vexa::platform
