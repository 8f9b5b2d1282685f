#pragma once

#include "app/contexts/EnterContextCommand.h"
#include "app/tick/TickController.h"
#include "platform/ioc/Inject.h"

namespace vexa::game::maintenance
{

// Entering Maintenance: the loading overlay comes up under the maintenance screen, the client counts as
// logged in (so that pause, resume and restart act) and the heartbeat runs, which brings the end of the
// maintenance.
class EnterMaintenanceContextCommand : public contexts::EnterContextCommand
{
public:
    vexa::platform::Inject<tick::TickController> TickController{this};

    void Execute() override;
};

}  // namespace vexa::game::maintenance
