/*
 * Runs the frame loop: Tick advances the clocks, drains the main-thread queue, steps the scenes,
 * then takes the registered components through Start, Update and LateUpdate and ends with the
 * deferred destroys, with the hooks of a phase following the phase's own work. Callbacks may add
 * or remove components and hooks while a list is being walked, so the walks go by index, a removal
 * during a frame leaves an empty slot, and the end of the frame clears the slots. StepApplication
 * chooses between a frame and a paused turn, and RunRealtime repeats it against the steady clock.
 */
#include "platform/core/Engine.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include <cxxabi.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <thread>
#include <typeinfo>

namespace vexa::platform
{
namespace
{
Engine* g_current = nullptr;

std::string TypeNameOf(const Component& component)
{
    const char* mangled = typeid(component).name();
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter. When it
    // fails, the mangled name is used.
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                    std::free);
    return status == 0 && readable != nullptr ? std::string(readable.get()) : std::string(mangled);
}

// The engine's stack text of a step: the component's type, the step and the object it lives on.
std::string StepOf(const Component& component, std::string_view step)
{
    return fmt::format("{}.{}() on {}", TypeNameOf(component), step, component.GetGameObject().Path());
}

// An exception escaping one step of the frame ends that step only: it goes to the log as an exception and
// the frame goes on with the next component or hook.
template <typename TStep, typename TWhere>
void RunGuarded(TStep&& step, TWhere&& where)
{
    try
    {
        step();
    }
    catch (const std::exception& error)
    {
        // The step's text is built here, after a throw, so steps that succeed do not pay for it.
        Log::Exception(error.what(), where());
    }
    catch (...)
    {
        Log::Exception("unknown exception", where());
    }
}
}  // namespace

// Engines nest: the new one becomes current and its destructor puts the previous one back, so they
// must be destroyed in the reverse order of creation.
Engine::Engine()
    : _previous(g_current)
{
    g_current = this;
}

Engine::~Engine()
{
    // Done while this engine is still current and its members are alive: component destructors
    // reach the routines and the registry through TryCurrent.
    _scenes.UnloadAllNow();
    g_current = _previous;
}

Engine& Engine::Current()
{
    if (g_current == nullptr)
    {
        Log::Error("no engine is running");
        std::abort();
    }
    return *g_current;
}

Engine* Engine::TryCurrent() { return g_current; }

void Engine::Tick(double unscaledDeltaSeconds)
{
    _inFrame = true;
    // A negative step counts as 0. With a step of 0.02 and a time scale of 0.5, deltaTime is 0.01:
    // the scaled clock moves by 0.01 and the unscaled ones by 0.02.
    _time.unscaledDeltaTime = std::max(0.0, unscaledDeltaSeconds);
    _time.deltaTime = _time.unscaledDeltaTime * _time.timeScale;
    _time.unscaledTime += _time.unscaledDeltaTime;
    _time.realtimeSinceStartup += _time.unscaledDeltaTime;
    _time.time += _time.deltaTime;
    ++_time.frameCount;

    _dispatcher.Drain();
    RunHooks(FramePhase::MainThreadQueue);
    _scenes.Step();
    RunHooks(FramePhase::SceneLoading);
    RunHooks(FramePhase::Input);

    // Components created by a Start also start in this frame, before their first Update.
    for (std::size_t i = 0; i < _components.size(); ++i)
    {
        Component* component = _components[i];
        if (component != nullptr && !component->_started && IsLive(*component))
            RunGuarded([component] { component->RunStartIfNeeded(); },
                       [component] { return StepOf(*component, "Start"); });
    }
    RunHooks(FramePhase::Start);

    // Components created during Update wait for the next frame.
    const std::size_t updateCount = _components.size();
    for (std::size_t i = 0; i < updateCount; ++i)
    {
        Component* component = _components[i];
        if (component != nullptr && component->_started && IsLive(*component))
            RunGuarded([component] { component->RunUpdate(); },
                       [component] { return StepOf(*component, "Update"); });
    }
    RunHooks(FramePhase::Update);
    _routines.Step(_time.frameCount);
    RunHooks(FramePhase::Routines);
    RunHooks(FramePhase::Tweens);
    // Counted again, so components added since the Update loop are in range, but the _started
    // check holds them back until they have had their Start in the next frame.
    const std::size_t lateCount = _components.size();
    for (std::size_t i = 0; i < lateCount; ++i)
    {
        Component* component = _components[i];
        if (component != nullptr && component->_started && IsLive(*component))
            RunGuarded([component] { component->RunLateUpdate(); },
                       [component] { return StepOf(*component, "LateUpdate"); });
    }
    RunHooks(FramePhase::LateUpdate);
    RunHooks(FramePhase::PreCull);
    RunHooks(FramePhase::Render);
    RunHooks(FramePhase::PostRender);
    RunDeferredDestroys();
    RunHooks(FramePhase::DestroyDeferred);

    // Empty slots go only now, when no loop holds an index into either list.
    std::erase(_components, nullptr);
    std::erase_if(_hooks, [](const Hook& hook) { return !hook.run; });
    _inFrame = false;
}

void Engine::StepFrames(int count)
{
    for (int i = 0; i < count; ++i) Tick(1.0 / std::max(1, _time.targetFrameRate));
}

void Engine::AdvanceSeconds(double seconds)
{
    const double step = 1.0 / std::max(1, _time.targetFrameRate);
    // At 60 frames a second, 0.04 seconds give two full steps and a last one of about 0.0067. The
    // end is set a millionth of a step early, so rounding in the summed clock does not cause an
    // extra, almost empty frame.
    const double end = _time.unscaledTime + seconds - step * 1e-6;
    while (_time.unscaledTime < end) Tick(std::min(step, end - _time.unscaledTime + step * 1e-6));
}

