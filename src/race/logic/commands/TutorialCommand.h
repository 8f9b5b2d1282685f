#pragma once

#include "data/socket/SocketCommand.h"

namespace vexa::game::race::logic
{

// Tells the server that the player completed the step of a race tutorial overlay.
class TutorialCommand : public SocketCommand
{
public:
    void Execute() override;
};

}  // namespace vexa::game::race::logic
