#pragma once

#include "platform/core/EngineTime.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneManager.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace vexa::platform
{

class Component;

// The parts of one frame, in the order they run.
enum class FramePhase
{
    MainThreadQueue,  // completions posted by network threads
    SceneLoading,     // queued scene loads and unloads advance
    Input,            // pointer, key and scripted input
    Start,            // Start of components that have not started yet
    Update,
    Routines,  // resumable routines whose wait is over
    Tweens,    // tweens and delayed calls
    LateUpdate,
    PreCull,     // camera hooks before rendering
    Render,      // the headless renderer records here
    PostRender,  // camera hooks after rendering
    DestroyDeferred,
};

// Whether a frame hook also runs while the application is paused, when no frame runs.
enum class HookRuns
{
    InFramesOnly,
    AlsoWhilePaused,
};

struct RunLimits
{
    // Frames that ran; a paused application runs none.
    std::optional<long long> maxFrames;
    std::optional<double> maxSeconds;
    // Checked after every frame; returning true ends the run.
    std::function<bool()> stopWhen;
};

// Owns the frame loop, the component registry, the scenes, the routines and the main-thread queue. One
// engine is current at a time; the static APIs (EngineTime, GameObject::Create, ...) go to it.
class Engine
{
public:
    using HookId = std::uint64_t;

    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* TryCurrent();

    // One frame advancing the unscaled clock by `unscaledDeltaSeconds`.
    void Tick(double unscaledDeltaSeconds);
    // `count` frames at the target frame rate.
    void StepFrames(int count);
    // Frames at the target rate until `seconds` of unscaled time have passed.
    void AdvanceSeconds(double seconds);
    // One turn of the application's loop. While the application runs it is a frame (Tick); while it is
    // paused no frame runs, as on a phone: the unscaled clocks advance and only the hooks that also run
    // while paused do (the resume signal, an input script). True when a frame ran.
    bool StepApplication(double unscaledDeltaSeconds);
    // Real-time loop of StepApplication at the target frame rate until quit or a limit, checked after every
    // turn; while paused it wakes only PausedWakesPerSecond times a second. Returns the frames run.
    long long RunRealtime(const RunLimits& limits);
    static constexpr int PausedWakesPerSecond = 10;

    TimeState& GetTimeState() { return _time; }
    const TimeState& GetTimeState() const { return _time; }
    SceneManager& Scenes() { return _scenes; }
    MainThreadQueue& Dispatcher() { return _dispatcher; }
    RoutineScheduler& Routines() { return _routines; }

    // Extra work in a phase, run in the order added. Platform services (tweens, input, cameras) hook here.
    // While the application is paused the hooks that also run then run in phase order, without a frame.
    HookId AddFrameHook(FramePhase phase, std::function<void()> hook, HookRuns runs = HookRuns::InFramesOnly);
    void RemoveFrameHook(HookId id);

    void SetApplicationPaused(bool paused);
    bool IsPaused() const { return _paused; }
    void Quit();
    bool QuitRequested() const { return _quitRequested; }

    template <typename T>
    T* FindObjectOfType() const
    {
        for (Component* component : _components)
            if (component != nullptr)
                if (auto* typed = dynamic_cast<T*>(component); typed != nullptr && IsLive(*component))
                    return typed;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> FindObjectsOfType() const
    {
        std::vector<T*> found;
        for (Component* component : _components)
            if (component != nullptr)
                if (auto* typed = dynamic_cast<T*>(component); typed != nullptr && IsLive(*component))
                    found.push_back(typed);
        return found;
    }

private:
    friend class GameObject;
    friend class Component;

    void Register(Component& component);
    void Unregister(Component& component);
    void QueueDestroy(Object& object);
    void RunDeferredDestroys();
    void RunHooks(FramePhase phase, bool whilePaused = false);
    static bool IsLive(const Component& component);

    struct Hook
    {
        HookId id;
        FramePhase phase;
        HookRuns runs;
        std::function<void()> run;
    };

    TimeState _time;
    SceneManager _scenes;
    MainThreadQueue _dispatcher;
    RoutineScheduler _routines;
    std::vector<Component*> _components;
    std::vector<Hook> _hooks;
    std::vector<Handle<Object>> _pendingDestroys;
    HookId _nextHookId = 1;
    Engine* _previous = nullptr;
    bool _paused = false;
    bool _quitRequested = false;
    bool _inFrame = false;
};

}  // namespace vexa::platform
