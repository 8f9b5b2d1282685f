#pragma once

#include <memory>
#include <type_traits>

#include "platform/core/Object.h"
#include "platform/ioc/Injectable.h"

namespace vexa::platform
{

class Context;
class Injector;

// An injected member, filled from the binding of T (and `name`) before PostConstruct runs:
//     Inject<IDialogManager> DialogManager{this};
//     Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
// Scene objects (anything derived from Object) are held by a weak handle and read null once destroyed;
// the context and its injector are held weakly too and read null once the context is gone, so that a
// command retained past its context's end keeps nothing of it; everything else is shared with the binding.
template <typename T>
class Inject final : public InjectionPoint
{
public:
    explicit Inject(Injectable* owner, BindingName name = {})
        : InjectionPoint(owner, std::move(name))
    {
    }

    T* Get() const
    {
        if constexpr (IsSceneObject)
            return _value.Get();
        else if constexpr (IsWeak)
            return _value.lock().get();
        else
            return _value.get();
    }
    // A weakly held object stays alive until the expression that reached through it ends.
    auto operator->() const
    {
        if constexpr (IsWeak)
            return _value.lock();
        else
            return Get();
    }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    // The shared object itself, to hand on; not for scene objects.
    std::shared_ptr<T> Shared() const requires(!std::is_base_of_v<Object, T>)
    {
        if constexpr (IsWeak)
            return _value.lock();
        else
            return _value;
    }

    std::type_index Type() const override { return typeid(T); }
    std::string_view TypeText() const override { return TypeName<T>(); }
    void Assign(const std::shared_ptr<void>& value) override
    {
        if constexpr (IsSceneObject)
            _value = Handle<T>(static_cast<T*>(value.get()));
        else
            _value = std::static_pointer_cast<T>(value);
    }

private:
    static constexpr bool IsSceneObject = std::is_base_of_v<Object, T>;
    static constexpr bool IsWeak = std::is_same_v<T, Context> || std::is_same_v<T, Injector>;
    using Storage = std::conditional_t<IsSceneObject, Handle<T>,
                                       std::conditional_t<IsWeak, std::weak_ptr<T>, std::shared_ptr<T>>>;
    Storage _value;
};

}  // namespace vexa::platform
