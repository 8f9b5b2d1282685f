/*
 * Picks the message class for a timed car event from the frame's type and supplies the checks that
 * the header's templates apply to a message once it has been read. A refusal found by these checks
 * goes through Fail, which stores the reason for Error() and returns false up the call chain. The
 * reason is a single shared string, so it must be fetched before the next read replaces or clears
 * it.
 */
#include "race/logic/messages/RaceMessageReader.h"

#include <limits>
#include <utility>

namespace vexa::game::race::logic
{

// On failure `event` keeps its earlier value, because ReadInto reads and checks a local message
// and moves it over only at the end.
bool RaceMessageReader::ReadStatsEvent(const SocketFrame& frame, StatsEvent& event)
{
    using Type = SocketMessageType;
    switch (frame.Type())
    {
        case Type::StatsPowerUpEnergy: return ReadInto<PowerUpEnergyStatsVo>(frame, event);
        case Type::StatsCarFinished: return ReadInto<CarFinishedAnimationVo>(frame, event);
        case Type::StatsLapTime: return ReadInto<LapTimeStatsVo>(frame, event);
        case Type::StatsHp: return ReadInto<HpStatsVo>(frame, event);
        case Type::StatsPowerUpSegmentInfo: return ReadInto<PowerUpSegmentInfoStatsVo>(frame, event);
        case Type::StatsPosition: return ReadInto<PositionStatsVo>(frame, event);
        case Type::StatsPitStop: return ReadInto<PitStopStatsVo>(frame, event);
        case Type::StatsEnergyRechargeRate: return ReadInto<EnergyRechargeRateStatsVo>(frame, event);
        case Type::StatsLapToken: return ReadInto<LapTokenStatsVo>(frame, event);
        case Type::StatsPowerUpActivation: return ReadInto<PowerUpActivationStatsVo>(frame, event);
        case Type::StatsPowerUpEffect: return ReadInto<PowerUpEffectStatsVo>(frame, event);
        case Type::StatsLifted: return ReadInto<LiftedStatsVo>(frame, event);
        case Type::StatsCarDestroyed: return ReadInto<CarDestroyedStatsVo>(frame, event);
        case Type::StatsPowerUpSectionInfo: return ReadInto<PowerUpSectionInfoStatsVo>(frame, event);
        case Type::StatsPitLaneRepair: return ReadInto<PitLaneRepairStatsVo>(frame, event);
        case Type::StatsDrivingLane: return ReadInto<DrivingLaneStatsVo>(frame, event);
        case Type::StatsEnergyPerSecond: return ReadInto<EnergyPerSecondStatsVo>(frame, event);
        case Type::StatsBurrowed: return ReadInto<BurrowedStatsVo>(frame, event);
        case Type::StatsEnergyChange: return ReadInto<EnergyChangedStatsVo>(frame, event);
        case Type::StatsPowerUpEffectDurationUpdate:
            return ReadInto<PowerUpEffectDurationUpdateVo>(frame, event);
        // Types without a case, StateRaceEnd for example, are refused unread, so a new timed car
        // event needs its own case above.
        default: return Fail("the frame is no timed car event");
    }
}

bool RaceMessageReader::CheckCar(const char* member, std::int32_t carId)
{
    // With 4 cars, ids 0 to 3 pass and -1 and 4 fail; while the count is still 0 no id passes.
    if (carId >= 0 && carId < _carCount) return true;
    return Fail("car " + std::to_string(carId) + " is not one of the " + std::to_string(_carCount) +
                " cars (" + member + ")");
}

bool RaceMessageReader::CheckTutorialStep(std::int64_t step)
{
    // The sum arrives in 64 bits because two valid ints can exceed one: race 300000000 and step 0
    // give 3000000000, above the limit of 2147483647.
    if (step >= std::numeric_limits<std::int32_t>::min() && step <= std::numeric_limits<std::int32_t>::max())
        return true;
    return Fail("tutorial step " + std::to_string(step) + " is beyond int");
}

bool RaceMessageReader::FailBeyondRange(std::size_t element)
{
    // NaN ends here too, since MagnitudeCheck asks whether the value is within the limit, and that
    // comparison is false for NaN.
    return Fail("element " + std::to_string(element) + " of the frame is beyond the race's range");
}

bool RaceMessageReader::Fail(std::string reason)
{
    _error = std::move(reason);
    return false;
}

}  // namespace vexa::game::race::logic
