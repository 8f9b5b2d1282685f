#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injectable.h"
#include "platform/ioc/BindingName.h"

namespace vexa::game
{

// Runs resumable routines for services and controllers that are not scene components.
class IRoutineRunner
{
public:
    virtual ~IRoutineRunner() = default;
    virtual vexa::platform::RoutineHandle StartRoutine(vexa::platform::Routine routine) = 0;
    virtual void StopRoutine(const vexa::platform::RoutineHandle& handle) = 0;
};

// Only hosts routines.
class RoutineRunnerBehaviour : public vexa::platform::Component
{
};

// Hosts its routines on the context view of the Main context, which lives for the whole run, so they
// survive context switches.
class RoutineRunner : public IRoutineRunner, public vexa::platform::Injectable
{
public:
    vexa::platform::Inject<vexa::platform::GameObject> ContextView{this,
                                                                   vexa::platform::ContextKeys::ContextView};

    void PostConstruct() override;
    vexa::platform::RoutineHandle StartRoutine(vexa::platform::Routine routine) override;
    // Nothing when the hosting component is gone.
    void StopRoutine(const vexa::platform::RoutineHandle& handle) override;

private:
    vexa::platform::Handle<RoutineRunnerBehaviour> _runnerBehaviour;
};

}  // namespace vexa::game
