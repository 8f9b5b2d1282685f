#pragma once

#include "data/api/RemoteCommand.h"

namespace vexa::game::home::shell
{

// Accepts the friendly race the player was challenged to; the server knows the request from the account.
class AcceptFriendlyRaceRequestCommand : public RemoteCommand
{
public:
    void Execute() override;
};

}  // namespace vexa::game::home::shell
