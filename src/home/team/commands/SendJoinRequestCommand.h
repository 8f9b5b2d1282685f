#pragma once

#include "data/api/RemoteCommand.h"
#include "platform/ioc/Payload.h"

#include <cstdint>

namespace vexa::game::home::team
{

// Asks a team that takes members on request to let the player in.
class SendJoinRequestCommand : public RemoteCommand
{
public:
    vexa::platform::Payload<std::uint32_t> TeamId{this};

    void Execute() override;
};

}  // namespace vexa::game::home::team
