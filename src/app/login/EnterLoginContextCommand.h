#pragma once

#include "app/contexts/EnterContextCommand.h"
#include "app/login/LoginSignals.h"
#include "platform/ioc/Inject.h"

namespace vexa::game::login
{

// Entering Login: the loading overlay comes up and the login starts.
class EnterLoginContextCommand : public contexts::EnterContextCommand
{
public:
    vexa::platform::Inject<::vexa::game::login::LoginSignal> LoginSignal{this};

    void Execute() override;
};

}  // namespace vexa::game::login
