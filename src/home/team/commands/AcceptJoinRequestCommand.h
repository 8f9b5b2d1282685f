#pragma once

#include "data/api/RemoteCommand.h"
#include "platform/ioc/Payload.h"

#include <cstdint>

namespace vexa::game::home::team
{

// Lets the player who asked to join into the team; the request's stream row goes with the reply.
class AcceptJoinRequestCommand : public RemoteCommand
{
public:
    vexa::platform::Payload<std::uint32_t> JoinRequestId{this};

    void Execute() override;
};

}  // namespace vexa::game::home::team
