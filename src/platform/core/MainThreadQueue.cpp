/*
 * Collects work from any thread under a mutex and runs it in posting order on the thread that
 * calls Drain.
 */
#include "platform/core/MainThreadQueue.h"

#include "platform/core/Log.h"

#include <exception>

namespace vexa::platform
{

void MainThreadQueue::Post(std::function<void()> work)
{
    std::lock_guard lock(_mutex);
    _pending.push_back(std::move(work));
}

std::size_t MainThreadQueue::Drain()
{
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(_mutex);
        // Work runs after the lock is released, so it may call Post itself without deadlock.
        batch.swap(_pending);
    }
    for (auto& work : batch)
    {
        // One failing completion must not take the others down with it.
        try
        {
            work();
        }
        catch (const std::exception& error)
        {
            Log::Exception(error.what(), "main-thread work");
        }
    }
    // Work that threw is counted too.
    return batch.size();
}

bool MainThreadQueue::Empty() const
{
    std::lock_guard lock(_mutex);
    return _pending.empty();
}

}  // namespace vexa::platform
