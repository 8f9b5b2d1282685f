#pragma once

#include "data/api/RemoteCommand.h"
#include "platform/ioc/Payload.h"

namespace vexa::game::tick
{

// One heartbeat call. The reply's rows take effect through the reply and notification handling; a tick that
// comes while the previous one still waits is dropped, because calls of one class are exclusive.
class TickCommand : public RemoteCommand
{
public:
    // Shows the activity indicator for this tick (the immediate tick of a resume).
    vexa::platform::Payload<bool> MakeExclusive{this};

    void Execute() override;
};

}  // namespace vexa::game::tick
