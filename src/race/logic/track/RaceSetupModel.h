#pragma once

#include "platform/ioc/Inject.h"
#include "platform/ioc/Injectable.h"
#include "race/logic/track/IRaceSetupModel.h"

#include <unordered_map>

namespace vexa::game::race::logic
{

// The race setup store, one for the whole run. It takes the race configuration row of the game data once,
// when it is created (or, when none was usable then, at the next fill).
class RaceSetupModel final : public vexa::platform::Injectable, public IRaceSetupModel
{
public:
    vexa::platform::Inject<IEntityModel> GameDataModel{this, ModelTypes::GameData};

    void PostConstruct() override;

    EntityList& Entities() override { return _entities; }
    const EntityList& Entities() const override { return _entities; }

    std::int32_t PlayerCarId() const override { return _playerCarId; }
    void SetPlayerCarId(std::int32_t carId) override { _playerCarId = carId; }
    std::int32_t NumOfCars() const override { return _numOfCars; }
    void SetNumOfCars(std::int32_t count) override { _numOfCars = count; }
    std::int32_t PitEndIndexPitLane() const override { return _pitEndIndexPitLane; }
    std::int32_t PitEndIndexRaceLane() const override { return _pitEndIndexRaceLane; }
    std::int32_t PitStartIndexPitLane() const override { return _pitStartIndexPitLane; }
    std::int32_t PitStartIndexRaceLane() const override { return _pitStartIndexRaceLane; }
    std::shared_ptr<const RaceConfigEntity> RaceConfig() const override;
    std::shared_ptr<const PathSpline> SplinePit() const override { return _splinePit; }
    std::shared_ptr<const PathSpline> SplineRace() const override { return _splineRace; }

    void Init(const Segments& segments, const PowerUps& powerUps) override;
    const PowerUps& PowerUpRows() const override { return _powerUpRows; }
    std::shared_ptr<PowerUpEntity> GetUniquePowerUpByPowerUpId(std::uint32_t powerUpId) const override;
    std::vector<SectionRun> GetSectionsForFlag(std::int32_t flag) const override;

    void Clear() override;
    RaceSetupResult Fill(const EntityList& payload, const UserEntity* ownUser) override;

private:
    // The first configuration row of the game data, with its section step set; none when there is no row
    // or its sections per segment are below 1.
    void TakeRaceConfig();
    RaceSetupResult Refuse(RaceSetupResult result);

    EntityList _entities;
    std::shared_ptr<RaceConfigEntity> _raceConfig;
    std::shared_ptr<PathSpline> _splineRace;
    std::shared_ptr<PathSpline> _splinePit;
    std::unordered_map<std::uint32_t, std::shared_ptr<PowerUpEntity>> _powerUps;
    PowerUps _powerUpRows;
    Segments _segments;
    std::int32_t _playerCarId = -1;
    std::int32_t _numOfCars = 0;
    std::int32_t _pitStartIndexPitLane = 0;
    std::int32_t _pitStartIndexRaceLane = 0;
    std::int32_t _pitEndIndexPitLane = 0;
    std::int32_t _pitEndIndexRaceLane = 0;
};

}  // namespace vexa::game::race::logic
