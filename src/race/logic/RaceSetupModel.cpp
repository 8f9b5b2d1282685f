#include "race/logic/RaceSetupModel.h"

#include "data/CardRows.h"

namespace vexa::game::race::logic
{

std::shared_ptr<PowerUpEntity> RaceSetupModel::GetUniquePowerUpByPowerUpId(std::uint32_t powerUpId) const
{
    // The first row of an id wins.
    for (const auto& row : _entities)
        if (auto powerUp = std::dynamic_pointer_cast<PowerUpEntity>(row);
            powerUp && powerUp->power_up_id == powerUpId)
            return powerUp;
    return nullptr;
}

}  // namespace vexa::game::race::logic
