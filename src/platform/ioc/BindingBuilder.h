#pragma once

#include <memory>
#include <type_traits>

#include "platform/ioc/Binding.h"
#include "platform/ioc/Injectable.h"
#include "platform/ioc/TypeName.h"

namespace vexa::platform
{

class Injector;

// The fluent form of one binding; the binding is made when the builder goes away at the end of the
// statement, so the calls may come in any order.
template <typename T>
class BindingBuilder
{
public:
    explicit BindingBuilder(Injector& injector)
        : _injector(injector)
        , _binding(std::make_shared<Binding>())
    {
        _binding->key = BindingKey{typeid(T), {}};
        _binding->typeText = TypeName<T>();
        if constexpr (std::is_base_of_v<SignalBase, T>)
            _binding->asSignal = [](void* value) { return static_cast<SignalBase*>(static_cast<T*>(value)); };
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) To<T>();
    }
    BindingBuilder(const BindingBuilder&) = delete;
    BindingBuilder& operator=(const BindingBuilder&) = delete;
    ~BindingBuilder();

    // Supplies T by creating a TImplementation.
    template <typename TImplementation>
    BindingBuilder& To()
    {
        static_assert(std::is_base_of_v<T, TImplementation> || std::is_same_v<T, TImplementation>,
                      "the implementation must derive from the bound type");
        static_assert(std::is_default_constructible_v<TImplementation>,
                      "bound classes are default-constructible");
        _binding->create = [] {
            auto object = std::make_shared<TImplementation>();
            Binding::Created created;
            created.value = std::static_pointer_cast<void>(std::shared_ptr<T>(object));
            if constexpr (std::is_base_of_v<Injectable, TImplementation>)
                created.injectable = static_cast<Injectable*>(object.get());
            return created;
        };
        return *this;
    }
    // One instance for every injection, created on the first.
    BindingBuilder& ToSingleton()
    {
        if (_binding->scope != Binding::Scope::Value) _binding->scope = Binding::Scope::Singleton;
        return *this;
    }
    // This object for every injection; it is not injected.
    template <typename TValue>
    BindingBuilder& ToValue(std::shared_ptr<TValue> value)
    {
        static_assert(std::is_convertible_v<TValue*, T*>, "the value must be a T");
        _binding->scope = Binding::Scope::Value;
        _binding->instance = std::static_pointer_cast<void>(std::shared_ptr<T>(std::move(value)));
        return *this;
    }
    // A value that the binding does not keep alive; look-ups find nothing once it is gone.
    template <typename TValue>
    BindingBuilder& ToValue(std::weak_ptr<TValue> value)
    {
        static_assert(std::is_convertible_v<TValue*, T*>, "the value must be a T");
        _binding->scope = Binding::Scope::Value;
        _binding->weakInstance = std::weak_ptr<T>(std::move(value));
        _binding->weak = true;
        return *this;
    }
    // A value that the binding does not own, such as a component of the context view; it must outlive
    // the context.
    BindingBuilder& ToValue(T& value)
    {
        _binding->scope = Binding::Scope::Value;
        _binding->instance = std::shared_ptr<void>(std::shared_ptr<void>(), static_cast<void*>(&value));
        return *this;
    }
    BindingBuilder& ToName(BindingName name)
    {
        _binding->key.name = std::move(name);
        return *this;
    }
    // Visible to every sub-context as well.
    BindingBuilder& CrossContext()
    {
        _binding->crossContext = true;
        return *this;
    }

private:
    Injector& _injector;
    std::shared_ptr<Binding> _binding;
};

}  // namespace vexa::platform

#include "platform/ioc/Injector.h"

namespace vexa::platform
{

template <typename T>
BindingBuilder<T>::~BindingBuilder()
{
    _injector.Commit(std::move(_binding));
}

}  // namespace vexa::platform
