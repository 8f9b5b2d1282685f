#pragma once

#if VEXA_DEVELOPER_BUILD

#include "data/socket/SocketCommand.h"
#include "platform/ioc/Payload.h"
#include "race/logic/messages/RaceMessageEnums.h"

#include <cstdint>

namespace vexa::game::race::logic
{

// Developer input only: fires any power-up for any car, whatever its slots hold.
class DebugTriggerPowerUpCommand : public SocketCommand
{
public:
    vexa::platform::Payload<std::int32_t> CarId{this};
    vexa::platform::Payload<std::uint32_t> PowerUpId{this};
    vexa::platform::Payload<Area> AreaV{this};

    void Execute() override;
};

}  // namespace vexa::game::race::logic

#endif
