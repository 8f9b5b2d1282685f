#pragma once

#include "data/socket/SocketCommand.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Payload.h"
#include "race/logic/track/IRaceSetupModel.h"

#include <cstdint>

namespace vexa::game::race::logic
{

// Shows the opponent one of the player's emoticons, by index.
class SendEmoticonCommand : public SocketCommand
{
public:
    vexa::platform::Inject<IRaceSetupModel> RaceSetupModel{this};
    vexa::platform::Payload<std::int32_t> EmoticonId{this};

    void Execute() override;
};

}  // namespace vexa::game::race::logic
