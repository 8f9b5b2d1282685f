#pragma once

#include <memory>
#include <type_traits>

#include "platform/core/Object.h"
#include "platform/ioc/Injectable.h"

namespace vexa::platform
{

// An injected member, filled from the binding of T (and `name`) before PostConstruct runs:
//     Inject<IDialogManager> DialogManager{this};
//     Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
// Scene objects (anything derived from Object) are held by a weak handle and read null once destroyed;
// everything else is shared with the binding.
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
        else
            return _value.get();
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    // The shared object itself, to hand on; not for scene objects.
    std::shared_ptr<T> Shared() const requires(!std::is_base_of_v<Object, T>) { return _value; }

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
    std::conditional_t<IsSceneObject, Handle<T>, std::shared_ptr<T>> _value;
};

}  // namespace vexa::platform
