#pragma once

#include "data/socket/SocketMessageVo.h"

#include <cstdint>
#include <string>
#include <variant>

namespace vexa::game::race::logic
{

// Base of the messages about one car; car ids are the 0-based positions of the cars in the race.
struct CarStatsVo : SocketMessageVo
{
    std::int32_t car_id = 0;

    VEXA_SOCKET_MEMBERS(SocketMessageVo, car_id)
};

// Base of the car events that take effect when the race clock reaches `stamp`.
struct CarStatsAnimationVo : CarStatsVo
{
    double stamp = 0;

    VEXA_SOCKET_MEMBERS(CarStatsVo, stamp)
};

// Car messages applied on arrival.

// [6, car_id, slot, power_up_id, mirrored_power_up_id]; a mirrored id other than 0 is what the slot shows.
struct PowerUpSlotStatsVo : CarStatsVo
{
    static constexpr SocketMessageType MessageType = SocketMessageType::StatsPowerUpSlot;

    std::int32_t slot = 0;
    std::uint32_t power_up_id = 0;
    std::uint32_t mirrored_power_up_id = 0;

    VEXA_SOCKET_MEMBERS(CarStatsVo, slot, power_up_id, mirrored_power_up_id)
};

// [10, car_id, on]: the car's pit-stop request.
struct PitStopFlagStatsVo : CarStatsVo
{
    static constexpr SocketMessageType MessageType = SocketMessageType::StatsPitStopFlag;

    bool on = false;

    VEXA_SOCKET_MEMBERS(CarStatsVo, on)
};

// [19, car_id, power_up_id]: the power-up that comes next into the deck.
struct UpcomingPowerUpStatsVo : CarStatsVo
{
    static constexpr SocketMessageType MessageType = SocketMessageType::StatsUpcomingPowerUp;

    std::uint32_t power_up_id = 0;

    VEXA_SOCKET_MEMBERS(CarStatsVo, power_up_id)
};

// [22, car_id, on]: the car is in the pit lane.
struct PitLaneStatsVo : CarStatsVo
{
    static constexpr SocketMessageType MessageType = SocketMessageType::StatsPitLane;

    bool on = false;

    VEXA_SOCKET_MEMBERS(CarStatsVo, on)
};

// [26, car_id, position, idx, lane, driving_lane, signal_horn]
struct StartPositionStatsVo : CarStatsVo
{
    static constexpr SocketMessageType MessageType = SocketMessageType::StatsStartPosition;

    std::int32_t position = 0;
    std::int32_t idx = 0;
    std::int32_t lane = 0;          // Lane
    std::int32_t driving_lane = 0;  // DrivingLane
    bool signal_horn = false;

    VEXA_SOCKET_MEMBERS(CarStatsVo, position, idx, lane, driving_lane, signal_horn)
};

// [41, car_id, id]: emoticon 0 to 9 sent by that car.
struct EmoticonStatsVo : CarStatsVo
{
    static constexpr SocketMessageType MessageType = SocketMessageType::StatsEmoticon;
    static constexpr std::int32_t EmoticonCount = 10;

    std::int32_t id = 0;

    VEXA_SOCKET_MEMBERS(CarStatsVo, id)
};

// [42, car_id, name, trophies]
struct UserInfoStatsVo : CarStatsVo
{
    static constexpr SocketMessageType MessageType = SocketMessageType::StatsUserInfo;

    std::string name;
    std::int32_t trophies = 0;

    VEXA_SOCKET_MEMBERS(CarStatsVo, name, trophies)
};

// [46, car_id, id, energy]: `id` names the horn's sound effect.
struct SignalHornStatsVo : CarStatsVo
{
    static constexpr SocketMessageType MessageType = SocketMessageType::StatsSignalHorn;

    std::string id;
    std::int32_t energy = 0;

    VEXA_SOCKET_MEMBERS(CarStatsVo, id, energy)
};

// [52, car_id, perk_ids]: the car's perk ids, comma-separated.
struct PerkSetupStatsVo : CarStatsVo
{
    static constexpr SocketMessageType MessageType = SocketMessageType::StatsPerkSetup;

    std::string perk_ids;

    VEXA_SOCKET_MEMBERS(CarStatsVo, perk_ids)
};

// Timed car events: [code, car_id, stamp, own members...].

// [5, car_id, stamp, energy]
struct PowerUpEnergyStatsVo : CarStatsAnimationVo
{
    static constexpr SocketMessageType MessageType = SocketMessageType::StatsPowerUpEnergy;

