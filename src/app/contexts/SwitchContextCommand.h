#pragma once

#include "app/contexts/ContextController.h"
#include "platform/ioc/Command.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Payload.h"

#include <cstdint>

namespace vexa::game::contexts
{

// Lets the modal managers drop what does not survive the switch, then asks the context controller to switch.
class SwitchContextCommand : public vexa::platform::Command
{
public:
    vexa::platform::Payload<std::int32_t> ContextSceneId{this};
    vexa::platform::Inject<::vexa::game::contexts::ContextController> ContextController{this};
    // The modal managers are looked up here: a build without them still switches.
    vexa::platform::Inject<vexa::platform::Injector> Injector{this};

    void Execute() override;
};

}  // namespace vexa::game::contexts
