#include "race/logic/messages/RaceMessageReader.h"

#include <limits>
#include <utility>

namespace vexa::game::race::logic
{

RaceMessageReader::RaceMessageReader(SocketFrameLimits limits)
    : _frames(limits)
{
}

bool RaceMessageReader::ReadStatsEvent(SocketMessageType type, const Bytes& bytes, StatsEvent& event)
{
    using Type = SocketMessageType;
    switch (type)
    {
        case Type::StatsPowerUpEnergy: return ReadInto<PowerUpEnergyStatsVo>(bytes, event);
        case Type::StatsCarFinished: return ReadInto<CarFinishedAnimationVo>(bytes, event);
        case Type::StatsLapTime: return ReadInto<LapTimeStatsVo>(bytes, event);
        case Type::StatsHp: return ReadInto<HpStatsVo>(bytes, event);
        case Type::StatsPowerUpSegmentInfo: return ReadInto<PowerUpSegmentInfoStatsVo>(bytes, event);
        case Type::StatsPosition: return ReadInto<PositionStatsVo>(bytes, event);
        case Type::StatsPitStop: return ReadInto<PitStopStatsVo>(bytes, event);
        case Type::StatsEnergyRechargeRate: return ReadInto<EnergyRechargeRateStatsVo>(bytes, event);
        case Type::StatsLapToken: return ReadInto<LapTokenStatsVo>(bytes, event);
        case Type::StatsPowerUpActivation: return ReadInto<PowerUpActivationStatsVo>(bytes, event);
        case Type::StatsPowerUpEffect: return ReadInto<PowerUpEffectStatsVo>(bytes, event);
        case Type::StatsLifted: return ReadInto<LiftedStatsVo>(bytes, event);
        case Type::StatsCarDestroyed: return ReadInto<CarDestroyedStatsVo>(bytes, event);
        case Type::StatsPowerUpSectionInfo: return ReadInto<PowerUpSectionInfoStatsVo>(bytes, event);
        case Type::StatsPitLaneRepair: return ReadInto<PitLaneRepairStatsVo>(bytes, event);
        case Type::StatsDrivingLane: return ReadInto<DrivingLaneStatsVo>(bytes, event);
        case Type::StatsEnergyPerSecond: return ReadInto<EnergyPerSecondStatsVo>(bytes, event);
        case Type::StatsBurrowed: return ReadInto<BurrowedStatsVo>(bytes, event);
        case Type::StatsEnergyChange: return ReadInto<EnergyChangedStatsVo>(bytes, event);
        case Type::StatsPowerUpEffectDurationUpdate:
            return ReadInto<PowerUpEffectDurationUpdateVo>(bytes, event);
        default: return Fail("the frame is no timed car event");
    }
}

bool RaceMessageReader::CheckCar(const char* member, std::int32_t carId)
{
    if (carId >= 0 && carId < _carCount) return true;
    return Fail("car " + std::to_string(carId) + " is not one of the " + std::to_string(_carCount) +
                " cars (" + member + ")");
}

bool RaceMessageReader::CheckTutorialStep(std::int64_t step)
{
    if (step >= std::numeric_limits<std::int32_t>::min() && step <= std::numeric_limits<std::int32_t>::max())
        return true;
    return Fail("tutorial step " + std::to_string(step) + " is beyond int");
}

bool RaceMessageReader::FailBeyondRange(std::size_t element)
{
    return Fail("element " + std::to_string(element) + " of the frame is beyond the race's range");
}

bool RaceMessageReader::Fail(std::string reason)
{
    _error = std::move(reason);
    return false;
}

}  // namespace vexa::game::race::logic
