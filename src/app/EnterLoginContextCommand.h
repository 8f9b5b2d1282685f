#pragma once

#include "app/EnterContextCommand.h"
#include "app/LoginSignals.h"
#include "platform/ioc/Inject.h"

namespace vexa::game
{

// Entering Login: the loading overlay comes up and the login starts.
class EnterLoginContextCommand : public EnterContextCommand
{
public:
    vexa::platform::Inject<::vexa::game::LoginSignal> LoginSignal{this};

    void Execute() override;
};

}  // namespace vexa::game
