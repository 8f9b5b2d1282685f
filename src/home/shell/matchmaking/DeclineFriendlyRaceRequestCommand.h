#pragma once

#include "data/api/RemoteCommand.h"

namespace vexa::game::home::shell
{

// Declines the friendly race the player was challenged to.
class DeclineFriendlyRaceRequestCommand : public RemoteCommand
{
public:
    void Execute() override;
};

}  // namespace vexa::game::home::shell
