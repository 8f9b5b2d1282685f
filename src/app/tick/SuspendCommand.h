#pragma once

#include "data/api/RemoteCommand.h"

namespace vexa::game::tick
{

// Tells the server that the app went to the background. Never shows the activity indicator; a failure
// changes nothing.
class SuspendCommand : public RemoteCommand
{
public:
    void Execute() override;
};

}  // namespace vexa::game::tick
