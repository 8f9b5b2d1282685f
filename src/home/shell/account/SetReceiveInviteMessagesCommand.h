#pragma once

#include "data/api/RemoteCommand.h"

#include "platform/ioc/Inject.h"
#include "platform/ioc/Payload.h"

namespace vexa::game::home::shell
{

// Tells the server whether the player takes team invite messages.
class SetReceiveInviteMessagesCommand : public RemoteCommand
{
public:
    vexa::platform::Payload<bool> Active{this};

    void Execute() override;
};

}  // namespace vexa::game::home::shell
