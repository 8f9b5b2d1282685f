#pragma once

#include "platform/ioc/Context.h"

namespace vexa::game::maintenance
{

// The context of the Maintenance scene: one screen that says the server is down and, when the server has
// announced it, until when. The heartbeat runs on; the login starts over once the server is live again.
class MaintenanceContext : public vexa::platform::Context
{
public:
    using Context::Context;

protected:
    void MapBindings() override;
    void Launch() override;
};

}  // namespace vexa::game::maintenance
