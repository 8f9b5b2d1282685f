#pragma once

#include "platform/core/Object.h"
#include "platform/ioc/TypeName.h"

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

namespace vexa::game
{

// The life of whoever a late callback (a tween, a timer, a scene load, a dialog's close) calls into: a
// command, mediator or manager lives while it is shared-owned, a scene component while its object is not
// destroyed. One rule for every owner: the callback is wrapped by WhileAlive and does nothing once its owner
// is gone.
class OwnerLife
{
public:
    // Keeps a shared owner alive while it lives, so that a callback may release its owner's last reference.
    class Hold
    {
    public:
        explicit operator bool() const { return _alive; }

    private:
        friend class OwnerLife;
        std::shared_ptr<const void> _keep;
        bool _alive = false;
    };

    // Of nobody: never alive.
    OwnerLife() = default;
    // An owner that is neither a scene object nor shared-owned yet (constructing, or held by value) cannot
    // be watched: its life reads gone at once, and an error says which class it was.
    template <typename TOwner>
    explicit OwnerLife(const TOwner& owner)
    {
        if constexpr (std::is_base_of_v<vexa::platform::Object, TOwner>)
            _object = vexa::platform::Handle<const vexa::platform::Object>(&owner);
        else
        {
            static_assert(
                requires { owner.weak_from_this(); },
                "an owner is a scene object or is shared-owned through enable_shared_from_this");
            _shared = owner.weak_from_this();
            if (_shared.expired()) ReportUnowned(vexa::platform::TypeName<TOwner>());
        }
    }

    bool IsAlive() const { return !_object.IsMissing() || !_shared.expired(); }
    // Empty once the owner is gone; while it is held a shared owner is not destroyed.
    Hold Lock() const;

private:
    static void ReportUnowned(std::string_view owner);

    vexa::platform::Handle<const vexa::platform::Object> _object;
    std::weak_ptr<const void> _shared;
};

// `callback` wrapped so that it runs only while `owner` lives, with whatever arguments the caller passes:
//     Tweens::DelayedCall(&GetGameObject(), 2.0f, WhileAlive(this, [this] { Blink(); }));
template <typename TOwner, typename TCallback>
auto WhileAlive(const TOwner* owner, TCallback callback)
{
    return [life = OwnerLife(*owner), callback = std::move(callback)](auto&&... args) mutable {
        if (const OwnerLife::Hold hold = life.Lock())
            std::invoke(callback, std::forward<decltype(args)>(args)...);
    };
}

}  // namespace vexa::game
