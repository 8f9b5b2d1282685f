#pragma once

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

#include "platform/core/IMainThreadDispatcher.h"

namespace vexa::platform::test
{

// The test's main thread: work posted by the transports' threads waits here until the test runs it. The
// waits are bounded by wall-clock limits only because real network input and output is being awaited.
class TestDispatcher final : public IMainThreadDispatcher
{
public:
    static constexpr std::chrono::milliseconds DefaultLimit{10000};
    static constexpr std::chrono::milliseconds RecheckPeriod{10};

    void Post(std::function<void()> work) override
    {
        {
            std::lock_guard lock(_mutex);
            _queue.push_back(std::move(work));
        }
        _posted.notify_all();
    }

    // Runs posted work until done() holds; false when the limit passed first.
    bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = DefaultLimit)
    {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        for (;;)
        {
            RunPending();
            if (done()) return true;
            if (std::chrono::steady_clock::now() >= deadline) return false;
            // Woken by posted work, or after a short while for conditions that post nothing (a pong).
            std::unique_lock lock(_mutex);
            _posted.wait_until(lock, std::min(deadline, std::chrono::steady_clock::now() + RecheckPeriod),
                               [this] { return !_queue.empty(); });
        }
    }

    // Waits, running nothing, until at least count pieces of work are queued.
    bool WaitUntilQueued(std::size_t count, std::chrono::milliseconds limit = DefaultLimit)
    {
        std::unique_lock lock(_mutex);
        return _posted.wait_for(lock, limit, [&] { return _queue.size() >= count; });
    }

    // Runs what is queued now, and what that work posts in turn; returns how many ran.
    std::size_t RunPending()
    {
        std::size_t ran = 0;
        for (;;)
        {
            std::function<void()> work;
            {
                std::lock_guard lock(_mutex);
                if (_queue.empty()) return ran;
                work = std::move(_queue.front());
                _queue.pop_front();
            }
            work();
            ++ran;
        }
    }

private:
    std::mutex _mutex;
    std::condition_variable _posted;
    std::deque<std::function<void()>> _queue;
};

}  // namespace vexa::platform::test
