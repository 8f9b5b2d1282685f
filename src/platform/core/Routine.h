#pragma once

#include "platform/core/Object.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

namespace vexa::platform
{

class Component;
struct RoutineState;

// A resumable routine: a C++20 coroutine stepped once per frame by the engine. Write it as a function
// returning Routine and co_await the waits below; start it with Component::StartRoutine.
class Routine
{
public:
    struct promise_type
    {
        std::weak_ptr<RoutineState> state;

        Routine get_return_object()
        {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Awaiting a routine from another routine starts it on the same host and waits for it to end.
    // Holds nothing that owns memory: see detail::StoreCondition for why.
    struct Awaiter
    {
        Routine* routine;
        bool await_ready() const noexcept { return false; }
        bool await_suspend(std::coroutine_handle<promise_type> parent);
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() & { return Awaiter{this}; }
    Awaiter operator co_await() && { return Awaiter{this}; }

private:
    friend class RoutineScheduler;
    explicit Routine(std::coroutine_handle<promise_type> handle)
        : _handle(handle)
    {
    }
    std::coroutine_handle<promise_type> Release()
    {
        auto handle = _handle;
        _handle = {};
        return handle;
    }

    std::coroutine_handle<promise_type> _handle;
};

// Identifies a started routine; stopping through it is a no-op once the routine or its host is gone.
class RoutineHandle
{
public:
    RoutineHandle() = default;
    bool IsRunning() const;

private:
    friend class RoutineScheduler;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state)
        : _state(std::move(state))
    {
    }
    std::weak_ptr<RoutineState> _state;
};

// What a suspended routine waits for. The scheduler checks it once per frame, after Update.
struct RoutineWait
{
    enum class Kind
    {
        NextFrame,
        ScaledTime,
        UnscaledTime,
        Condition,
        Child,
    };
    Kind kind = Kind::NextFrame;
    double until = 0.0;
    long long frame = 0;
    std::function<bool()> condition;
    std::weak_ptr<RoutineState> child;
};

namespace detail
{
void SetWait(std::coroutine_handle<Routine::promise_type> handle, RoutineWait wait);
double ScaledNow();
double UnscaledNow();
}  // namespace detail

// co_await NextFrame{}: resume in the next frame.
struct NextFrame
{
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> handle) const;
    void await_resume() const noexcept {}
};

// co_await WaitForSeconds{s}: scaled time. One object may be awaited again; each wait starts afresh.
struct WaitForSeconds
{
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> handle) const;
    void await_resume() const noexcept {}
};

// co_await WaitForSecondsRealtime{s}: unscaled time, unaffected by the time scale.
struct WaitForSecondsRealtime
{
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> handle) const;
    void await_resume() const noexcept {}
};

namespace detail
{
// Conditions wait here between the awaitable's creation and the suspension, so that the awaitables stay
// trivially destructible. GCC 12 destroys the temporaries of a co_await expression twice; anything that owns
// memory must therefore not be a temporary there. Write a predicate that captures owning values (a
// shared_ptr, a std::function) as a named local and pass the name:
//     auto loaded = [operation] { return operation->IsDone(); };
//     co_await WaitUntil{loaded};
// Lambdas that capture only references or plain values may be written in place.
std::uint64_t StoreCondition(std::function<bool()> condition);
std::function<bool()> TakeCondition(std::uint64_t id);
}  // namespace detail

// co_await WaitUntil{predicate}: checked once per frame, never resumes in the frame it starts waiting.
class WaitUntil
{
public:
    // Takes the predicate by reference, so that no owning temporary is made inside the co_await.
    template <typename Predicate>
    explicit WaitUntil(Predicate&& predicate)
        : _condition(detail::StoreCondition(std::function<bool()>(std::forward<Predicate>(predicate))))
    {
    }
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> handle) const;
    void await_resume() const noexcept {}

private:
    std::uint64_t _condition;
};

// co_await WaitWhile{predicate}: resumes once the predicate is false.
class WaitWhile
{
public:
    // Takes the predicate by reference, so that no owning temporary is made inside the co_await.
    template <typename Predicate>
    explicit WaitWhile(Predicate&& predicate)
        : _condition(detail::StoreCondition(std::function<bool()>(std::forward<Predicate>(predicate))))
    {
    }
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> handle) const;
    void await_resume() const noexcept {}

private:
    std::uint64_t _condition;
};

// Owns the running routines; the engine steps it once per frame.
class RoutineScheduler
{
public:
    RoutineScheduler();
    ~RoutineScheduler();

    RoutineHandle Start(Component& host, Routine routine);
    void Stop(const RoutineHandle& handle);
    void StopAll(const Component& host);
    void Step(long long frame);
    std::size_t RunningCount() const;

private:
    friend struct Routine::Awaiter;
    std::shared_ptr<RoutineState> Launch(Component& host, Routine routine);
    void Resume(const std::shared_ptr<RoutineState>& state);
    void Finish(const std::shared_ptr<RoutineState>& state);
    bool IsReady(const RoutineState& state, long long frame) const;

    std::vector<std::shared_ptr<RoutineState>> _running;
};

}  // namespace vexa::platform
