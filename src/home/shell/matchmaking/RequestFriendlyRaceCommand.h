#pragma once

#include "data/api/RemoteCommand.h"
#include "platform/ioc/Payload.h"

#include <cstdint>
#include <string>

namespace vexa::game::home::shell
{

// Challenges another player to a friendly race in the chosen race mode.
class RequestFriendlyRaceCommand : public RemoteCommand
{
public:
    vexa::platform::Payload<std::uint32_t> UserId{this};
    vexa::platform::Payload<std::string> RaceMode{this};

    void Execute() override;
};

}  // namespace vexa::game::home::shell
