/*
 * Declares the signals that connect the race's logic to its commands and listeners, with the
 * payload types listed after the name in dispatch order. A slot update for the player's car, for
 * example, goes into RaceModel, which stores the row and dispatches PowerUpSlotChangedSignal with
 * the slot, the row and the raw message. Changing a payload here means changing its dispatchers
 * and listeners as well.
 */
#pragma once

#include "platform/ioc/Signal.h"
#include "race/logic/RaceEnums.h"
#include "race/logic/messages/CarStatsVos.h"
#include "race/logic/messages/RaceMessageEnums.h"
#include "race/logic/messages/RaceStateVos.h"

#include <cstdint>
#include <memory>
#include <vector>

// Rows and objects travel by pointer and are declared only: a file that reads them includes their headers.
namespace vexa::platform
{
class GameObject;
}

namespace vexa::game
{
class PowerUpEntity;
// Giving the underlying type makes the enum usable by value without its enumerators. It must match
// the type in the full definition, or a file that sees both will not compile.
enum class TutorialSteps : std::int32_t;
}  // namespace vexa::game

namespace vexa::game::race::logic
{

struct RaceAnimationVo;

// A shared_ptr may point to a type that is only declared, which lets the payloads below name rows
// without their headers.
template <typename T>
using Shared = std::shared_ptr<T>;

// Signals that fire a command (bound by the scan of the commands' declarations).
VEXA_SIGNAL(LeaveRaceSignal);
VEXA_SIGNAL(ShowRaceResultSignal);
VEXA_SIGNAL(PowerUpActivationSignal, bool, Shared<PowerUpEntity>, PowerUpActivationStatsVo, float);
VEXA_SIGNAL(PowerUpEffectSignal, bool, Shared<PowerUpEntity>, PowerUpEffectStatsVo);
VEXA_SIGNAL(MuteOpponentSignal, bool);
VEXA_SIGNAL(SendEmoticonSignal, std::int32_t);
VEXA_SIGNAL(TogglePitStopSignal, bool);
VEXA_SIGNAL(TriggerPowerUpSlotSignal, std::int32_t, Area);
VEXA_SIGNAL(TriggerSignalHornSignal);
VEXA_SIGNAL(TutorialSignal);
VEXA_SIGNAL(PrePoolUsedPowerUpsSignal, std::vector<std::uint32_t>);
// The object travels as a raw pointer, so the signal does not keep it alive; whoever dispatches it
// has to make sure that it outlives the handling.
VEXA_SIGNAL(ShowRaceTutorialStepSignal, TutorialSteps, vexa::platform::GameObject*);
VEXA_SIGNAL(DebugPlaceObstaclesSignal);
VEXA_SIGNAL(DebugDestroyObstaclesSignal);
VEXA_SIGNAL(DebugFreezeCarSignal, std::int32_t);
// The first two arguments are both integers and convert into each other silently, so swapping them
// still compiles.
VEXA_SIGNAL(DebugTriggerPowerUpSignal, std::int32_t, std::uint32_t, Area);
VEXA_SIGNAL(DebugTogglePitStopSignal, bool, std::int32_t);
// Bound nowhere: only a camera debug tool listens.
VEXA_NOTIFICATION(DebugToggleCameraRotationSignal, bool);

// Signals without a command, each a singleton of the Race context.
VEXA_NOTIFICATION(CarDestroyedSignal, CarDestroyedStatsVo);
VEXA_NOTIFICATION(DrivingLaneChangedSignal, DrivingLaneStatsVo);
VEXA_NOTIFICATION(EnergyPerSecondChangedSignal, EnergyPerSecondStatsVo);
VEXA_NOTIFICATION(EnergyRechargeRateChangedSignal, EnergyRechargeRateStatsVo);
VEXA_NOTIFICATION(HpChangedSignal, HpStatsVo);
VEXA_NOTIFICATION(EnergyChangedSignal, EnergyChangedStatsVo);
VEXA_NOTIFICATION(HonkSignal, SignalHornStatsVo);
VEXA_NOTIFICATION(LapTimeChangedSignal, LapTimeStatsVo);
VEXA_NOTIFICATION(LapTokenChangedSignal, LapTokenStatsVo);
VEXA_NOTIFICATION(LiftedChangedSignal, bool, LiftedStatsVo);
VEXA_NOTIFICATION(BurrowedChangedSignal, bool, BurrowedStatsVo);
// RaceModel dispatches this for the player's car only, as it does the power-up energy, slot and
// upcoming power-up signals below.
VEXA_NOTIFICATION(PitStopFlagChangedSignal, PitStopFlagStatsVo);
VEXA_NOTIFICATION(PitLaneChangedSignal, PitLaneStatsVo);
VEXA_NOTIFICATION(EmoticonSignal, EmoticonStatsVo);
VEXA_NOTIFICATION(UserInfoSignal, UserInfoStatsVo);
VEXA_NOTIFICATION(PerkSetupSignal, PerkSetupStatsVo);
VEXA_NOTIFICATION(PitLaneRepairChangedSignal, PitLaneRepairStatsVo);
VEXA_NOTIFICATION(PositionChangedSignal, PositionStatsVo);
VEXA_NOTIFICATION(PowerUpEffectDurationUpdateSignal, bool, PowerUpEffectDurationUpdateVo);
VEXA_NOTIFICATION(PowerUpEnergyChangedSignal, PowerUpEnergyStatsVo);
// The slot number comes first and repeats the slot field of the message. The row is null when the
// setup model has none for the message's power-up id.
VEXA_NOTIFICATION(PowerUpSlotChangedSignal, std::int32_t, Shared<PowerUpEntity>, PowerUpSlotStatsVo);
VEXA_NOTIFICATION(PowerUpSegmentInfoChangedSignal, Shared<PowerUpEntity>, PowerUpSegmentInfoStatsVo);
VEXA_NOTIFICATION(RaceResetSignal);
VEXA_NOTIFICATION(RaceStartSignal);
VEXA_NOTIFICATION(EndRaceSignal, RaceEndStateVo);
VEXA_NOTIFICATION(RaceCountdownSignal, RaceCountdownStateVo);
VEXA_NOTIFICATION(StartPositionSignal, StartPositionStatsVo);
// Carries only the row and not the message, so on a null row a listener cannot tell which id was
// sent.
VEXA_NOTIFICATION(UpcomingPowerUpChangedSignal, Shared<PowerUpEntity>);
// Two plain bools, told apart by position alone; the compiler will not notice if they are swapped.
VEXA_NOTIFICATION(BlockPowerUpUsageSignal, bool, bool);
VEXA_NOTIFICATION(EliminationDelaySignal, float);
VEXA_NOTIFICATION(BlockInputSignal, bool);
VEXA_NOTIFICATION(FollowTargetSignal, Shared<RaceAnimationVo>);
VEXA_NOTIFICATION(PowerUpSelectedSignal, Shared<PowerUpEntity>);
VEXA_NOTIFICATION(ShowRaceViewSignal);
VEXA_NOTIFICATION(ToggleCameraZoomSignal);
VEXA_NOTIFICATION(ConnectivityStatusSignal, ConnectivityStatus);
VEXA_NOTIFICATION(LatencySignal, std::int32_t);
VEXA_NOTIFICATION(SwitchCameraTargetSignal);

}  // namespace vexa::game::race::logic
