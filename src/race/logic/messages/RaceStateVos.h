#pragma once

#include "data/socket/SocketMessageVo.h"

#include <cstdint>
#include <variant>
#include <vector>

namespace vexa::game::race::logic
{

// Base of the race-wide changes that take effect at race time `stamp`.
struct CarStateAnimationVo : SocketMessageVo
{
    double stamp = 0;

    VEXA_SOCKET_MEMBERS(SocketMessageVo, stamp)
};

// [8, stamp, winner_car_id]
struct RaceEndStateVo : CarStateAnimationVo
{
    static constexpr SocketMessageType MessageType = SocketMessageType::StateRaceEnd;

    std::int32_t winner_car_id = 0;

    VEXA_SOCKET_MEMBERS(CarStateAnimationVo, winner_car_id)
};

// [15, time]: the server's race clock now, in seconds.
struct TimeSyncStateVo : SocketMessageVo
{
    static constexpr SocketMessageType MessageType = SocketMessageType::StateTimeSync;

    double time = 0;

    VEXA_SOCKET_MEMBERS(SocketMessageVo, time)
};

// [17, stamp]: the race starts at `stamp`.
struct RaceStartStateVo : CarStateAnimationVo
{
    static constexpr SocketMessageType MessageType = SocketMessageType::StateRaceStart;
};

// [25, time]: whole seconds until the start.
struct RaceCountdownStateVo : SocketMessageVo
{
    static constexpr SocketMessageType MessageType = SocketMessageType::StateCountdown;

    std::int32_t time = 0;

    VEXA_SOCKET_MEMBERS(SocketMessageVo, time)
};

// [37, on, time]: a pause starts, or ends after `time` seconds.
struct PauseStateVo : SocketMessageVo
{
    static constexpr SocketMessageType MessageType = SocketMessageType::StatePause;

    bool on = false;
    double time = 0;

    VEXA_SOCKET_MEMBERS(SocketMessageVo, on, time)
};

// [39, race, step]: show tutorial step race * 10 + step.
struct TutorialStateVo : SocketMessageVo
{
    static constexpr SocketMessageType MessageType = SocketMessageType::StateTutorial;

    std::int32_t race = 0;
    std::int32_t step = 0;

    VEXA_SOCKET_MEMBERS(SocketMessageVo, race, step)

    // race * 10 + step, wide enough for any two members.
    std::int64_t TutorialStep() const { return std::int64_t{race} * 10 + step; }
};

// [63, ids]: the power-ups used in this race, for filling the projectile pools beforehand.
struct UsedPowerUpsIdsVo : SocketMessageVo
{
    static constexpr SocketMessageType MessageType = SocketMessageType::StateUsedPowerUpsIds;

    std::vector<std::uint32_t> ids;

    VEXA_SOCKET_MEMBERS(SocketMessageVo, ids)
};

// A race-wide event held back until its stamp, as read from its frame.
using StateEvent = std::variant<RaceStartStateVo, RaceEndStateVo>;

}  // namespace vexa::game::race::logic
