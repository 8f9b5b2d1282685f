#pragma once

#include "data/api/RemoteCommand.h"
#include "platform/ioc/Payload.h"

#include <cstdint>

namespace vexa::game::home::team
{

// Declines an inbox message's offer.
class DeclineMessageActionCommand : public RemoteCommand
{
public:
    vexa::platform::Payload<std::uint32_t> MessageId{this};

    void Execute() override;
};

}  // namespace vexa::game::home::team
