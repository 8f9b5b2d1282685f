#pragma once

#include <fmt/format.h>

#include <cstdint>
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

// What a main-thread log listener hears: the line's level, or an exception caught by the frame loop.
enum class LogMessageType
{
    Log,
    Warning,
    Error,
    Exception,
};

// The engine's console: one process-wide sink, safe to call from any thread.
// Lines below the minimum level are dropped before formatting reaches the sink.
class Log
{
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;
    using MessageListener =
        std::function<void(std::string_view message, std::string_view stackTrace, LogMessageType type)>;
    using ListenerId = std::uint64_t;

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

    // An exception that the frame loop caught: written as an error line with the step it escaped from, and
    // heard by the listeners as an exception with that step as its stack text.
    static void Exception(std::string_view message, std::string_view stackTrace);

    // A listener hears the lines written on the thread that added it (the main thread), after the sink has
    // them. Lines written while a listener of that thread runs are not heard again, so a listener that logs
    // cannot call itself without end.
    static ListenerId AddMessageListener(MessageListener listener);
    static void RemoveMessageListener(ListenerId id);

    static bool IsEnabled(LogLevel level);
    static void SetMinimumLevel(LogLevel level);
    // Replaces the sink (stderr by default); an empty sink restores the default. Returns the previous one.
    static Sink SetSink(Sink sink);
};

}  // namespace vexa::platform
