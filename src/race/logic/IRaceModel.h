#pragma once

#include "race/logic/messages/CarStatsVos.h"
#include "race/logic/playback/RaceAnimationVo.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace vexa::game
{
class PowerUpEntity;
}  // namespace vexa::game

namespace vexa::game::race::logic
{

using RaceAnimationVos = std::vector<std::shared_ptr<RaceAnimationVo>>;
// Slot index to the power-up in it; an entry holds null when the race's catalogue lacks the power-up.
using PowerUpSlotMap = std::map<std::int32_t, std::shared_ptr<vexa::game::PowerUpEntity>>;

// The state of the race being played that several race components share, and the updates of the player's
// own car that become race signals. Messages about another car change nothing.
class IRaceModel
{
public:
    virtual ~IRaceModel() = default;

    // One entry per car, indexed by car id; filled by the car playback.
    virtual RaceAnimationVos& CarAnimationVos() = 0;
    // The projectiles in flight; kept by the projectile playback.
    virtual RaceAnimationVos& PowerUpAnimationVos() = 0;
    // The player's deck: the latest power-up of every slot the server has filled.
    virtual PowerUpSlotMap& PowerUpSlots() = 0;

    virtual void UpdatePowerUpEnergy(const PowerUpEnergyStatsVo& vo) = 0;
    virtual void UpdatePowerUpSlot(const PowerUpSlotStatsVo& vo) = 0;
    virtual void UpdateUpcomingPowerUp(const UpcomingPowerUpStatsVo& vo) = 0;
    virtual void UpdatePitStopFlag(const PitStopFlagStatsVo& vo) = 0;
};

}  // namespace vexa::game::race::logic
