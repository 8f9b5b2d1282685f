/*
 * Names the wire codes and tells whether a raw integer is one of them, so that a number read from
 * a frame can be checked before it is cast to the enum. The enum and the switch hold the same
 * codes and are kept in step by hand: a code added only to the enum compiles, yet the check still
 * answers false for it.
 */
#pragma once

#include <cstdint>

namespace vexa::game
{

// The codes of the game socket's messages, element 0 of every frame. Codes missing here are not defined.
enum class SocketMessageType : std::int32_t
{
    // Zero is a real code, so a value-initialised type, as in a fresh SocketMessageVo, equals this
    // one and cannot serve as "no message".
    StateRaceReset = 0,
    AnimationCar = 1,
    AnimationObject = 2,
    AnimationWall = 3,
    StatsPowerUpEnergy = 5,
    StatsPowerUpSlot = 6,
    StateRaceEnd = 8,
    StatsCarFinished = 9,
    StatsPitStopFlag = 10,
    StatsLapTime = 12,
    StatsHp = 13,
    StateTimeSync = 15,
    StatsPowerUpSegmentInfo = 16,
    StateRaceStart = 17,
    StatsPosition = 18,
    StatsUpcomingPowerUp = 19,
    StatsPitLane = 22,
    StatsPitStop = 24,
    StateCountdown = 25,
    StatsStartPosition = 26,
    StatsEnergyRechargeRate = 27,
    StatsLapToken = 30,
    StatsPowerUpActivation = 32,
    StatsPowerUpEffect = 33,
    StatsLifted = 34,
    StatsCarDestroyed = 35,
    StatsPowerUpSectionInfo = 36,
    StatePause = 37,
    StatsPitLaneRepair = 38,
    StateTutorial = 39,
    StateRaceResult = 40,
    StatsEmoticon = 41,
    StatsUserInfo = 42,
    StatsDrivingLane = 43,
    StatsEnergyPerSecond = 44,
    StatsBurrowed = 45,
    StatsSignalHorn = 46,
    StatsEnergyChange = 47,
    MatchmakingProgress = 50,
    MatchFound = 51,
    StatsPerkSetup = 52,
    SocketState = 60,
    // Sent by the client, as SocketStateController's answer to a SocketState frame that reports a
    // race.
    SocketClientReady = 61,
    StateUsedPowerUpsIds = 63,
    StatsPowerUpEffectDurationUpdate = 64,
};

// True for the codes listed above.
constexpr bool IsKnownSocketMessageType(std::int64_t code)
{
    // Compared at the full 64 bits: 4294967296 narrowed to 32 bits would become 0 and pass as
    // StateRaceReset, but here it matches no case.
    switch (code)
    {
        case 0:
        case 1:
        case 2:
        case 3:
        case 5:
        case 6:
        case 8:
        case 9:
        case 10:
        case 12:
        case 13:
        case 15:
        case 16:
        case 17:
        case 18:
        case 19:
        case 22:
        case 24:
        case 25:
        case 26:
        case 27:
        case 30:
        case 32:
        case 33:
        case 34:
        case 35:
        case 36:
        case 37:
        case 38:
        case 39:
        case 40:
        case 41:
        case 42:
        case 43:
        case 44:
        case 45:
        case 46:
        case 47:
        case 50:
        case 51:
        case 52:
        case 60:
        case 61:
        case 63:
        case 64: return true;
        // Negative numbers and the gaps in the numbering, such as 4, 7 and 11, end here.
        default: return false;
    }
}

}  // namespace vexa::game
