#pragma once

#include <functional>

namespace vexa::platform
{

// Hands work from any thread to the main thread; the frame loop runs it at the start of the next frame.
class IMainThreadDispatcher
{
public:
    virtual ~IMainThreadDispatcher() = default;

    // Thread-safe. The work runs on the main thread, in the order it was posted.
    virtual void Post(std::function<void()> work) = 0;
};

}  // namespace vexa::platform
