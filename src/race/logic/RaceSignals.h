#pragma once

#include "data/AccountRows.h"
#include "data/CardRows.h"
#include "platform/ioc/Signal.h"
#include "race/logic/RaceEnums.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace vexa::platform
{
class GameObject;
}

namespace vexa::game::race::logic
{

// The race messages that travel as payloads; each is read from its server frame.
class BurrowedStatsVo;
class CarDestroyedStatsVo;
class DrivingLaneStatsVo;
class EmoticonStatsVo;
class EnergyChangedStatsVo;
class EnergyPerSecondStatsVo;
class EnergyRechargeRateStatsVo;
class HpStatsVo;
class LapTimeStatsVo;
class LapTokenStatsVo;
class LiftedStatsVo;
class PerkSetupStatsVo;
class PitLaneRepairStatsVo;
class PitLaneStatsVo;
class PitStopFlagStatsVo;
class PositionStatsVo;
class PowerUpActivationStatsVo;
class PowerUpEffectDurationUpdateVo;
class PowerUpEffectStatsVo;
class PowerUpEnergyStatsVo;
class PowerUpSegmentInfoStatsVo;
class PowerUpSlotStatsVo;
class RaceCountdownStateVo;
class RaceEndStateVo;
class RaceAnimationVo;
class SignalHornStatsVo;
class StartPositionStatsVo;
class UserInfoStatsVo;

// A power-up's quarter of the screen, as the player's touch reports it.
enum class Area : std::int32_t
{
    Top = 0,
    Right = 1,
    Bottom = 2,
    Left = 3,
};

template <typename T>
using Shared = std::shared_ptr<T>;
using vexa::platform::Signal;

// Signals that fire a command (bound by the scan of the commands' declarations).
class LeaveRaceSignal : public Signal<>
{
};
class ShowRaceResultSignal : public Signal<>
{
};
class PowerUpActivationSignal
    : public Signal<bool, Shared<PowerUpEntity>, Shared<PowerUpActivationStatsVo>, float>
{
};
class PowerUpEffectSignal : public Signal<bool, Shared<PowerUpEntity>, Shared<PowerUpEffectStatsVo>>
{
};
class MuteOpponentSignal : public Signal<bool>
{
};
class SendEmoticonSignal : public Signal<std::int32_t>
{
};
class TogglePitStopSignal : public Signal<bool>
{
};
class TriggerPowerUpSlotSignal : public Signal<std::int32_t, Area>
{
};
class TriggerSignalHornSignal : public Signal<>
{
};
class TutorialSignal : public Signal<>
{
};
class PrePoolUsedPowerUpsSignal : public Signal<std::vector<std::uint32_t>>
{
};
class ShowRaceTutorialStepSignal : public Signal<TutorialSteps, vexa::platform::GameObject*>
{
};
class DebugPlaceObstaclesSignal : public Signal<>
{
};
class DebugDestroyObstaclesSignal : public Signal<>
{
};
class DebugFreezeCarSignal : public Signal<std::int32_t>
{
};
class DebugTriggerPowerUpSignal : public Signal<std::int32_t, std::uint32_t, Area>
{
};
class DebugTogglePitStopSignal : public Signal<bool, std::int32_t>
{
};
// Bound nowhere: only a camera debug tool listens.
class DebugToggleCameraRotationSignal : public Signal<bool>
{
};

// Signals without a command, each a singleton of the Race context.
class CarDestroyedSignal : public Signal<Shared<CarDestroyedStatsVo>>
{
};
class DrivingLaneChangedSignal : public Signal<Shared<DrivingLaneStatsVo>>
{
};
class EnergyPerSecondChangedSignal : public Signal<Shared<EnergyPerSecondStatsVo>>
{
};
class EnergyRechargeRateChangedSignal : public Signal<Shared<EnergyRechargeRateStatsVo>>
{
};
class HpChangedSignal : public Signal<Shared<HpStatsVo>>
{
};
class EnergyChangedSignal : public Signal<Shared<EnergyChangedStatsVo>>
{
};
class HonkSignal : public Signal<Shared<SignalHornStatsVo>>
{
};
class LapTimeChangedSignal : public Signal<Shared<LapTimeStatsVo>>
{
};
class LapTokenChangedSignal : public Signal<Shared<LapTokenStatsVo>>
{
};
class LiftedChangedSignal : public Signal<bool, Shared<LiftedStatsVo>>
{
};
class BurrowedChangedSignal : public Signal<bool, Shared<BurrowedStatsVo>>
{
};
class PitStopFlagChangedSignal : public Signal<Shared<PitStopFlagStatsVo>>
{
};
class PitLaneChangedSignal : public Signal<Shared<PitLaneStatsVo>>
{
};
class EmoticonSignal : public Signal<Shared<EmoticonStatsVo>>
{
};
class UserInfoSignal : public Signal<Shared<UserInfoStatsVo>>
{
};
class PerkSetupSignal : public Signal<Shared<PerkSetupStatsVo>>
{
};
class PitLaneRepairChangedSignal : public Signal<Shared<PitLaneRepairStatsVo>>
{
};
class PositionChangedSignal : public Signal<Shared<PositionStatsVo>>
{
};
class PowerUpEffectDurationUpdateSignal : public Signal<bool, Shared<PowerUpEffectDurationUpdateVo>>
{
};
class PowerUpEnergyChangedSignal : public Signal<Shared<PowerUpEnergyStatsVo>>
{
};
class PowerUpSlotChangedSignal
    : public Signal<std::int32_t, Shared<PowerUpEntity>, Shared<PowerUpSlotStatsVo>>
{
};
class PowerUpSegmentInfoChangedSignal
    : public Signal<Shared<PowerUpEntity>, Shared<PowerUpSegmentInfoStatsVo>>
{
};
class RaceResetSignal : public Signal<>
{
};
class RaceStartSignal : public Signal<>
{
};
class EndRaceSignal : public Signal<Shared<RaceEndStateVo>>
{
};
class RaceCountdownSignal : public Signal<Shared<RaceCountdownStateVo>>
{
};
class StartPositionSignal : public Signal<Shared<StartPositionStatsVo>>
{
};
class UpcomingPowerUpChangedSignal : public Signal<Shared<PowerUpEntity>>
{
};
class BlockPowerUpUsageSignal : public Signal<bool, bool>
{
};
class EliminationDelaySignal : public Signal<float>
{
};
class BlockInputSignal : public Signal<bool>
{
};
class FollowTargetSignal : public Signal<Shared<RaceAnimationVo>>
{
};
class PowerUpSelectedSignal : public Signal<Shared<PowerUpEntity>>
{
};
class ShowRaceViewSignal : public Signal<>
{
};
class ToggleCameraZoomSignal : public Signal<>
{
};
class ConnectivityStatusSignal : public Signal<ConnectivityStatus>
{
};
class LatencySignal : public Signal<std::int32_t>
{
};
class SwitchCameraTargetSignal : public Signal<>
{
};

}  // namespace vexa::game::race::logic