bool Engine::StepApplication(double unscaledDeltaSeconds)
{
    if (!_paused)
    {
        Tick(unscaledDeltaSeconds);
        return true;
    }
    _inFrame = true;
    const double delta = std::max(0.0, unscaledDeltaSeconds);
    // Scaled time and the frame count stand still while paused. The main-thread queue, the
    // routines and the deferred destroys also wait for the next real frame.
    _time.unscaledTime += delta;
    _time.realtimeSinceStartup += delta;
    // Relies on the phases being numbered without gaps, from MainThreadQueue to DestroyDeferred.
    for (int phase = static_cast<int>(FramePhase::MainThreadQueue);
         phase <= static_cast<int>(FramePhase::DestroyDeferred); ++phase)
        RunHooks(static_cast<FramePhase>(phase), true);
    std::erase_if(_hooks, [](const Hook& hook) { return !hook.run; });
    _inFrame = false;
    return false;
}

long long Engine::RunRealtime(const RunLimits& limits)
{
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    auto last = start;
    long long frames = 0;
    while (!_quitRequested)
    {
        const auto turnStart = Clock::now();
        if (StepApplication(std::chrono::duration<double>(turnStart - last).count())) ++frames;
        // Measured from start to start, so the work and the sleep of this turn both count in the
        // next delta. The first delta is close to 0.
        last = turnStart;
        if (limits.maxFrames && frames >= *limits.maxFrames) break;
        if (limits.maxSeconds &&
            std::chrono::duration<double>(Clock::now() - start).count() >= *limits.maxSeconds)
            break;
        if (limits.stopWhen && limits.stopWhen()) break;
        // A paused application sleeps between its rare wakes instead of running frames.
        const int turnsPerSecond = _paused ? PausedWakesPerSecond : std::max(1, _time.targetFrameRate);
        const auto turnLength = std::chrono::duration<double>(1.0 / turnsPerSecond);
        // Sleeping until a point counted from the turn's start takes the work out of the wait: at
        // 60 frames a second, 5 ms of work leave about 11.7 ms. A turn that overran goes on at
        // once.
        std::this_thread::sleep_until(turnStart + std::chrono::duration_cast<Clock::duration>(turnLength));
    }
    return frames;
}

Engine::HookId Engine::AddFrameHook(FramePhase phase, std::function<void()> hook, HookRuns runs)
{
    const HookId id = _nextHookId++;
    _hooks.push_back(Hook{id, phase, runs, std::move(hook)});
    return id;
}

void Engine::RemoveFrameHook(HookId id)
{
    // Emptied rather than erased, so that a RunHooks in progress keeps its indexes. During a frame
    // the slot stays until the end; outside one it goes right away.
    for (Hook& hook : _hooks)
        if (hook.id == id) hook.run = nullptr;
    if (!_inFrame) std::erase_if(_hooks, [](const Hook& hook) { return !hook.run; });
}

void Engine::RunHooks(FramePhase phase, bool whilePaused)
{
    // Hooks added during the phase run from the next frame on.
    const std::size_t count = _hooks.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        if (_hooks[i].phase != phase || !_hooks[i].run) continue;
        if (whilePaused && _hooks[i].runs != HookRuns::AlsoWhilePaused) continue;
        // The copy also outlives a reallocation of _hooks when the hook adds another.
        auto run = _hooks[i].run;  // the hook may remove itself while running
        RunGuarded(run, [phase] { return fmt::format("frame hook of phase {}", static_cast<int>(phase)); });
    }
}

void Engine::SetApplicationPaused(bool paused)
{
    if (_paused == paused) return;
    // Set before the callbacks, so they read the new state from IsPaused. Components added by a
    // callback are past the count and are not told.
    _paused = paused;
    const std::size_t count = _components.size();
    for (std::size_t i = 0; i < count; ++i)
        if (Component* component = _components[i]; component != nullptr && IsLive(*component))
            component->OnApplicationPause(paused);
}

void Engine::Quit()
{
    if (_quitRequested) return;
    // Set first, so a callback that calls Quit again returns at once. RunRealtime notices the flag
    // after finishing its current turn.
    _quitRequested = true;
    const std::size_t count = _components.size();
    for (std::size_t i = 0; i < count; ++i)
        if (Component* component = _components[i]; component != nullptr && IsLive(*component))
            component->OnApplicationQuit();
}

void Engine::Register(Component& component) { _components.push_back(&component); }

void Engine::Unregister(Component& component)
{
    auto found = std::find(_components.begin(), _components.end(), &component);
    if (found != _components.end()) *found = nullptr;
}

// Held by handle: an object destroyed by other means before its turn reads as null and is skipped.
void Engine::QueueDestroy(Object& object) { _pendingDestroys.emplace_back(&object); }

void Engine::RunDeferredDestroys()
{
    // Destroy callbacks may destroy more; those go in the same frame.
    while (!_pendingDestroys.empty())
    {
        std::vector<Handle<Object>> batch;
        // Swapped out, because the destroy callbacks append to _pendingDestroys while the batch is
        // being walked.
        batch.swap(_pendingDestroys);
        for (auto& handle : batch)
        {
            Object* object = handle.Get();
            if (object == nullptr) continue;
            if (auto* gameObject = dynamic_cast<GameObject*>(object))
                GameObject::DestroyImmediate(gameObject);
            else if (auto* component = dynamic_cast<Component*>(object))
                GameObject::DestroyImmediate(component);
        }
    }
}

bool Engine::IsLive(const Component& component) { return component.IsActiveAndEnabled(); }

}  // namespace vexa::platform
