#pragma once

#include "developer/DeveloperBuild.h"

#include <string_view>

namespace vexa::game::developer
{

// The template a developer copies into a local configuration: a proxy switched on, with a placeholder
// where the developer's own machine goes.
struct LocalConfigDefault
{
    static constexpr bool UseProxy = true;
    static constexpr std::string_view ProxyUrl = "your-ip";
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
