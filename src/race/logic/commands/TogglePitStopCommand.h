#pragma once

#include "data/socket/SocketCommand.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Payload.h"
#include "race/logic/track/IRaceSetupModel.h"

namespace vexa::game::race::logic
{

// Asks the server to take the player's car into the pit lane (on) or to keep it out.
class TogglePitStopCommand : public SocketCommand
{
public:
    vexa::platform::Inject<IRaceSetupModel> RaceSetupModel{this};
    vexa::platform::Payload<bool> IsOn{this};

    void Execute() override;
};

}  // namespace vexa::game::race::logic
