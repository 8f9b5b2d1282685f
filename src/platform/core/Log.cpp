/*
 * Sends log lines first to one process-wide sink, then to the listeners added by the writing
 * thread. The sink and the listener list each have their own mutex, and the two are not held
 * together. The minimum level and the flag for existing listeners are atomics, so dropping a line
 * or finding no listeners takes no lock.
 */
#include "platform/core/Log.h"

#include <algorithm>
#include <memory>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

namespace vexa::platform
{
namespace
{
// Function-local statics are built on first use, so other files may log during their own static
// initialisation.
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

struct ListenerEntry
{
    Log::ListenerId Id = 0;
    std::thread::id Thread;
    std::shared_ptr<const Log::MessageListener> Listener;
};

std::mutex& ListenerMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::vector<ListenerEntry>& Listeners()
{
    static std::vector<ListenerEntry> listeners;
    return listeners;
}

// Changed only under ListenerMutex, together with the list, so that the two agree.
std::atomic<bool>& HasListeners()
{
    static std::atomic<bool> any{false};
    return any;
}

// Set while this thread's listeners run.
thread_local bool t_notifying = false;

// The sink runs with its mutex held, so lines from different threads reach it one at a time. A
// sink must therefore not log or call SetSink itself, because the mutex is not recursive.
void WriteToSink(LogLevel level, std::string_view message)
{
    std::lock_guard lock(SinkMutex());
    if (CurrentSink())
    {
        CurrentSink()(level, message);
        return;
    }
    // A string_view need not end in a null character, so the precision bounds each print.
    std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(ToString(level).size()), ToString(level).data(),
                 static_cast<int>(message.size()), message.data());
}

// Called without any lock held: a listener may log, post requests or add listeners.
void Notify(std::string_view message, std::string_view stackTrace, LogMessageType type)
{
    if (t_notifying || !HasListeners().load()) return;
    // The shared pointers keep each listener alive through the loop, even if one removes itself; a
    // listener removed meanwhile may still hear this line.
    std::vector<std::shared_ptr<const Log::MessageListener>> heard;
    {
        std::lock_guard lock(ListenerMutex());
        const auto self = std::this_thread::get_id();
        for (const ListenerEntry& entry : Listeners())
            if (entry.Thread == self) heard.push_back(entry.Listener);
    }
    if (heard.empty()) return;
    t_notifying = true;
    // The destructor clears the flag even when a listener throws; otherwise this thread's
    // listeners would stay silent from then on.
    struct Reset
    {
        ~Reset() { t_notifying = false; }
    } reset;
    for (const auto& listener : heard) (*listener)(message, stackTrace, type);
}

LogMessageType TypeOf(LogLevel level)
{
    switch (level)
    {
        case LogLevel::Debug:
        case LogLevel::Info: return LogMessageType::Log;
        case LogLevel::Warning: return LogMessageType::Warning;
        case LogLevel::Error: return LogMessageType::Error;
    }
    return LogMessageType::Log;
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
    WriteToSink(level, message);
    Notify(message, {}, TypeOf(level));
}

void Log::Exception(std::string_view message, std::string_view stackTrace)
{
    WriteToSink(LogLevel::Error, fmt::format("exception: {} (in {})", message, stackTrace));
    // Listeners get the bare message and the stack text apart, without the prefix built for the
    // sink.
    Notify(message, stackTrace, LogMessageType::Exception);
}

Log::ListenerId Log::AddMessageListener(MessageListener listener)
{
    static std::atomic<ListenerId> nextId{1};
    // Ids start at 1, so 0 marks a refused empty listener, and removing 0 matches nothing.
    if (!listener) return 0;
    const ListenerId id = nextId++;
    std::lock_guard lock(ListenerMutex());
    Listeners().push_back(
        {id, std::this_thread::get_id(), std::make_shared<const MessageListener>(std::move(listener))});
    HasListeners().store(true);
    return id;
}

void Log::RemoveMessageListener(ListenerId id)
{
    std::lock_guard lock(ListenerMutex());
    std::erase_if(Listeners(), [id](const ListenerEntry& entry) { return entry.Id == id; });
    HasListeners().store(!Listeners().empty());
}

// Levels compare by number: with a minimum of Warning (2), Info (1) is dropped and Error (3)
// passes.
bool Log::IsEnabled(LogLevel level) { return static_cast<int>(level) >= MinimumLevel().load(); }

void Log::SetMinimumLevel(LogLevel level) { MinimumLevel().store(static_cast<int>(level)); }

Log::Sink Log::SetSink(Sink sink)
{
    // Waits for a write in progress, so the previous sink is no longer being called by the log
    // once this returns.
    std::lock_guard lock(SinkMutex());
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

}  // namespace vexa::platform
