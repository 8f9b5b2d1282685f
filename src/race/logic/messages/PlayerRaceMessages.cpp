/*
 * Builds the bytes of the messages a player sends during a race by passing a command code, then
 * the arguments, to SocketMessageWriter::Write. The functions keep no state, check no argument and
 * send nothing; the caller receives the bytes by value. The order and types of the arguments form
 * the message's layout, so changing either changes what the server is given.
 */
#include "race/logic/messages/PlayerRaceMessages.h"

namespace vexa::game::race::logic
{
namespace
{
// This number goes out as element 0, so renumbering PlayerRaceCommand changes the protocol; its
// gaps count too, Tutorial being 3 and not 2.
constexpr std::int32_t Code(PlayerRaceCommand command) { return static_cast<std::int32_t>(command); }
constexpr std::int32_t Number(Area area) { return static_cast<std::int32_t>(area); }
}  // namespace

PlayerRaceMessages::Bytes PlayerRaceMessages::TriggerPowerUp(std::int32_t carId, std::uint32_t powerUpId,
                                                             Area areaV)
{
    // For car 2, power-up 7 and Area::Top the elements are 0, 2, 7, 3, 0; the 3 is the fixed
    // Area::Left.
    return SocketMessageWriter::Write(Code(PlayerRaceCommand::TriggerPowerUp), carId, powerUpId,
                                      Number(TriggerAreaH), Number(areaV));
}

PlayerRaceMessages::Bytes PlayerRaceMessages::TogglePitStop(std::int32_t carId, bool on)
{
    // Carries the wanted state, not a request to flip it, so the caller must know which one it
    // wants.
    return SocketMessageWriter::Write(Code(PlayerRaceCommand::TogglePitStop), carId, on);
}

PlayerRaceMessages::Bytes PlayerRaceMessages::Tutorial()
{
    return SocketMessageWriter::Write(Code(PlayerRaceCommand::Tutorial));
}

PlayerRaceMessages::Bytes PlayerRaceMessages::SendEmoticon(std::int32_t carId, std::int32_t emoticonId)
{
    return SocketMessageWriter::Write(Code(PlayerRaceCommand::SendEmoticon), carId, emoticonId);
}

PlayerRaceMessages::Bytes PlayerRaceMessages::MuteOpponent(std::int32_t carId, bool mute)
{
    return SocketMessageWriter::Write(Code(PlayerRaceCommand::MuteOpponent), carId, mute);
}

PlayerRaceMessages::Bytes PlayerRaceMessages::TriggerSignalHorn(std::int32_t carId)
{
    return SocketMessageWriter::Write(Code(PlayerRaceCommand::TriggerSignalHorn), carId);
}

#if VEXA_DEVELOPER_BUILD
PlayerRaceMessages::Bytes PlayerRaceMessages::DebugTriggerPowerUp(std::int32_t carId, std::uint32_t powerUpId,
                                                                  Area areaV)
{
    // Differs from TriggerPowerUp in element 0 alone, 11 instead of 0.
    return SocketMessageWriter::Write(Code(PlayerRaceCommand::DebugTriggerPowerUp), carId, powerUpId,
                                      Number(TriggerAreaH), Number(areaV));
}

PlayerRaceMessages::Bytes PlayerRaceMessages::DebugFreezeCar(std::int32_t carId)
{
    return SocketMessageWriter::Write(Code(PlayerRaceCommand::DebugFreezeCar), carId);
}

PlayerRaceMessages::Bytes PlayerRaceMessages::DebugPlaceObstacles()
{
    return SocketMessageWriter::Write(Code(PlayerRaceCommand::DebugPlaceObstacles));
}

PlayerRaceMessages::Bytes PlayerRaceMessages::DebugDestroyObstacles()
{
    return SocketMessageWriter::Write(Code(PlayerRaceCommand::DebugDestroyObstacles));
}

PlayerRaceMessages::Bytes PlayerRaceMessages::DebugTogglePitStop(std::int32_t carId, bool on)
{
    return SocketMessageWriter::Write(Code(PlayerRaceCommand::DebugTogglePitStop), carId, on);
}
#endif

}  // namespace vexa::game::race::logic
