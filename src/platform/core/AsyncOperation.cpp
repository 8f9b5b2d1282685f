/*
 * Holds completion callbacks until the operation finishes, then runs them in the order added.
 */
#include "platform/core/AsyncOperation.h"

namespace vexa::platform
{

void AsyncOperation::OnCompleted(std::function<void()> callback)
{
    if (_done)
        callback();
    else
        _completed.push_back(std::move(callback));
}

void AsyncOperation::Complete()
{
    _progress = 1.0f;
    _done = true;
    // Moved to a local, so the loop does not touch this object again, even if a callback releases
    // it.
    auto callbacks = std::move(_completed);
    _completed.clear();
    for (auto& callback : callbacks) callback();
}

}  // namespace vexa::platform
