#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace vexa::platform
{

enum class LogLevel
{
    Debug = 0,
    Info = 1,
    Warning = 2,
    Error = 3,
};

std::string_view ToString(LogLevel level);

// The engine's console: one process-wide sink, safe to call from any thread.
// Lines below the minimum level are dropped before formatting reaches the sink.
class Log
{
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Write(LogLevel level, std::string_view message);

    template <typename... Args>
    static void Debug(fmt::format_string<Args...> format, Args&&... args)
    {
        if (IsEnabled(LogLevel::Debug))
            Write(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args)
    {
        if (IsEnabled(LogLevel::Info))
            Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args)
    {
        if (IsEnabled(LogLevel::Warning))
            Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args)
    {
        if (IsEnabled(LogLevel::Error))
            Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    static bool IsEnabled(LogLevel level);
    static void SetMinimumLevel(LogLevel level);
    // Replaces the sink (stderr by default); an empty sink restores the default. Returns the previous one.
    static Sink SetSink(Sink sink);
};

}  // namespace vexa::platform
