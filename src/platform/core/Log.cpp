#include "platform/core/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace vexa::platform
{
namespace
{
std::mutex& SinkMutex()
{
    static std::mutex mutex;
    return mutex;
}

Log::Sink& CurrentSink()
{
    static Log::Sink sink;
    return sink;
}

std::atomic<int>& MinimumLevel()
{
    static std::atomic<int> level{static_cast<int>(LogLevel::Info)};
    return level;
}
}  // namespace

std::string_view ToString(LogLevel level)
{
    switch (level)
    {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view message)
{
    if (!IsEnabled(level)) return;
    std::lock_guard lock(SinkMutex());
    if (CurrentSink())
    {
        CurrentSink()(level, message);
        return;
    }
    std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(ToString(level).size()), ToString(level).data(),
                 static_cast<int>(message.size()), message.data());
}

bool Log::IsEnabled(LogLevel level) { return static_cast<int>(level) >= MinimumLevel().load(); }

void Log::SetMinimumLevel(LogLevel level) { MinimumLevel().store(static_cast<int>(level)); }

Log::Sink Log::SetSink(Sink sink)
{
    std::lock_guard lock(SinkMutex());
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

}  // namespace vexa::platform
