#pragma once

#include <type_traits>

#include "platform/ioc/Injectable.h"

namespace vexa::platform
{

// A command member that receives a value of the dispatch that fired the command, matched by type:
//     Payload<int> ContextSceneId{this};
// With two values of one type, the first Payload<T> member receives the first value.
template <typename T>
class Payload final : public PayloadPoint
{
public:
    static_assert(std::is_default_constructible_v<T> && std::is_copy_assignable_v<T>,
                  "payload types are default-constructible values");

    explicit Payload(Injectable* owner)
        : PayloadPoint(owner)
    {
    }

    const T& Get() const { return _value; }
    const T& operator*() const { return _value; }
    // Pointers and smart pointers are reached through, so that Payload<std::shared_ptr<E>> reads E's fields.
    auto operator->() const
    {
        if constexpr (std::is_pointer_v<T>)
            return _value;
        else if constexpr (requires { _value.operator->(); })
            return _value.operator->();
        else
            return &_value;
    }

    std::type_index Type() const override { return typeid(T); }
    std::string_view TypeText() const override { return TypeName<T>(); }
    void Assign(const void* value) override { _value = *static_cast<const T*>(value); }

private:
    T _value{};
};

}  // namespace vexa::platform
