#pragma once

#include "data/api/RemoteCommand.h"
#include "platform/ioc/Payload.h"

#include <cstdint>

namespace vexa::game::home::team
{

// Invites another player into the player's team.
class InviteToTeamCommand : public RemoteCommand
{
public:
    vexa::platform::Payload<std::uint32_t> UserId{this};

    void Execute() override;
};

}  // namespace vexa::game::home::team
