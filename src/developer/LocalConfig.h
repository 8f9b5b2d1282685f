#pragma once

#include "developer/DeveloperBuild.h"

#include <string_view>

namespace vexa::game::developer
{

// A developer's local connection switches. Nothing in the client reads them: the API host comes from the
// gateway call alone.
struct LocalConnectionSwitches
{
    bool UseProxy = false;
    std::string_view ProxyUrl;
    std::string_view UserName;
    std::string_view GameUrl;
    std::string_view AdminLoginToken;
    std::string_view HttpProtocol = "https";
    std::string_view SocketProtocol = "wss";
    bool DoInstantRace = false;
    int InstantRacetrackId = 1;
    bool ShowDebugRaceView = false;
    bool SkipSai = false;
};

// The switches in use. They ship without a login token, a user name or a proxy address; a developer who
// needs those sets them in a local, uncommitted copy.
inline constexpr LocalConnectionSwitches LocalConfig{};

}  // namespace vexa::game::developer
