#pragma once

#include "data/IRemoteService.h"
#include "data/ITickController.h"
#include "data/MainSignals.h"
#include "platform/ioc/Command.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injector.h"

namespace vexa::game::main
{

// Starts the login over through the Login context; the process keeps running. Ignored while a login is
// under way.
class RestartAppCommand : public vexa::platform::Command
{
public:
    vexa::platform::Inject<IRemoteService> RemoteService{this};
    vexa::platform::Inject<ITickController> TickController{this};
    vexa::platform::Inject<vexa::game::SwitchContextSignal> SwitchContextSignal{this};
    // The socket service is looked up when needed: a run without one has no socket to close.
    vexa::platform::Inject<vexa::platform::Injector> Injector{this};

    void Execute() override;
};

}  // namespace vexa::game::main
