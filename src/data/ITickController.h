#pragma once

namespace vexa::game
{

// The heartbeat as the server layer sees it: the remote service stops it before a blocking dialog.
class ITickController
{
public:
    virtual ~ITickController() = default;
    virtual void StopTicking() = 0;
};

}  // namespace vexa::game
