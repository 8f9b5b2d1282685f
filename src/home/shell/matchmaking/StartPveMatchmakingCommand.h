#pragma once

#include "data/api/RemoteCommand.h"

namespace vexa::game::home::shell
{

// Asks the server for a race against the computer while the player waits for an opponent; the race is
// announced like a found match.
class StartPveMatchmakingCommand : public RemoteCommand
{
public:
    void Execute() override;
};

}  // namespace vexa::game::home::shell
