#pragma once

#include "data/stores/IEntityModel.h"
#include "race/logic/track/RaceSetupResult.h"
#include "race/logic/playback/SectionHighlightVo.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace vexa::game
{
class PowerUpEntity;
class RaceConfigEntity;
class RacetrackSegmentEntity;
class UserEntity;
}  // namespace vexa::game

namespace vexa::game::race::logic
{

class PathSpline;

// Everything fixed for the race being entered: its rows (Race, RaceSubscription, Vehicle, Racetrack), the
// player's car, the race configuration, the race-lane and pit-lane splines, the race's power-ups by id and
// the runs of flagged sections. It keeps the last race until the next one is filled in.
class IRaceSetupModel : public IEntityModel
{
public:
    using Segments = std::vector<std::shared_ptr<RacetrackSegmentEntity>>;
    using PowerUps = std::vector<std::shared_ptr<PowerUpEntity>>;
    using SectionRun = std::vector<SectionHighlightVo>;

    // The 0-based position of the player's car in the race; -1 after Clear.
    virtual std::int32_t PlayerCarId() const = 0;
    virtual void SetPlayerCarId(std::int32_t carId) = 0;
    // Lowered by one when a car is destroyed.
    virtual std::int32_t NumOfCars() const = 0;
    virtual void SetNumOfCars(std::int32_t count) = 0;
    // Where the pit lane leaves and rejoins, as control-point positions on each spline.
    virtual std::int32_t PitEndIndexPitLane() const = 0;
    virtual std::int32_t PitEndIndexRaceLane() const = 0;
    virtual std::int32_t PitStartIndexPitLane() const = 0;
    virtual std::int32_t PitStartIndexRaceLane() const = 0;
    // None when no usable configuration row was there.
    virtual std::shared_ptr<const RaceConfigEntity> RaceConfig() const = 0;
    // None between Clear and Init.
    virtual std::shared_ptr<const PathSpline> SplinePit() const = 0;
    virtual std::shared_ptr<const PathSpline> SplineRace() const = 0;

    // Builds the lanes from the segments (in track order) and the power-up catalogue; the first power-up
    // of an id wins.
    virtual void Init(const Segments& segments, const PowerUps& powerUps) = 0;
    // The catalogue's rows as Init was given them, in order, repeats included.
    virtual const PowerUps& PowerUpRows() const = 0;
    // None for an id the race's catalogue lacks.
    virtual std::shared_ptr<PowerUpEntity> GetUniquePowerUpByPowerUpId(std::uint32_t powerUpId) const = 0;
    // The runs of consecutive race-lane sections whose flag word has bit `flag`; a run across the line is
    // one run, first in the list.
    virtual std::vector<SectionRun> GetSectionsForFlag(std::int32_t flag) const = 0;

    // Drops the race's rows, player, car count, splines, catalogue and segments; keeps the configuration
    // and the pit indices. Call it through this interface: the store's own Clear drops only the rows.
    virtual void Clear() = 0;
    // Clears, then fills the setup from the reply of "/race/startRace" for the logged-in `ownUser`. On any
    // result but Ready the setup stays cleared and the race must not be entered.
    virtual RaceSetupResult Fill(const EntityList& payload, const UserEntity* ownUser) = 0;
};

}  // namespace vexa::game::race::logic
