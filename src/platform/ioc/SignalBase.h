#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/Object.h"

namespace vexa::platform
{

// Identifies one listener of one signal; tokens are unique across all signals.
struct ListenerToken
{
    std::uint64_t Id = 0;

    bool IsValid() const { return Id != 0; }
    friend bool operator==(ListenerToken a, ListenerToken b) { return a.Id == b.Id; }
};

// The listener list of a signal, without the payload types. Dispatching walks a snapshot of the list: a
// listener added during a dispatch is first called by the next one, and a listener removed during a
// dispatch is not called by it any more.
class SignalBase
{
public:
    SignalBase();
    SignalBase(const SignalBase&) = delete;
    SignalBase& operator=(const SignalBase&) = delete;
    virtual ~SignalBase();

    bool RemoveListener(ListenerToken token);
    // Removes the listener that `method` of `owner` was added as.
    template <typename TOwner, typename TMethod>
    requires std::is_member_function_pointer_v<TMethod>
    bool RemoveListener(TOwner* owner, TMethod method)
    {
        const MethodKey key = MethodKey::Of(method);
        return RemoveWhere(
            [&](const Entry& entry) { return entry.owner == OwnerAddress(owner) && entry.method == key; });
    }
    // Removes every listener added with `owner`.
    template <typename TOwner>
    void RemoveListenersOf(TOwner* owner)
    {
        RemoveWhere([&](const Entry& entry) { return entry.owner == OwnerAddress(owner); });
    }
    void RemoveAllListeners();
    // Listeners that would be called by a dispatch now.
    std::size_t ListenerCount() const;

protected:
    // A member-function pointer in a comparable form, so that adding the same method twice is noticed.
    struct MethodKey
    {
        std::shared_ptr<const void> pointer;
        const std::type_info* type = nullptr;
        bool (*equal)(const void*, const void*) = nullptr;

        template <typename TMethod>
        static MethodKey Of(TMethod method)
        {
            return MethodKey{std::make_shared<const TMethod>(method), &typeid(TMethod),
                             [](const void* a, const void* b) {
                                 return *static_cast<const TMethod*>(a) == *static_cast<const TMethod*>(b);
                             }};
        }
        friend bool operator==(const MethodKey& a, const MethodKey& b)
        {
            if (a.type == nullptr || b.type == nullptr || *a.type != *b.type) return false;
            return a.equal(a.pointer.get(), b.pointer.get());
        }
    };

    // Whether the owner of a listener still exists: objects owned by a shared pointer are watched through a
    // weak one (and kept alive while they are called), scene objects through a handle.
    struct OwnerLife
    {
        enum class Kind
        {
            None,
            Shared,
            SceneObject,
        };
        Kind kind = Kind::None;
        std::weak_ptr<const void> shared;
        Handle<Object> sceneObject;
    };

    struct Entry
    {
        ListenerToken token;
        const void* owner = nullptr;
        OwnerLife life;
        MethodKey method;
        bool once = false;
        bool removed = false;
        virtual ~Entry() = default;
    };

    template <typename TOwner>
    static const void* OwnerAddress(TOwner* owner)
    {
        if constexpr (std::is_polymorphic_v<TOwner>)
            return owner == nullptr ? nullptr : dynamic_cast<const void*>(owner);
        else
            return static_cast<const void*>(owner);
    }
    template <typename TOwner>
    static OwnerLife LifeOf(TOwner* owner)
    {
        OwnerLife life;
        if constexpr (std::is_base_of_v<Object, TOwner>)
        {
            life.kind = OwnerLife::Kind::SceneObject;
            life.sceneObject = Handle<Object>(static_cast<Object*>(owner));
        }
        else if constexpr (requires { owner->weak_from_this(); })
        {
            auto weak = owner->weak_from_this();
            if (!weak.expired())
            {
                life.kind = OwnerLife::Kind::Shared;
                life.shared = weak;
            }
        }
        return life;
    }
    static OwnerLife LifeOf(std::weak_ptr<const void> life);

    // Adds `entry`; an entry with the owner and method of a live one is not added twice.
    ListenerToken Add(std::shared_ptr<Entry> entry);
    // Calls `call` with each listener of a snapshot that is still due, in subscription order. The owner of
    // each listener is kept alive during its call.
    template <typename TCall>
    void ForEachDue(TCall&& call)
    {
        const std::vector<std::shared_ptr<Entry>> snapshot = _entries;
        const std::weak_ptr<char> alive = _lifeToken;
        for (const std::shared_ptr<Entry>& entry : snapshot)
        {
            if (entry->removed) continue;
            std::shared_ptr<const void> keepOwner;
            if (!IsOwnerAlive(*entry, keepOwner))
            {
                entry->removed = true;
                continue;
            }
            if (entry->once) entry->removed = true;
            call(*entry);
            // A listener may have destroyed this signal.
            if (alive.expired()) return;
        }
        Prune();
    }

private:
    template <typename TPredicate>
    bool RemoveWhere(TPredicate&& predicate)
    {
        bool removedAny = false;
        for (const std::shared_ptr<Entry>& entry : _entries)
            if (!entry->removed && predicate(*entry))
            {
                entry->removed = true;
                removedAny = true;
            }
        if (removedAny) Prune();
        return removedAny;
    }
    static bool IsOwnerAlive(const Entry& entry, std::shared_ptr<const void>& keepOwner);
    void Prune();

    std::vector<std::shared_ptr<Entry>> _entries;
    std::shared_ptr<char> _lifeToken;
};

}  // namespace vexa::platform
