#pragma once

#include "data/api/RemoteCommand.h"

namespace vexa::game::home::team
{

// Tells the server that the player has seen the team stream.
class TeamStreamUpToDateCommand : public RemoteCommand
{
public:
    void Execute() override;
};

}  // namespace vexa::game::home::team
