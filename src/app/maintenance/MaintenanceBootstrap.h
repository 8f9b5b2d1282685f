#pragma once

#include "platform/ioc/ContextView.h"

namespace vexa::game::maintenance
{

// The root component of the Maintenance scene: starts the Maintenance context.
class MaintenanceBootstrap : public vexa::platform::ContextView
{
protected:
    void Start() override;
};

}  // namespace vexa::game::maintenance