    double energy = 0;

    VEXA_SOCKET_MEMBERS(CarStatsAnimationVo, energy)
};

// [9, car_id, stamp]
struct CarFinishedAnimationVo : CarStatsAnimationVo
{
    static constexpr SocketMessageType MessageType = SocketMessageType::StatsCarFinished;
};

// [12, car_id, stamp, lap, time]
struct LapTimeStatsVo : CarStatsAnimationVo
{
    static constexpr SocketMessageType MessageType = SocketMessageType::StatsLapTime;

    std::int32_t lap = 0;
    double time = 0;

    VEXA_SOCKET_MEMBERS(CarStatsAnimationVo, lap, time)
};

// [13, car_id, stamp, hp, max_hp, performance]
struct HpStatsVo : CarStatsAnimationVo
{
    static constexpr SocketMessageType MessageType = SocketMessageType::StatsHp;

    std::int32_t hp = 0;
    std::int32_t max_hp = 0;
    std::int32_t performance = 0;  // PerformanceSteps

    VEXA_SOCKET_MEMBERS(CarStatsAnimationVo, hp, max_hp, performance)
};

// [16, car_id, stamp, power_up_id, idx, active]: `idx` is the segment index of the run.
struct PowerUpSegmentInfoStatsVo : CarStatsAnimationVo
{
    static constexpr SocketMessageType MessageType = SocketMessageType::StatsPowerUpSegmentInfo;

    std::uint32_t power_up_id = 0;
    std::int32_t idx = 0;
    bool active = false;

    VEXA_SOCKET_MEMBERS(CarStatsAnimationVo, power_up_id, idx, active)
};

// [18, car_id, stamp, position]: 1 is leading.
struct PositionStatsVo : CarStatsAnimationVo
{
    static constexpr SocketMessageType MessageType = SocketMessageType::StatsPosition;

    std::int32_t position = 0;

    VEXA_SOCKET_MEMBERS(CarStatsAnimationVo, position)
};

// [24, car_id, stamp, tire_id]
struct PitStopStatsVo : CarStatsAnimationVo
{
    static constexpr SocketMessageType MessageType = SocketMessageType::StatsPitStop;

    std::int32_t tire_id = 0;

    VEXA_SOCKET_MEMBERS(CarStatsAnimationVo, tire_id)
};

// [27, car_id, stamp, rate]
struct EnergyRechargeRateStatsVo : CarStatsAnimationVo
{
    static constexpr SocketMessageType MessageType = SocketMessageType::StatsEnergyRechargeRate;

    double rate = 0;

    VEXA_SOCKET_MEMBERS(CarStatsAnimationVo, rate)
};

// [30, car_id, stamp, lap, token]
struct LapTokenStatsVo : CarStatsAnimationVo
{
    static constexpr SocketMessageType MessageType = SocketMessageType::StatsLapToken;

    std::int32_t lap = 0;
    bool token = false;

    VEXA_SOCKET_MEMBERS(CarStatsAnimationVo, lap, token)
};

// [32, car_id, stamp, id, power_up_id, delay, mirrored, cascade, level]: `id` names this use of the power-up
// in its effect and duration messages.
struct PowerUpActivationStatsVo : CarStatsAnimationVo
{
    static constexpr SocketMessageType MessageType = SocketMessageType::StatsPowerUpActivation;

    std::int32_t id = 0;
    std::uint32_t power_up_id = 0;
    double delay = 0;
    bool mirrored = false;
    bool cascade = false;
    std::int32_t level = 0;

    VEXA_SOCKET_MEMBERS(CarStatsAnimationVo, id, power_up_id, delay, mirrored, cascade, level)

    // "id: {0}, powerUpId: {1}, delay: {2}, mirrored: {3}"
    std::string ToString() const;
};

// [33, car_id, stamp, id, power_up_id, active, area, duration, end_state, init_state, initiator_car_id,
// mirrored, level]; `power_up_id` is 1000 + the power-up's id for its effect on the target car.
struct PowerUpEffectStatsVo : CarStatsAnimationVo
{
    static constexpr SocketMessageType MessageType = SocketMessageType::StatsPowerUpEffect;

    std::int32_t id = 0;
    std::uint32_t power_up_id = 0;
    bool active = false;
    std::int32_t area = 0;  // Area
    double duration = 0;
    std::int32_t end_state = 0;   // PowerUpEndState
    std::int32_t init_state = 0;  // PowerUpInitState
    std::int32_t initiator_car_id = 0;
    bool mirrored = false;
    std::int32_t level = 0;

