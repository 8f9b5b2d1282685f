#pragma once

#include "app/modals/FloatingInfo.h"
#include "platform/core/Object.h"
#include "platform/ioc/Command.h"
#include "platform/ioc/Payload.h"

#include <string>

namespace vexa::game::modals
{

// Shows a message on the toast, found by its tag "FloatingInfo" and cached until its object goes. Without
// such an object the message is logged and dropped.
class ShowFloatingInfoCommand : public vexa::platform::Command
{
public:
    vexa::platform::Payload<std::string> Message{this};

    void Execute() override;

private:
    static vexa::platform::Handle<FloatingInfo> _floatingInfo;
};

}  // namespace vexa::game::modals
