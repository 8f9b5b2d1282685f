#pragma once

#include "data/socket/SocketCommand.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Payload.h"
#include "race/logic/track/IRaceSetupModel.h"

namespace vexa::game::race::logic
{

// Mutes (or unmutes) the opponent's emoticons for the player.
class MuteOpponentCommand : public SocketCommand
{
public:
    vexa::platform::Inject<IRaceSetupModel> RaceSetupModel{this};
    vexa::platform::Payload<bool> Mute{this};

    void Execute() override;
};

}  // namespace vexa::game::race::logic
