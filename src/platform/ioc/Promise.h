/*
 * Holds one pending result and the callbacks waiting for it, and moves once from Pending to
 * Resolved or Rejected. Settling stores the state and the result first, takes the waiting
 * callbacks out of the object, and then calls them in the order they were added. Callbacks run
 * synchronously inside the call that settles or reports, and nothing here locks, so callers on
 * several threads must synchronise themselves.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace vexa::platform
{

// A value that arrives later, with progress reports on the way. Resolve or Reject settles the promise once;
// each callback runs at most once, and a callback added after settling runs at once. Promises are shared:
// whoever waits keeps a std::shared_ptr<Promise<T>>.
template <typename T>
class Promise : public std::enable_shared_from_this<Promise<T>>
{
public:
    enum class State
    {
        Pending,
        Resolved,
        Rejected,
    };
    using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
    using ResolvedCallback =
        std::conditional_t<std::is_void_v<T>, std::function<void()>, std::function<void(const Stored&)>>;
    using FailedCallback = std::function<void(const std::string& error)>;
    using ProgressCallback = std::function<void(float progress)>;

    Promise& Then(ResolvedCallback callback)
    {
        // After a rejection the callback is dropped without being called, as it can no longer
        // become due.
        if (_state == State::Resolved)
            Call(callback);
        else if (_state == State::Pending)
            _resolved.push_back(std::move(callback));
        return *this;
    }
    Promise& Fail(FailedCallback callback)
    {
        if (_state == State::Rejected)
            callback(_error);
        else if (_state == State::Pending)
            _failed.push_back(std::move(callback));
        return *this;
    }
    Promise& Progress(ProgressCallback callback)
    {
        // Earlier reports are not replayed to a listener added later.
        if (_state == State::Pending) _progress.push_back(std::move(callback));
        return *this;
    }

    void Resolve() requires std::is_void_v<T> { Settle(Stored{}); }
    void Resolve(Stored value) requires(!std::is_void_v<T>) { Settle(std::move(value)); }
    void Reject(std::string error)
    {
        // The first outcome wins: after Resolve(5), a Reject leaves the value at 5 and the error
        // empty.
        if (_state != State::Pending) return;
        // A callback may drop the last reference to this promise.
        auto keep = this->weak_from_this().lock();
        // Changed before the callbacks run, so that a Fail added from inside one runs at once
        // instead of joining a list nobody will walk again.
        _state = State::Rejected;
        _error = std::move(error);
        // Taken out before the lists are cleared. Clearing also frees what the resolve and
        // progress callbacks captured, since they can no longer run.
        auto failed = std::move(_failed);
        ClearCallbacks();
        for (FailedCallback& callback : failed) callback(_error);
    }
    // Ignored once the promise is settled.
    void ReportProgress(float progress)
    {
        if (_state != State::Pending) return;
        auto keep = this->weak_from_this().lock();
        // A copy, because a listener may add another or settle the promise, and either changes the
        // member list. A listener added during the walk hears the next report.
        const std::vector<ProgressCallback> listeners = _progress;
        for (const ProgressCallback& callback : listeners) callback(progress);
    }
    // Leaves the state alone: a pending promise can still settle and keep its result, but
    // callbacks added before this are not called.
    void RemoveAllListeners() { ClearCallbacks(); }

    State GetState() const { return _state; }
    bool IsPending() const { return _state == State::Pending; }
    // The value once resolved.
    const std::optional<Stored>& Value() const { return _value; }
    const std::string& Error() const { return _error; }

private:
    void Settle(Stored value)
    {
        if (_state != State::Pending) return;
        auto keep = this->weak_from_this().lock();
        _state = State::Resolved;
        _value = std::move(value);
        auto resolved = std::move(_resolved);
        ClearCallbacks();
        for (ResolvedCallback& callback : resolved) Call(callback);
    }
    void Call(const ResolvedCallback& callback) const
    {
        // Reached only in the Resolved state with the value already stored, so the optional is
        // never empty here.
        if constexpr (std::is_void_v<T>)
            callback();
        else
            callback(*_value);
    }
    void ClearCallbacks()
    {
        _resolved.clear();
        _failed.clear();
        _progress.clear();
    }

    State _state = State::Pending;
    std::optional<Stored> _value;
    std::string _error;
    std::vector<ResolvedCallback> _resolved;
    std::vector<FailedCallback> _failed;
    std::vector<ProgressCallback> _progress;
};

}  // namespace vexa::platform
