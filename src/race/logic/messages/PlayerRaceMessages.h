#pragma once

#include "data/socket/SocketMessageWriter.h"
#include "race/logic/messages/RaceMessageEnums.h"

#include <cstdint>
#include <vector>

namespace vexa::game::race::logic
{

// The codes of the messages the client sends during a race, element 0 of each.
enum class PlayerRaceCommand : std::int32_t
{
    TriggerPowerUp = 0,
    TogglePitStop = 1,
    Tutorial = 3,
    SendEmoticon = 4,
    MuteOpponent = 5,
    TriggerSignalHorn = 6,
    DebugTriggerPowerUp = 11,
    DebugFreezeCar = 12,
    DebugPlaceObstacles = 13,
    DebugDestroyObstacles = 14,
    DebugTogglePitStop = 15,
};

// The bytes of each message the player's actions send to the server.
class PlayerRaceMessages
{
public:
    using Bytes = std::vector<std::uint8_t>;

    // The horizontal area of a power-up trigger is always the left one.
    static constexpr Area TriggerAreaH = Area::Left;

    // [0, car_id, power_up_id, area_h, area_v]
    static Bytes TriggerPowerUp(std::int32_t carId, std::uint32_t powerUpId, Area areaV);
    // [1, car_id, on]: true asks to enter the pit lane.
    static Bytes TogglePitStop(std::int32_t carId, bool on);
    // [3]
    static Bytes Tutorial();
    // [4, car_id, emoticon]
    static Bytes SendEmoticon(std::int32_t carId, std::int32_t emoticonId);
    // [5, car_id, mute]
    static Bytes MuteOpponent(std::int32_t carId, bool mute);
    // [6, car_id]
    static Bytes TriggerSignalHorn(std::int32_t carId);

    // Developer input only.
#if VEXA_DEVELOPER_BUILD
    // The developer messages: only a developer build can send them.
    // [11, car_id, power_up_id, 3, area]
    static Bytes DebugTriggerPowerUp(std::int32_t carId, std::uint32_t powerUpId, Area areaV);
    // [12, car_id]
    static Bytes DebugFreezeCar(std::int32_t carId);
    // [13]
    static Bytes DebugPlaceObstacles();
    // [14]
    static Bytes DebugDestroyObstacles();
    // [15, car_id, on]
    static Bytes DebugTogglePitStop(std::int32_t carId, bool on);
#endif
};

}  // namespace vexa::game::race::logic
