#pragma once

#include "data/api/RemoteCommand.h"
#include "platform/ioc/Payload.h"

#include <cstdint>

namespace vexa::game::home::team
{

// Accepts an inbox message's offer (a team invitation, a decision).
class AcceptMessageActionCommand : public RemoteCommand
{
public:
    vexa::platform::Payload<std::uint32_t> MessageId{this};

    void Execute() override;
};

}  // namespace vexa::game::home::team
