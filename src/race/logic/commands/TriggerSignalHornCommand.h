/*
 * Declares a socket command without a payload: its one input is the race setup, which supplies the
 * car id.
 */
#pragma once

#include "data/socket/SocketCommand.h"
#include "platform/ioc/Inject.h"
#include "race/logic/track/IRaceSetupModel.h"

namespace vexa::game::race::logic
{

// Sounds the player's signal horn.
class TriggerSignalHornCommand : public SocketCommand
{
public:
    vexa::platform::Inject<IRaceSetupModel> RaceSetupModel{this};

    void Execute() override;
};

}  // namespace vexa::game::race::logic
