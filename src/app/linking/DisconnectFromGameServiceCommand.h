#pragma once

#include "data/MainSignals.h"
#include "platform/device/IGameServiceSignIn.h"
#include "platform/ioc/Command.h"
#include "platform/ioc/Inject.h"

namespace vexa::game::linking
{

// Signs out of the game service and removes the link.
class DisconnectFromGameServiceCommand final : public vexa::platform::Command
{
public:
    vexa::platform::Inject<vexa::platform::IGameServiceSignIn> GameServiceSignIn{this};
    vexa::platform::Inject<vexa::game::SetGameServicePlayerIdSignal> SetGameServicePlayerIdSignal{this};

    void Execute() override;
};

}  // namespace vexa::game::linking
