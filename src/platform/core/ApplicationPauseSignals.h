#pragma once

#include "platform/core/Engine.h"

namespace vexa::platform
{

// The headless process's stand-in for the phone leaving and regaining the foreground: SIGUSR1 pauses the
// application, SIGUSR2 resumes it. The signal handler only records the change in an atomic word; the engine
// reads the word at the start of every frame, and while paused, and reports each change, in arrival order,
// on the main thread (Engine::SetApplicationPaused). One instance per process at a time; destroying it
// restores the previous handlers.
class ApplicationPauseSignals
{
public:
    static constexpr int PauseSignal = 10;   // SIGUSR1 on Linux
    static constexpr int ResumeSignal = 12;  // SIGUSR2 on Linux

    explicit ApplicationPauseSignals(Engine& engine);
    ~ApplicationPauseSignals();
    ApplicationPauseSignals(const ApplicationPauseSignals&) = delete;
    ApplicationPauseSignals& operator=(const ApplicationPauseSignals&) = delete;

    // False when the handlers could not be installed (another instance is active).
    bool Installed() const { return _installed; }

private:
    void Deliver();

    Engine& _engine;
    Engine::HookId _hook = 0;
    bool _installed = false;
};

}  // namespace vexa::platform
