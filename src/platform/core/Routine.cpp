/*
 * Runs coroutines once per frame and keeps a RoutineState for each started one. Launch takes the
 * frame out of a Routine and runs it to its first suspension; a co_await writes a RoutineWait into
 * the state, and a later Step resumes the frame once IsReady accepts that wait. Finish ends a
 * routine together with the child it awaits. Pending predicates and the scheduler's list are
 * shared without locks, so everything here belongs on the main thread.
 */
#include "platform/core/Routine.h"

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <unordered_map>

namespace vexa::platform
{

namespace
{
// Ten steps of 0.1 add up to 0.9999999999999999 in double, which without this margin would miss a
// wait until 1.0 by a frame.
constexpr double TimeTolerance = 1e-9;
}

// The scheduler's list and a waiting parent own this state; promises and RoutineHandles refer to
// it weakly. The raw handle frees nothing by itself, so the frame must be destroyed explicitly.
struct RoutineState
{
    std::coroutine_handle<Routine::promise_type> handle;
    Handle<Component> host;
    const Component* hostAddress = nullptr;
    RoutineWait wait;
    std::shared_ptr<RoutineState> child;
    // True while the frame is executing, when it must not be destroyed; Finish then leaves the
    // freeing to Resume.
    bool resuming = false;
    bool finished = false;
    bool failed = false;
};

// Rethrows to tell exception types apart and lets nothing leave resume(). The coroutine then
// reaches its final suspension and is finished, and a parent awaiting it goes on as after a normal
// end.
void Routine::promise_type::unhandled_exception()
{
    try
    {
        throw;
    }
    catch (const std::exception& error)
    {
        Log::Exception(error.what(), "a routine");
    }
    catch (...)
    {
        Log::Exception("unknown exception", "a routine");
    }
    if (auto locked = state.lock()) locked->failed = true;
}

Routine::Routine(Routine&& other) noexcept
    : _handle(other.Release())
{
}

Routine& Routine::operator=(Routine&& other) noexcept
{
    if (this != &other)
    {
        if (_handle) _handle.destroy();
        _handle = other.Release();
    }
    return *this;
}

Routine::~Routine()
{
    // Cleared so that a second destruction of a co_await temporary (a GCC 12 fault) finds nothing to free.
    if (_handle) _handle.destroy();
    _handle = {};
}

// Returning false lets the parent go on without suspending: either its host is gone and the child
// is not started, or the child was empty, refused or done within its first step.
bool Routine::Awaiter::await_suspend(std::coroutine_handle<promise_type> parent)
{
    auto parentState = parent.promise().state.lock();
    if (!parentState || !parentState->host) return false;
    RoutineScheduler& scheduler = Engine::Current().Routines();
    std::shared_ptr<RoutineState> child = scheduler.Launch(*parentState->host, std::move(*routine));
    if (!child || child->finished) return false;  // the child ended in its first step: go on at once
    parentState->child = child;
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::Child;
    wait.child = child;
    wait.frame = Engine::Current().GetTimeState().frameCount;
    parentState->wait = std::move(wait);
    return true;
}

bool RoutineHandle::IsRunning() const
{
    auto state = _state.lock();
    return state && !state->finished;
}

namespace detail
{
void SetWait(std::coroutine_handle<Routine::promise_type> handle, RoutineWait wait)
{
    wait.frame = Engine::Current().GetTimeState().frameCount;
    if (auto state = handle.promise().state.lock()) state->wait = std::move(wait);
}
double ScaledNow() { return Engine::Current().GetTimeState().time; }

namespace
{
// Main thread only, like every routine.
std::unordered_map<std::uint64_t, std::function<bool()>>& PendingConditions()
{
    static std::unordered_map<std::uint64_t, std::function<bool()>> pending;
    return pending;
}
std::uint64_t g_nextCondition = 1;
}  // namespace

std::uint64_t StoreCondition(std::function<bool()> condition)
{
    const std::uint64_t id = g_nextCondition++;
    PendingConditions().emplace(id, std::move(condition));
    return id;
}

// Each id yields its predicate once; an unknown or used id gives an empty function, which IsReady
// counts as met.
std::function<bool()> TakeCondition(std::uint64_t id)
{
    auto found = PendingConditions().find(id);
    if (found == PendingConditions().end()) return nullptr;
    std::function<bool()> condition = std::move(found->second);
    PendingConditions().erase(found);
    return condition;
}
double UnscaledNow() { return Engine::Current().GetTimeState().unscaledTime; }
}  // namespace detail

void NextFrame::await_suspend(std::coroutine_handle<Routine::promise_type> handle) const
{
    detail::SetWait(handle, RoutineWait{});
}

void WaitForSeconds::await_suspend(std::coroutine_handle<Routine::promise_type> handle) const
{
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::ScaledTime;
    // At time 10 a wait of 0.5 is due at 10.5. A wait of zero still lasts until the next frame,
    // through the frame test in IsReady.
    wait.until = detail::ScaledNow() + seconds;
    detail::SetWait(handle, std::move(wait));
}

void WaitForSecondsRealtime::await_suspend(std::coroutine_handle<Routine::promise_type> handle) const
{
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::UnscaledTime;
    wait.until = detail::UnscaledNow() + seconds;
    detail::SetWait(handle, std::move(wait));
}

void WaitUntil::await_suspend(std::coroutine_handle<Routine::promise_type> handle) const
{
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::Condition;
    wait.condition = detail::TakeCondition(_condition);
    detail::SetWait(handle, std::move(wait));
}

void WaitWhile::await_suspend(std::coroutine_handle<Routine::promise_type> handle) const
{
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::Condition;
    // Negated so that IsReady handles both kinds alike; the first test avoids calling an empty
    // function, which would throw.
    wait.condition = [predicate = detail::TakeCondition(_condition)] { return !predicate || !predicate(); };
    detail::SetWait(handle, std::move(wait));
}

RoutineScheduler::RoutineScheduler() = default;

RoutineScheduler::~RoutineScheduler()
{
    for (auto& state : _running)
        if (state->handle)
        {
            state->handle.destroy();
            state->handle = {};
        }
}

RoutineHandle RoutineScheduler::Start(Component& host, Routine routine)
{
    return RoutineHandle(Launch(host, std::move(routine)));
}

std::shared_ptr<RoutineState> RoutineScheduler::Launch(Component& host, Routine routine)
{
    auto handle = routine.Release();
    if (!handle) return nullptr;
    auto state = std::make_shared<RoutineState>();
    state->handle = handle;
    state->host = Handle<Component>(host);
    state->hostAddress = &host;
    // Must precede the first resume, because waits find their state through the promise.
    handle.promise().state = state;
    if (!host.GetGameObject().ActiveInHierarchy())
    {
        Log::Warning("routine not started: '{}' is inactive", host.GetGameObject().Name());
        Finish(state);
        return state;
    }
    // Listed before it runs, so that a StopAll made during the first step finds it.
    _running.push_back(state);
    Resume(state);
    return state;
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& state)
{
    state->resuming = true;
    state->handle.resume();
    state->resuming = false;
    if (state->finished || state->failed || state->handle.done()) Finish(state);
}

// The argument must not refer to an element of _running, since the erase at the end shifts the
// elements while still comparing against it.
void RoutineScheduler::Finish(const std::shared_ptr<RoutineState>& state)
{
    if (state->child)
    {
        auto child = std::move(state->child);
        Finish(child);
    }
    // Set before the frame is destroyed, so that a Stop called from a local's destructor finds
    // nothing left to do.
    state->finished = true;
    // A routine stopping itself is still on the stack: its frame goes when its step returns.
    if (state->resuming) return;
    if (state->handle)
    {
        state->handle.destroy();
        state->handle = {};
    }
    std::erase(_running, state);
}

void RoutineScheduler::Stop(const RoutineHandle& handle)
{
    if (auto state = handle._state.lock(); state && !state->finished) Finish(state);
}

void RoutineScheduler::StopAll(const Component& host)
{
    std::vector<std::shared_ptr<RoutineState>> hosted;
    for (auto& state : _running)
        if (state->hostAddress == &host && !state->finished) hosted.push_back(state);
    for (auto& state : hosted) Finish(state);
}

bool RoutineScheduler::IsReady(const RoutineState& state, long long frame) const
{
    const RoutineWait& wait = state.wait;
    // A wait begun in frame 7 is refused in frame 7 and first judged in frame 8.
    if (frame <= wait.frame) return false;
    switch (wait.kind)
    {
        case RoutineWait::Kind::NextFrame: return true;
        // The tolerance absorbs the rounding of many small frame steps.
        case RoutineWait::Kind::ScaledTime: return detail::ScaledNow() + TimeTolerance >= wait.until;
        case RoutineWait::Kind::UnscaledTime: return detail::UnscaledNow() + TimeTolerance >= wait.until;
        case RoutineWait::Kind::Condition: return !wait.condition || wait.condition();
        // A parent stands before its child in _running, so when the child ends during the step of
        // frame 8, the parent goes on in frame 9.
        case RoutineWait::Kind::Child:
        {
            auto child = wait.child.lock();
            return !child || child->finished;
        }
    }
    return true;
}

void RoutineScheduler::Step(long long frame)
{
    // The copy keeps the loop valid and the states alive while routines start or stop others;
    // those started meanwhile are not in it.
    auto snapshot = _running;
    for (auto& state : snapshot)
    {
        if (state->finished) continue;
        // An inactive host ends the routine rather than pausing it. Tested before IsReady, so that
        // no predicate is called for a host that is gone.
        if (!state->host || !state->host->GetGameObject().ActiveInHierarchy())
        {
            Finish(state);
            continue;
        }
        if (!IsReady(*state, frame)) continue;
        state->child.reset();
        Resume(state);
    }
}

std::size_t RoutineScheduler::RunningCount() const { return _running.size(); }

}  // namespace vexa::platform
