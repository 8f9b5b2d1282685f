#pragma once

#include "platform/ioc/Injectable.h"
#include "race/logic/IRaceSetupModel.h"

namespace vexa::game::race::logic
{

// The rows of the race being entered, shared by every context; the race server command fills it, the Race
// context reads it.
class RaceSetupModel final : public IRaceSetupModel, public vexa::platform::Injectable
{
public:
    EntityList& Entities() override { return _entities; }
    const EntityList& Entities() const override { return _entities; }
    std::int32_t PlayerCarId() const override { return _playerCarId; }
    void SetPlayerCarId(std::int32_t carId) override { _playerCarId = carId; }
    std::shared_ptr<PowerUpEntity> GetUniquePowerUpByPowerUpId(std::uint32_t powerUpId) const override;

private:
    EntityList _entities;
    std::int32_t _playerCarId = -1;
};

}  // namespace vexa::game::race::logic
