#pragma once

#include <string>

namespace vexa::game
{

// Build settings of the remote service. The Main context may bind one; without it the defaults apply.
struct RemoteServiceSettings
{
    // The production API host, used until the gateway names another.
    std::string DefaultGameUrl = "api.vexa-racing.example";
    // The "OS" header: the platform as the game server knows it.
    std::string OperatingSystem = "Android";
};

}  // namespace vexa::game
