#include "home/shell/TimerManager.h"

#include "framework/views/ValueConstants.h"

#include <utility>
#include <vector>

namespace vexa::game::home::shell
{

TimerManager::~TimerManager() { Dispose(); }

std::int32_t TimerManager::AddTimer(DateTime dateTime, std::function<void(TimeSpan)> updateCallback,
                                    std::function<void()> completeCallback)
{
    const std::int32_t id = _timerCounter++;
    if (_disposed || !RoutineRunner || !ServerModel) return id;
    TimerVo timer{id, dateTime, std::move(updateCallback), std::move(completeCallback)};
    // The handle is stored before the first step runs, so that a first step that completes (or a callback
    // that removes the timer) finds it and takes it out.
    _timerRoutines[id] = {};
    vexa::platform::RoutineHandle handle =
        RoutineRunner->StartRoutine(RunTimer(std::move(timer), OwnerLife(*this)));
    auto found = _timerRoutines.find(id);
    if (found == _timerRoutines.end())
    {
        // Completed, removed or disposed during its first step: a removal then stopped only the empty
        // handle, so the live routine is stopped here.
        if (handle.IsRunning()) RoutineRunner->StopRoutine(handle);
    }
    else if (handle.IsRunning())
        found->second = handle;
    else
        _timerRoutines.erase(found);
    return id;
}

void TimerManager::Remove(std::int32_t id)
{
    auto found = _timerRoutines.find(id);
    if (found == _timerRoutines.end()) return;
    const vexa::platform::RoutineHandle handle = found->second;
    _timerRoutines.erase(found);
    if (RoutineRunner) RoutineRunner->StopRoutine(handle);
}

void TimerManager::Dispose()
{
    _disposed = true;
    std::map<std::int32_t, vexa::platform::RoutineHandle> running;
    running.swap(_timerRoutines);
    if (RoutineRunner)
        for (const auto& [id, handle] : running) RoutineRunner->StopRoutine(handle);
}

vexa::platform::Routine TimerManager::RunTimer(TimerVo timer, OwnerLife life)
{
    while (true)
    {
        if (!life.IsAlive() || !ServerModel) co_return;
        const TimeSpan left = timer.DateTime - ServerModel->GetTime();
        if (left.Ticks <= 0) break;
        if (timer.UpdateCallback) timer.UpdateCallback(left);
        co_await ValueConstants::WaitForOneSecond;
    }
    if (timer.CompleteCallback) timer.CompleteCallback();
    if (life.IsAlive()) _timerRoutines.erase(timer.Id);
}

}  // namespace vexa::game::home::shell
