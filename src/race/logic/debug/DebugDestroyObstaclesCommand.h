#pragma once

#if VEXA_DEVELOPER_BUILD

#include "data/socket/SocketCommand.h"

namespace vexa::game::race::logic
{

// Developer input only: has the server remove the test obstacles.
class DebugDestroyObstaclesCommand : public SocketCommand
{
public:
    void Execute() override;
};

}  // namespace vexa::game::race::logic

#endif
