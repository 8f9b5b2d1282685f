#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

namespace vexa::testserver
{

// Checks the game client's race messages as the game server would: every message that names a car must
// name the sender's own, and the developer messages (codes 11 to 15) are taken only by a server started
// for debugging, where the developer's trigger, freeze and pit stop (11, 12, 15) may name any car of the
// race (car ids 0 to raceCars - 1). Frames that are not such a message (the client-ready message,
// undecodable bytes) pass.
class PlayerMessageValidator
{
public:
    // The reason the frame is refused, or an empty text when it is accepted.
    static std::string Problem(const nlohmann::json& decoded, std::int32_t senderCarId, bool debug,
                               std::int32_t raceCars);
};

}  // namespace vexa::testserver
