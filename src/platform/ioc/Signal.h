#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "platform/ioc/SignalBase.h"

namespace vexa::platform
{

// A typed event with up to four payload values, dispatched synchronously to its listeners in the order
// they were added. Game signals are classes of their own:
//     class SwitchContextSignal : public Signal<int> {};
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
        ForEachDue([&](Entry& entry) { static_cast<TypedEntry&>(entry).listener(args...); });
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
