#pragma once

#include "data/api/RemoteCommand.h"
#include "platform/ioc/Payload.h"

#include <cstdint>

namespace vexa::game::home::shop
{

// Buys and starts a booster; the active boost arrives as a notification row.
class ActivateBoosterCommand : public RemoteCommand
{
public:
    vexa::platform::Payload<std::uint32_t> BoosterId{this};

    void Execute() override;
};

}  // namespace vexa::game::home::shop
