/*
 * Adds a host component to the context view and forwards routines to it, so PostConstruct has to
 * run before StartRoutine can succeed.
 */
#include "framework/behaviours/RoutineRunner.h"

#include "framework/NLog.h"

namespace vexa::game
{

void RoutineRunner::PostConstruct()
{
    if (ContextView) _runnerBehaviour = &ContextView->AddComponent<RoutineRunnerBehaviour>();
}

vexa::platform::RoutineHandle RoutineRunner::StartRoutine(vexa::platform::Routine routine)
{
    // The handle is empty if there was no context view or the host is gone; the caller then gets
    // an empty routine handle.
    if (!_runnerBehaviour)
    {
        NLog::LogError("routine not started: the routine runner has no host");
        return {};
    }
    return _runnerBehaviour->StartRoutine(std::move(routine));
}

void RoutineRunner::StopRoutine(const vexa::platform::RoutineHandle& handle)
{
    if (_runnerBehaviour) _runnerBehaviour->StopRoutine(handle);
}

}  // namespace vexa::game
