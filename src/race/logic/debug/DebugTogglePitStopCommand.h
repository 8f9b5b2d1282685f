#pragma once

#if VEXA_DEVELOPER_BUILD

#include "data/socket/SocketCommand.h"
#include "platform/ioc/Payload.h"

#include <cstdint>

namespace vexa::game::race::logic
{

// Developer input only: sends any car into the pit lane (on) or keeps it out.
class DebugTogglePitStopCommand : public SocketCommand
{
public:
    vexa::platform::Payload<bool> IsOn{this};
    vexa::platform::Payload<std::int32_t> CarId{this};

    void Execute() override;
};

}  // namespace vexa::game::race::logic

#endif
