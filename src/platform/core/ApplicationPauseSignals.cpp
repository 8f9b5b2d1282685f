#include "platform/core/ApplicationPauseSignals.h"

#include "platform/core/Log.h"

#include <atomic>
#include <csignal>
#include <cstdint>

namespace vexa::platform
{
namespace
{
static_assert(ApplicationPauseSignals::PauseSignal == SIGUSR1);
static_assert(ApplicationPauseSignals::ResumeSignal == SIGUSR2);

// The changes not yet delivered, in one word that the signal handler updates without a lock or a system
// call: the low bits count them, and the bits above hold them in arrival order (1 a pause, 0 a resume). A
// signal may arrive on any thread, so the handler adds its change with a compare-and-swap.
constexpr int CountBits = 6;
constexpr std::uint64_t CountMask = (std::uint64_t{1} << CountBits) - 1;
constexpr std::uint64_t MaxChanges = 64 - CountBits;
std::atomic<std::uint64_t> g_changes{0};
static_assert(std::atomic<std::uint64_t>::is_always_lock_free, "the signal handler must not take a lock");

std::atomic<bool> g_active{false};
struct sigaction g_previousPause
{
};
struct sigaction g_previousResume
{
};

extern "C" void OnPauseSignal(int number)
{
    std::uint64_t changes = g_changes.load(std::memory_order_relaxed);
    for (;;)
    {
        const std::uint64_t count = changes & CountMask;
        // Dozens of unread changes mean nobody is reading frames anyway: the newest is dropped.
        if (count >= MaxChanges) return;
        const std::uint64_t paused = number == SIGUSR1 ? 1 : 0;
        const std::uint64_t next = (changes | (paused << (CountBits + count))) + 1;
        if (g_changes.compare_exchange_weak(changes, next, std::memory_order_release,
                                            std::memory_order_relaxed))
            return;
    }
}
}  // namespace

ApplicationPauseSignals::ApplicationPauseSignals(Engine& engine)
    : _engine(engine)
{
    bool expected = false;
    if (!g_active.compare_exchange_strong(expected, true))
    {
        Log::Warning("pause signals are already handled by another instance");
        return;
    }
    g_changes.store(0);

    struct sigaction action
    {
    };
    action.sa_handler = OnPauseSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGUSR1, &action, &g_previousPause);
    ::sigaction(SIGUSR2, &action, &g_previousResume);
    // Also while paused, when no frame runs: the resume must still come through.
    _hook = engine.AddFrameHook(
        FramePhase::MainThreadQueue, [this] { Deliver(); }, HookRuns::AlsoWhilePaused);
    _installed = true;
}

ApplicationPauseSignals::~ApplicationPauseSignals()
{
    if (!_installed) return;
    _engine.RemoveFrameHook(_hook);
    ::sigaction(SIGUSR1, &g_previousPause, nullptr);
    ::sigaction(SIGUSR2, &g_previousResume, nullptr);
    g_changes.store(0);
    g_active = false;
}

void ApplicationPauseSignals::Deliver()
{
    // The frame's only cost when nothing arrived: one load.
    if (g_changes.load(std::memory_order_relaxed) == 0) return;
    const std::uint64_t changes = g_changes.exchange(0, std::memory_order_acquire);
    const std::uint64_t count = changes & CountMask;
    for (std::uint64_t i = 0; i < count; ++i)
    {
        const bool paused = ((changes >> (CountBits + i)) & 1) != 0;
        Log::Debug("application {} by signal", paused ? "paused" : "resumed");
        _engine.SetApplicationPaused(paused);
    }
}

}  // namespace vexa::platform
