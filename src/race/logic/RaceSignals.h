#pragma once

#include "platform/ioc/Signal.h"
#include "race/logic/CarStatsVos.h"

#include <cstdint>
#include <memory>

namespace vexa::game
{
class PowerUpEntity;
}  // namespace vexa::game

namespace vexa::game::race::logic
{

using vexa::platform::Signal;

// What the race model tells the race HUD about the player's car.

class PitStopFlagChangedSignal : public Signal<PitStopFlagStatsVo>
{
};
class PowerUpEnergyChangedSignal : public Signal<PowerUpEnergyStatsVo>
{
};
// The slot, the power-up now in it (null when the race's catalogue lacks it) and the message.
class PowerUpSlotChangedSignal
    : public Signal<std::int32_t, std::shared_ptr<vexa::game::PowerUpEntity>, PowerUpSlotStatsVo>
{
};
// The power-up that comes next into the deck; null when the race's catalogue lacks it.
class UpcomingPowerUpChangedSignal : public Signal<std::shared_ptr<vexa::game::PowerUpEntity>>
{
};

}  // namespace vexa::game::race::logic
