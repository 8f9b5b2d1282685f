#pragma once

#include "platform/core/GameObject.h"
#include "platform/ioc/Command.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Payload.h"

#include <cstdint>
#include <vector>

namespace vexa::game::race::view
{

// Fills the pools of the projectiles, drones and section effects of the power-ups used in this race before
// the first is fired, and the explosions they end in.
class PrePoolUsedPowerUpsCommand : public vexa::platform::Command
{
public:
    static constexpr int DroneExplosions = 3;
    static constexpr int GroundExplosions = 6;

    vexa::platform::Inject<vexa::platform::Injector> Injector{this};
    vexa::platform::Payload<std::vector<std::uint32_t>> UsedPowerUpIds{this};

    void Execute() override;
};

}  // namespace vexa::game::race::view
