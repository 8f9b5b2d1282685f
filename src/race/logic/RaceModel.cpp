/*
 * Filters power-up and pit stop updates down to the player's own car and passes them on as
 * signals, resolving power-up ids to rows through the setup model. Without a setup model no car
 * counts as the player's, so updates are dropped.
 */
#include "race/logic/RaceModel.h"

#include "data/rows/CardRows.h"

namespace vexa::game::race::logic
{

bool RaceModel::IsPlayersCar(std::int32_t carId) const
{
    return RaceSetupModel && carId == RaceSetupModel->PlayerCarId();
}

std::shared_ptr<vexa::game::PowerUpEntity> RaceModel::PowerUp(std::uint32_t powerUpId) const
{
    return RaceSetupModel ? RaceSetupModel->GetUniquePowerUpByPowerUpId(powerUpId) : nullptr;
}

void RaceModel::UpdatePitStopFlag(const PitStopFlagStatsVo& vo)
{
    if (!IsPlayersCar(vo.car_id)) return;
    if (PitStopFlagChangedSignal) PitStopFlagChangedSignal->Dispatch(vo);
}

void RaceModel::UpdatePowerUpEnergy(const PowerUpEnergyStatsVo& vo)
{
    if (!IsPlayersCar(vo.car_id)) return;
    if (PowerUpEnergyChangedSignal) PowerUpEnergyChangedSignal->Dispatch(vo);
}

void RaceModel::UpdatePowerUpSlot(const PowerUpSlotStatsVo& vo)
{
    if (!IsPlayersCar(vo.car_id)) return;
    std::shared_ptr<vexa::game::PowerUpEntity> entity = PowerUp(vo.power_up_id);
    // Stored before the dispatch, so a listener that reads PowerUpSlots already sees the new row.
    // An id without a row stores null over the slot's previous power-up.
    _powerUpSlots[vo.slot] = entity;
    if (PowerUpSlotChangedSignal) PowerUpSlotChangedSignal->Dispatch(vo.slot, entity, vo);
}

void RaceModel::UpdateUpcomingPowerUp(const UpcomingPowerUpStatsVo& vo)
{
    if (!IsPlayersCar(vo.car_id)) return;
    // Listeners receive null when the id has no row.
    if (UpcomingPowerUpChangedSignal) UpcomingPowerUpChangedSignal->Dispatch(PowerUp(vo.power_up_id));
}

}  // namespace vexa::game::race::logic
