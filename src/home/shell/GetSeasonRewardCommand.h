#pragma once

#include "data/api/RemoteCommand.h"

namespace vexa::game::home::shell
{

// Asks for the reward of the season just ended when its view opens; the reward arrives as rows of the
// reply.
class GetSeasonRewardCommand : public RemoteCommand
{
public:
    void Execute() override;
};

}  // namespace vexa::game::home::shell
