#pragma once

#include "data/socket/SocketMessageVo.h"

#include <cstdint>

namespace vexa::game::race::logic
{

// One item of a timeline: object `id` moves along `lane` from section `idx`, starting at race time `stamp`,
// advancing `delta_t` sections over `time` seconds.
struct AnimationTimeVo : SocketMessageVo
{
    std::int32_t id = 0;
    double stamp = 0;
    std::int32_t lane = 0;  // Lane
    double idx = 0;
    double time = 0;
    double delta_t = 0;

    VEXA_SOCKET_MEMBERS(SocketMessageVo, id, stamp, lane, idx, time, delta_t)
};

// [1, id, stamp, lane, idx, time, delta_t]: the motion of car `id`.
struct AnimationTimeCarVo : AnimationTimeVo
{
    static constexpr SocketMessageType MessageType = SocketMessageType::AnimationCar;
};

// [2, ..., power_up_id, car_id]: the motion of a projectile fired by `car_id`.
struct AnimationObjectVo : AnimationTimeVo
{
    static constexpr SocketMessageType MessageType = SocketMessageType::AnimationObject;

    std::uint32_t power_up_id = 0;
    std::int32_t car_id = 0;

    VEXA_SOCKET_MEMBERS(AnimationTimeVo, power_up_id, car_id)
};

// [3, ..., active, delay]: the motion of the elimination wall; it looks active while `delay` is above 0.
struct EliminationWallAnimationTimeVo : AnimationTimeVo
{
    static constexpr SocketMessageType MessageType = SocketMessageType::AnimationWall;

    bool active = false;
    double delay = 0;

    VEXA_SOCKET_MEMBERS(AnimationTimeVo, active, delay)
};

}  // namespace vexa::game::race::logic
