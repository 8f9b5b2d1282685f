#pragma once

#include "developer/DeveloperBuild.h"

#include <string_view>

namespace vexa::game::developer
{

// A developer's local connection switches. Nothing in the client reads them: the API host comes from the
// gateway call alone. They ship without a login token, a user name or a proxy address; a developer who
// needs those sets them in a local, uncommitted copy.
struct LocalConfig
{
    static constexpr bool UseProxy = false;
    static constexpr std::string_view ProxyUrl = "";
    static constexpr std::string_view UserName = "";
    static constexpr std::string_view GameUrl = "";
    static constexpr std::string_view AdminLoginToken = "";
    static constexpr std::string_view HttpProtocol = "https";
    static constexpr std::string_view SocketProtocol = "wss";
    static constexpr bool DoInstantRace = false;
    static constexpr int InstantRacetrackId = 1;
    static constexpr bool ShowDebugRaceView = false;
    static constexpr bool SkipSai = false;
};

}  // namespace vexa::game::developer