    VEXA_SOCKET_MEMBERS(CarStatsAnimationVo, id, power_up_id, active, area, duration, end_state, init_state,
                        initiator_car_id, mirrored, level)

    // The projectile exploded or melted rather than expired.
    bool Destroyed() const { return end_state > 0; }
};

// [34, car_id, stamp, lifted]
struct LiftedStatsVo : CarStatsAnimationVo
{
    static constexpr SocketMessageType MessageType = SocketMessageType::StatsLifted;

    bool lifted = false;

    VEXA_SOCKET_MEMBERS(CarStatsAnimationVo, lifted)
};

// [35, car_id, stamp]: the car is eliminated.
struct CarDestroyedStatsVo : CarStatsAnimationVo
{
    static constexpr SocketMessageType MessageType = SocketMessageType::StatsCarDestroyed;
};

// [36, car_id, stamp, power_up_id, idx, lane, active]: a section effect starts or ends at section `idx`.
struct PowerUpSectionInfoStatsVo : CarStatsAnimationVo
{
    static constexpr SocketMessageType MessageType = SocketMessageType::StatsPowerUpSectionInfo;

    std::uint32_t power_up_id = 0;
    std::int32_t idx = 0;
    std::int32_t lane = 0;  // Lane
    bool active = false;

    VEXA_SOCKET_MEMBERS(CarStatsAnimationVo, power_up_id, idx, lane, active)
};

// [38, car_id, stamp, on]: repair in the pit lane runs.
struct PitLaneRepairStatsVo : CarStatsAnimationVo
{
    static constexpr SocketMessageType MessageType = SocketMessageType::StatsPitLaneRepair;

    bool on = false;

    VEXA_SOCKET_MEMBERS(CarStatsAnimationVo, on)
};

// [43, car_id, stamp, driving_lane]
struct DrivingLaneStatsVo : CarStatsAnimationVo
{
    static constexpr SocketMessageType MessageType = SocketMessageType::StatsDrivingLane;

    std::int32_t driving_lane = 0;  // DrivingLane

    VEXA_SOCKET_MEMBERS(CarStatsAnimationVo, driving_lane)
};

// [44, car_id, stamp, energy]: energy gained per second.
struct EnergyPerSecondStatsVo : CarStatsAnimationVo
{
    static constexpr SocketMessageType MessageType = SocketMessageType::StatsEnergyPerSecond;

    double energy = 0;

    VEXA_SOCKET_MEMBERS(CarStatsAnimationVo, energy)
};

// [45, car_id, stamp, burrowed]
struct BurrowedStatsVo : CarStatsAnimationVo
{
    static constexpr SocketMessageType MessageType = SocketMessageType::StatsBurrowed;

    bool burrowed = false;

    VEXA_SOCKET_MEMBERS(CarStatsAnimationVo, burrowed)
};

// [47, car_id, stamp, energy]: an energy change, shown as a floating number.
struct EnergyChangedStatsVo : CarStatsAnimationVo
{
    static constexpr SocketMessageType MessageType = SocketMessageType::StatsEnergyChange;

    double energy = 0;

    VEXA_SOCKET_MEMBERS(CarStatsAnimationVo, energy)
};

// [64, car_id, stamp, id, duration]: the running effect `id` now lasts `duration` seconds.
struct PowerUpEffectDurationUpdateVo : CarStatsAnimationVo
{
    static constexpr SocketMessageType MessageType = SocketMessageType::StatsPowerUpEffectDurationUpdate;

    std::int32_t id = 0;
    double duration = 0;

    VEXA_SOCKET_MEMBERS(CarStatsAnimationVo, id, duration)
};

// A timed car event as read from its frame, whichever class its code gives.
using StatsEvent =
    std::variant<PowerUpEnergyStatsVo, CarFinishedAnimationVo, LapTimeStatsVo, HpStatsVo,
                 PowerUpSegmentInfoStatsVo, PositionStatsVo, PitStopStatsVo, EnergyRechargeRateStatsVo,
                 LapTokenStatsVo, PowerUpActivationStatsVo, PowerUpEffectStatsVo, LiftedStatsVo,
                 CarDestroyedStatsVo, PowerUpSectionInfoStatsVo, PitLaneRepairStatsVo, DrivingLaneStatsVo,
                 EnergyPerSecondStatsVo, BurrowedStatsVo, EnergyChangedStatsVo,
                 PowerUpEffectDurationUpdateVo>;

}  // namespace vexa::game::race::logic
