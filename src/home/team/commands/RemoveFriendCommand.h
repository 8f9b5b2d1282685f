#pragma once

#include "data/api/RemoteCommand.h"
#include "platform/ioc/Payload.h"

#include <string>

namespace vexa::game::home::team
{

// Ends a friendship with the player of the tag.
class RemoveFriendCommand : public RemoteCommand
{
public:
    vexa::platform::Payload<std::string> UserTag{this};

    void Execute() override;
};

}  // namespace vexa::game::home::team
