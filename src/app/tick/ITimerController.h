#pragma once

#include "app/tick/Time.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>

namespace vexa::game::tick
{

// The callback of a timer, with the identity RemoveTimer compares. A method bound with Of(owner, method)
// equals every other binding of the same method of the same owner; a plain function object equals only its
// own copies. A method of an object owned by a shared pointer (an injected service) is not called once that
// object is gone.
class TimerCallback
{
public:
    TimerCallback() = default;
    template <typename TFunction>
    requires(!std::is_same_v<std::decay_t<TFunction>, TimerCallback> && std::is_invocable_v<TFunction&>)
        TimerCallback(TFunction&& function)
        : _run(std::make_shared<const std::function<void()>>(std::forward<TFunction>(function)))
    {
    }

    template <typename TOwner>
    static TimerCallback Of(TOwner* owner, void (TOwner::*method)())
    {
        TimerCallback callback;
        callback._target = owner;
        callback._methodType = &typeid(method);
        callback._method = std::make_shared<const decltype(method)>(method);
        callback._sameMethod = [](const void* a, const void* b) {
            return *static_cast<const decltype(method)*>(a) == *static_cast<const decltype(method)*>(b);
        };
        if constexpr (requires { owner->weak_from_this(); })
        {
            auto life = owner->weak_from_this();
            if (!life.expired())
            {
                callback._run = std::make_shared<const std::function<void()>>([owner, method, life] {
                    if (auto alive = life.lock()) (owner->*method)();
                });
                return callback;
            }
        }
        callback._run =
            std::make_shared<const std::function<void()>>([owner, method] { (owner->*method)(); });
        return callback;
    }

    void operator()() const
    {
        if (_run && *_run) (*_run)();
    }
    explicit operator bool() const { return _run && *_run; }

    friend bool operator==(const TimerCallback& a, const TimerCallback& b)
    {
        if (a._method || b._method)
            return a._target == b._target && a._methodType != nullptr && b._methodType != nullptr &&
                   *a._methodType == *b._methodType && a._sameMethod(a._method.get(), b._method.get());
        return a._run == b._run;
    }

private:
    std::shared_ptr<const std::function<void()>> _run;
    const void* _target = nullptr;
    const std::type_info* _methodType = nullptr;
    std::shared_ptr<const void> _method;
    bool (*_sameMethod)(const void*, const void*) = nullptr;
};

// Short client-side timers, checked once per frame against the device's UTC wall clock.
class ITimerController
{
public:
    virtual ~ITimerController() = default;
    virtual void AddTimer(Time delay, TimerCallback callback, bool isInterval) = 0;
    // Stops the oldest timer with this callback; later ones with the same callback keep running.
    virtual void RemoveTimer(const TimerCallback& callback) = 0;
};

}  // namespace vexa::game::tick
