#pragma once

#include "data/api/RemoteCommand.h"
#include "platform/ioc/Payload.h"

#include <string>

namespace vexa::game::home::team
{

// Asks another player, named by the tag, to become a friend.
class AddFriendCommand : public RemoteCommand
{
public:
    vexa::platform::Payload<std::string> UserTag{this};

    void Execute() override;
};

}  // namespace vexa::game::home::team
