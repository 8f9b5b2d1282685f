#pragma once

#include "app/contexts/EnterContextCommand.h"
#include "home/shell/BackButtonController.h"
#include "platform/ioc/Inject.h"

namespace vexa::game::home::shell
{

// Entering Home means the login is through. Injecting the back-button controller is what creates it and
// starts its polling for this Home context.
class EnterHomeContextCommand : public contexts::EnterContextCommand
{
public:
    vexa::platform::Inject<shell::BackButtonController> BackButtonController{this};

    void Execute() override;
};

}  // namespace vexa::game::home::shell
