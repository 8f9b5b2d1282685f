#pragma once

#include "data/MainValueObjects.h"
#include "platform/device/ApplicationPaths.h"
#include "platform/ioc/Command.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injector.h"

namespace vexa::game::settings
{

// Registers for local notifications or unregisters, as the player wants them, and writes the shared
// settings to the settings file of the persistent-data folder, replacing it whole.
class SaveSettingsCommand : public vexa::platform::Command
{
public:
    vexa::platform::Inject<::vexa::game::SettingsVo> SettingsVo{this};
    vexa::platform::Inject<vexa::platform::ApplicationPaths> Paths{this};
    // The notification service is looked up when needed: a build may have none.
    vexa::platform::Inject<vexa::platform::Injector> Injector{this};

    void Execute() override;
};

}  // namespace vexa::game::settings
