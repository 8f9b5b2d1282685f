#pragma once

#include "data/api/RemoteCommand.h"

namespace vexa::game::home::team
{

// Takes the player out of the team; the changed user row says so.
class LeaveTeamCommand : public RemoteCommand
{
public:
    void Execute() override;
};

}  // namespace vexa::game::home::team
