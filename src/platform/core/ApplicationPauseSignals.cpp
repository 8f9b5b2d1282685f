#include "platform/core/ApplicationPauseSignals.h"

#include "platform/core/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>

namespace vexa::platform
{
namespace
{
static_assert(ApplicationPauseSignals::PauseSignal == SIGUSR1);
static_assert(ApplicationPauseSignals::ResumeSignal == SIGUSR2);

constexpr char PauseByte = 'p';
constexpr char ResumeByte = 'r';

// Written by the signal handler: only async-signal-safe calls, no allocation, no lock.
std::atomic<int> g_writeEnd{-1};
int g_readEnd = -1;
std::atomic<bool> g_active{false};
struct sigaction g_previousPause
{
};
struct sigaction g_previousResume
{
};

extern "C" void OnPauseSignal(int number)
{
    const int savedErrno = errno;
    const int fd = g_writeEnd.load();
    if (fd >= 0)
    {
        const char byte = number == SIGUSR1 ? PauseByte : ResumeByte;
        // A full pipe drops the byte: hundreds of unread changes mean nobody is reading frames anyway.
        [[maybe_unused]] const ssize_t written = ::write(fd, &byte, 1);
    }
    errno = savedErrno;
}

bool MakePipe(int ends[2])
{
    if (::pipe(ends) != 0) return false;
    for (int i = 0; i < 2; ++i)
    {
        const int flags = ::fcntl(ends[i], F_GETFL);
        if (flags < 0 || ::fcntl(ends[i], F_SETFL, flags | O_NONBLOCK) != 0 ||
            ::fcntl(ends[i], F_SETFD, FD_CLOEXEC) != 0)
        {
            ::close(ends[0]);
            ::close(ends[1]);
            return false;
        }
    }
    return true;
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
    int ends[2] = {-1, -1};
    if (!MakePipe(ends))
    {
        g_active = false;
        Log::Warning("pause signals: no pipe for the signal handler");
        return;
    }
    g_readEnd = ends[0];
    g_writeEnd = ends[1];

    struct sigaction action
    {
    };
    action.sa_handler = OnPauseSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGUSR1, &action, &g_previousPause);
    ::sigaction(SIGUSR2, &action, &g_previousResume);
    _hook = engine.AddFrameHook(FramePhase::MainThreadQueue, [this] { Deliver(); });
    _installed = true;
}

ApplicationPauseSignals::~ApplicationPauseSignals()
{
    if (!_installed) return;
    _engine.RemoveFrameHook(_hook);
    ::sigaction(SIGUSR1, &g_previousPause, nullptr);
    ::sigaction(SIGUSR2, &g_previousResume, nullptr);
    const int writeEnd = g_writeEnd.exchange(-1);
    ::close(writeEnd);
    ::close(g_readEnd);
    g_readEnd = -1;
    g_active = false;
}

void ApplicationPauseSignals::Deliver()
{
    char bytes[64];
    for (;;)
    {
        const ssize_t count = ::read(g_readEnd, bytes, sizeof bytes);
        if (count <= 0) return;
        for (ssize_t i = 0; i < count; ++i)
        {
            const bool paused = bytes[i] == PauseByte;
            Log::Debug("application {} by signal", paused ? "paused" : "resumed");
            _engine.SetApplicationPaused(paused);
        }
    }
}

}  // namespace vexa::platform
