#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/ioc/SignalBase.h"

namespace vexa::platform
{

// A typed event with up to four payload values, dispatched synchronously to its listeners in the order
// they were added. Game signals are classes of their own:
//     class SwitchContextSignal : public Signal<int> {};
// Listeners added with an owner are dropped once that owner is gone, so a destroyed mediator or command is
// never called; a plain function listener stays until it is removed by its token.
template <typename... TArgs>
class Signal : public SignalBase
{
public:
    static_assert(sizeof...(TArgs) <= 4, "a signal carries at most four values");
    using Listener = std::function<void(const TArgs&...)>;

    ListenerToken AddListener(Listener listener)
    {
        return AddEntry(nullptr, {}, {}, std::move(listener), false);
    }
    ListenerToken AddOnce(Listener listener) { return AddEntry(nullptr, {}, {}, std::move(listener), true); }

    // A method of `owner`; adding the same method of the same owner again has no effect.
    template <typename TOwner, typename TMethod>
    requires std::is_member_function_pointer_v<TMethod> ListenerToken AddListener(TOwner* owner,
                                                                                  TMethod method)
    {
        return AddMethod(owner, method, false);
    }
    template <typename TOwner, typename TMethod>
    requires std::is_member_function_pointer_v<TMethod> ListenerToken AddOnce(TOwner* owner, TMethod method)
    {
        return AddMethod(owner, method, true);
    }

    // A function that belongs to `owner`: it is dropped with the owner and by RemoveListenersOf(owner).
    template <typename TOwner, typename TFunction>
    requires(!std::is_member_function_pointer_v<std::decay_t<TFunction>>) ListenerToken
        AddListener(TOwner* owner, TFunction&& function)
    {
        return AddEntry(OwnerAddress(owner), LifeOf(owner), {}, Listener(std::forward<TFunction>(function)),
                        false);
    }

    // A function that is called only while `life` exists.
    ListenerToken AddListener(std::weak_ptr<const void> life, Listener listener)
    {
        return AddEntry(nullptr, LifeOf(std::move(life)), {}, std::move(listener), false);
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
    ListenerToken AddMethod(TOwner* owner, TMethod method, bool once)
    {
        static_assert(std::is_invocable_v<TMethod, TOwner*, const TArgs&...>,
                      "the method must accept the signal's payload");
        return AddEntry(
            OwnerAddress(owner), LifeOf(owner), MethodKey::Of(method),
            [owner, method](const TArgs&... args) { (owner->*method)(args...); }, once);
    }

    ListenerToken AddEntry(const void* owner, const OwnerLife& life, const MethodKey& method,
                           Listener listener, bool once)
    {
        auto entry = std::make_shared<TypedEntry>();
        entry->owner = owner;
        entry->life = life;
        entry->method = method;
        entry->once = once;
        entry->listener = std::move(listener);
        return Add(std::move(entry));
    }
};

}  // namespace vexa::platform
