#pragma once

#include "data/api/RemoteCommand.h"
#include "platform/ioc/Payload.h"

#include <cstdint>

namespace vexa::game::home::team
{

// Accepts a team mate's friendly battle against the team, named by its stream row.
class AcceptFriendlyTeamBattleCommand : public RemoteCommand
{
public:
    vexa::platform::Payload<std::uint32_t> FriendlyTeamBattleRequestId{this};

    void Execute() override;
};

}  // namespace vexa::game::home::team
