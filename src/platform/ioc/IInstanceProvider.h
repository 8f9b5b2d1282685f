#pragma once

#include <typeindex>

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/ioc/TypeName.h"

namespace vexa::platform
{

// Makes the scene objects of a pool (a copy of a template, typically). Implementations that override the
// untyped GetInstance add `using IInstanceProvider::GetInstance;` to keep the typed one visible.
class IInstanceProvider
{
public:
    virtual ~IInstanceProvider() = default;

    // A new object for a pool of `type`, or null when none can be made.
    virtual Object* GetInstance(std::type_index type) = 0;

    // The untyped form, checked: null stays null, and an object that is not a T is an error.
    template <typename T>
    T* GetInstance()
    {
        Object* made = GetInstance(typeid(T));
        if (made == nullptr) return nullptr;
        T* typed = dynamic_cast<T*>(made);
        if (typed == nullptr)
            Log::Error("ioc: the instance provider made '{}', which is not a {}", made->Name(),
                       TypeName<T>());
        return typed;
    }
};

}  // namespace vexa::platform
