#pragma once

#include "framework/localisation/TextFormatter.h"

#include <string>
#include <string_view>
#include <vector>

namespace vexa::game
{

// The client's one logging facade. Information and warning lines exist only in development builds; a
// release build writes error lines alone (and those reach the client error reporting).
class NLog
{
public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);

    // Composite formats ("{0}"), formatted in the current culture.
    template <typename... Args>
    static void LogFormat(std::string_view format, const Args&... args)
    {
#ifndef NDEBUG
        Log(Compose(format, {ToFormatArgument(args)...}));
#else
        (void)format;
        ((void)args, ...);
#endif
    }
    template <typename... Args>
    static void LogWarningFormat(std::string_view format, const Args&... args)
    {
#ifndef NDEBUG
        LogWarning(Compose(format, {ToFormatArgument(args)...}));
#else
        (void)format;
        ((void)args, ...);
#endif
    }
    template <typename... Args>
    static void LogErrorFormat(std::string_view format, const Args&... args)
    {
        LogError(Compose(format, {ToFormatArgument(args)...}));
    }

private:
    static std::string Compose(std::string_view format, std::vector<FormatArgument> arguments);
};

}  // namespace vexa::game
