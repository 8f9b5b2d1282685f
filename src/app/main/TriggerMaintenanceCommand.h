#pragma once

#include "data/api/IRemoteService.h"
#include "data/MainSignals.h"
#include "platform/ioc/Command.h"
#include "platform/ioc/Inject.h"

namespace vexa::game::main
{

// The server is in maintenance: the open requests fail and the client switches to the Maintenance scene.
// Ignored while that scene is the active one, so that the maintenance tick's own 503 replies do not load it
// again.
class TriggerMaintenanceCommand : public vexa::platform::Command
{
public:
    vexa::platform::Inject<IRemoteService> RemoteService{this};
    vexa::platform::Inject<vexa::game::SwitchContextSignal> SwitchContextSignal{this};

    void Execute() override;
};

}  // namespace vexa::game::main
