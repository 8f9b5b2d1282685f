#pragma once

#include "data/api/RemoteCommand.h"

namespace vexa::game::home::progression
{

// Tells the server that the running challenge's countdown ended; the changed rows come as notifications.
class CheckChallengeTimerCommand : public RemoteCommand
{
public:
    void Execute() override;
};

}  // namespace vexa::game::home::progression
