#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <typeindex>

#include "platform/ioc/BindingName.h"

namespace vexa::platform
{

class Injectable;
class SignalBase;

// What a binding is found under: the bound type and the optional name.
struct BindingKey
{
    std::type_index type;
    BindingName name;

    friend bool operator<(const BindingKey& a, const BindingKey& b)
    {
        if (a.type != b.type) return a.type < b.type;
        return a.name < b.name;
    }
};

// One entry of an injector: how to supply the bound type.
struct Binding
{
    enum class Scope
    {
        // A new instance on every injection.
        Instance,
        // One instance, created on the first injection.
        Singleton,
        // A given object.
        Value,
    };

    // A new object: the pointer as the bound type, and the same object as Injectable when it has members
    // to inject (null otherwise).
    struct Created
    {
        std::shared_ptr<void> value;
        Injectable* injectable = nullptr;
    };

    BindingKey key{typeid(void), {}};
    std::string_view typeText;
    Scope scope = Scope::Instance;
    std::function<Created()> create;
    std::shared_ptr<void> instance;
    // A value bound without ownership but with a known life: look-ups find nothing once it is gone.
    std::weak_ptr<void> weakInstance;
    bool weak = false;
    bool crossContext = false;
    // For a signal type: the bound object as its signal base, so that a context's signals can be walked.
    SignalBase* (*asSignal)(void* value) = nullptr;
};

}  // namespace vexa::platform
