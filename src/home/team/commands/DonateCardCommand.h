#pragma once

#include "data/api/RemoteCommand.h"
#include "platform/ioc/Payload.h"

#include <cstdint>

namespace vexa::game::home::team
{

// Gives copies to a team mate's card request: 1 for one copy, -1 for as many as the player may give.
class DonateCardCommand : public RemoteCommand
{
public:
    vexa::platform::Payload<std::uint32_t> CardRequestId{this};
    vexa::platform::Payload<std::int32_t> Amount{this};

    void Execute() override;
};

}  // namespace vexa::game::home::team
