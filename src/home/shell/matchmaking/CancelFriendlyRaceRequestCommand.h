#pragma once

#include "data/api/RemoteCommand.h"

namespace vexa::game::home::shell
{

// Withdraws the player's own friendly race request.
class CancelFriendlyRaceRequestCommand : public RemoteCommand
{
public:
    void Execute() override;
};

}  // namespace vexa::game::home::shell
