#pragma once

#include "data/IEntityModel.h"

#include <cstdint>
#include <memory>

namespace vexa::game
{
class PowerUpEntity;
}  // namespace vexa::game

namespace vexa::game::race::logic
{

// The store of the race being entered: its server rows, the player's car and the race's power-up catalogue.
class IRaceSetupModel : public IEntityModel
{
public:
    // The 0-based position of the player's car in the race; -1 before a race is set up.
    virtual std::int32_t PlayerCarId() const = 0;
    virtual void SetPlayerCarId(std::int32_t carId) = 0;
    // The catalogue's power-up of that id (1000 + id for an effect); null when the race has none.
    virtual std::shared_ptr<PowerUpEntity> GetUniquePowerUpByPowerUpId(std::uint32_t powerUpId) const = 0;
};

}  // namespace vexa::game::race::logic
