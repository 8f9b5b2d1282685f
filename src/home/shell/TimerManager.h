#pragma once

#include "data/stores/ServerModel.h"
#include "framework/behaviours/RoutineRunner.h"
#include "framework/views/OwnerLife.h"
#include "home/shell/HomeValueObjects.h"
#include "home/shell/ITimerManager.h"
#include "platform/core/Routine.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injectable.h"

#include <map>
#include <memory>

namespace vexa::game::home::shell
{

// One routine per timer on the shared routine runner, each stepping once a second of scaled game time.
// The Home context disposes it on exit; a manager that goes without being disposed stops its timers too,
// because the runner outlives the Home context.
class TimerManager final : public ITimerManager, public vexa::platform::Injectable
{
public:
    vexa::platform::Inject<IRoutineRunner> RoutineRunner{this};
    vexa::platform::Inject<IServerModel> ServerModel{this};

    ~TimerManager() override;

    std::int32_t AddTimer(DateTime dateTime, std::function<void(TimeSpan)> updateCallback,
                          std::function<void()> completeCallback) override;
    void Remove(std::int32_t id) override;
    // Stops every timer; later calls to Remove do nothing and a later AddTimer runs nothing.
    void Dispose();

private:
    // A routine that outlives the manager (its callback disposed or removed everything) touches nothing
    // of it.
    vexa::platform::Routine RunTimer(TimerVo timer, OwnerLife life);

    std::int32_t _timerCounter = 1;
    std::map<std::int32_t, vexa::platform::RoutineHandle> _timerRoutines;
    bool _disposed = false;
};

}  // namespace vexa::game::home::shell
