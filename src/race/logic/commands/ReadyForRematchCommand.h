#pragma once

#include "data/api/RemoteCommand.h"

namespace vexa::game::race::logic
{

// Tells the server the player is ready for the rematch; the race follows as a notification row.
class ReadyForRematchCommand : public RemoteCommand
{
public:
    void Execute() override;
};

}  // namespace vexa::game::race::logic
