#pragma once

#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/ioc/SignalBase.h"
#include "platform/ioc/TypeName.h"

namespace vexa::platform
{

// A typed event with up to four payload values, dispatched synchronously to its listeners in the order
// they were added. Game signals are classes of their own, declared with VEXA_SIGNAL (below).
// AddListener and AddOnce return the listener's SignalConnection; the listener is called until that
// connection is destroyed or disconnected, so the owner of what it touches keeps it as a member. A listener
// may disconnect itself or others during a dispatch, which walks a snapshot of the listeners.
template <typename... TArgs>
class Signal : public SignalBase
{
public:
    static_assert(sizeof...(TArgs) <= 4, "a signal carries at most four values");
    using Listener = std::function<void(const TArgs&...)>;

    SignalConnection AddListener(Listener listener) { return AddEntry(std::move(listener), false); }
    // Called by the next dispatch only.
    SignalConnection AddOnce(Listener listener) { return AddEntry(std::move(listener), true); }

    // A method of `owner`, which keeps the connection.
    template <typename TOwner, typename TMethod>
    requires std::is_member_function_pointer_v<TMethod> SignalConnection AddListener(TOwner* owner,
                                                                                     TMethod method)
    {
        return AddEntry(Bind(owner, method), false);
    }
    template <typename TOwner, typename TMethod>
    requires std::is_member_function_pointer_v<TMethod> SignalConnection AddOnce(TOwner* owner,
                                                                                 TMethod method)
    {
        return AddEntry(Bind(owner, method), true);
    }

    void Dispatch(const TArgs&... args)
    {
        const std::size_t called =
            ForEachDue([&](Entry& entry) { static_cast<TypedEntry&>(entry).listener(args...); });
#if VEXA_DEVELOPER_BUILD
        if (called == 0) ReportUnheard();
#else
        (void)called;
#endif
    }

private:
    struct TypedEntry : Entry
    {
        Listener listener;
    };

    template <typename TOwner, typename TMethod>
    static Listener Bind(TOwner* owner, TMethod method)
    {
        static_assert(std::is_invocable_v<TMethod, TOwner*, const TArgs&...>,
                      "the method must accept the signal's payload");
        return [owner, method](const TArgs&... args) { (owner->*method)(args...); };
    }

    SignalConnection AddEntry(Listener listener, bool once)
    {
        auto entry = std::make_shared<TypedEntry>();
        entry->once = once;
        entry->listener = std::move(listener);
        return Add(std::move(entry));
    }
};

}  // namespace vexa::platform

// Declares a game signal, a class of its own carrying the listed payload types, which the injector, the
// command declarations and Payload<T> tell apart by type. A request, such as one that fires a command, is
// meant to reach something: a dispatch of it that reaches nothing is reported under its name in the
// developer build.
//     VEXA_SIGNAL(SwitchContextSignal, std::int32_t);
//     VEXA_SIGNAL(StartupSignal);
// Payload types may stay forward-declared where the signal is only bound or injected; dispatching,
// listening and Payload<T> need them whole.
#define VEXA_SIGNAL(SignalClass, ...)                                                                        \
    class SignalClass final : public ::vexa::platform::Signal<__VA_ARGS__>                                   \
    {                                                                                                        \
    public:                                                                                                  \
        std::string_view ReportedName() const override { return ::vexa::platform::TypeName<SignalClass>(); } \
    }

// Declares a notification: a signal that tells whoever listens and fires no command, such as a stored row's
// announcement to the views or an object's own event. None listening is normal (views come and go), so a
// dispatch that reaches nothing is not reported.
//     VEXA_NOTIFICATION(BankNotificationSignal, std::shared_ptr<BankEntity>);
#define VEXA_NOTIFICATION(SignalClass, ...)                                \
    class SignalClass final : public ::vexa::platform::Signal<__VA_ARGS__> \
    {                                                                      \
    }
