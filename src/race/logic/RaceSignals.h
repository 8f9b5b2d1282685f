#pragma once

#include "data/rows/AccountRows.h"
#include "data/rows/CardRows.h"
#include "platform/ioc/Signal.h"
#include "race/logic/messages/CarStatsVos.h"
#include "race/logic/playback/RaceAnimationVo.h"
#include "race/logic/RaceEnums.h"
#include "race/logic/messages/RaceMessageEnums.h"
#include "race/logic/messages/RaceStateVos.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace vexa::platform
{
class GameObject;
}

namespace vexa::game::race::logic
{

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
class PowerUpActivationSignal : public Signal<bool, Shared<PowerUpEntity>, PowerUpActivationStatsVo, float>
{
};
class PowerUpEffectSignal : public Signal<bool, Shared<PowerUpEntity>, PowerUpEffectStatsVo>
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
class CarDestroyedSignal : public Signal<CarDestroyedStatsVo>
{
};
class DrivingLaneChangedSignal : public Signal<DrivingLaneStatsVo>
{
};
class EnergyPerSecondChangedSignal : public Signal<EnergyPerSecondStatsVo>
{
};
class EnergyRechargeRateChangedSignal : public Signal<EnergyRechargeRateStatsVo>
{
};
class HpChangedSignal : public Signal<HpStatsVo>
{
};
class EnergyChangedSignal : public Signal<EnergyChangedStatsVo>
{
};
class HonkSignal : public Signal<SignalHornStatsVo>
{
};
class LapTimeChangedSignal : public Signal<LapTimeStatsVo>
{
};
class LapTokenChangedSignal : public Signal<LapTokenStatsVo>
{
};
class LiftedChangedSignal : public Signal<bool, LiftedStatsVo>
{
};
class BurrowedChangedSignal : public Signal<bool, BurrowedStatsVo>
{
};
class PitStopFlagChangedSignal : public Signal<PitStopFlagStatsVo>
{
};
class PitLaneChangedSignal : public Signal<PitLaneStatsVo>
{
};
class EmoticonSignal : public Signal<EmoticonStatsVo>
{
};
class UserInfoSignal : public Signal<UserInfoStatsVo>
{
};
class PerkSetupSignal : public Signal<PerkSetupStatsVo>
{
};
class PitLaneRepairChangedSignal : public Signal<PitLaneRepairStatsVo>
{
};
class PositionChangedSignal : public Signal<PositionStatsVo>
{
};
class PowerUpEffectDurationUpdateSignal : public Signal<bool, PowerUpEffectDurationUpdateVo>
{
};
class PowerUpEnergyChangedSignal : public Signal<PowerUpEnergyStatsVo>
{
};
class PowerUpSlotChangedSignal : public Signal<std::int32_t, Shared<PowerUpEntity>, PowerUpSlotStatsVo>
{
};
class PowerUpSegmentInfoChangedSignal : public Signal<Shared<PowerUpEntity>, PowerUpSegmentInfoStatsVo>
{
};
class RaceResetSignal : public Signal<>
{
};
class RaceStartSignal : public Signal<>
{
};
class EndRaceSignal : public Signal<RaceEndStateVo>
{
};
class RaceCountdownSignal : public Signal<RaceCountdownStateVo>
{
};
class StartPositionSignal : public Signal<StartPositionStatsVo>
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
