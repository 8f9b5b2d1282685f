#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "platform/ioc/TypeName.h"

namespace vexa::platform
{

// The optional name of a binding: none, a text, an integer or an enum value. The kinds never match each
// other: the integer 37 is not the text "37", and an enum value matches only the same value of the same
// enum type.
class BindingName
{
public:
    enum class Kind
    {
        None,
        Text,
        Integer,
        Enum,
    };

    BindingName() = default;
    BindingName(const char* text)
        : BindingName(std::string_view(text))
    {
    }
    BindingName(std::string_view text)
        : _kind(Kind::Text)
        , _text(text)
    {
    }
    BindingName(const std::string& text)
        : BindingName(std::string_view(text))
    {
    }
    template <std::integral TInteger>
    requires(!std::same_as<TInteger, bool> && !std::same_as<TInteger, char>) BindingName(TInteger value)
        : _kind(Kind::Integer)
        , _number(static_cast<std::int64_t>(value))
    {
    }
    template <typename TEnum>
    requires std::is_enum_v<TEnum> BindingName(TEnum value)
        : _kind(Kind::Enum)
        , _number(static_cast<std::int64_t>(value))
        , _enumType(typeid(TEnum))
        , _enumName(TypeName<TEnum>())
    {
    }

    Kind GetKind() const { return _kind; }
    bool IsNone() const { return _kind == Kind::None; }
    // For messages: none, "text" in quotes, 37, or ModelTypes(1).
    std::string ToString() const;

    friend bool operator==(const BindingName& a, const BindingName& b);
    friend bool operator<(const BindingName& a, const BindingName& b);

private:
    Kind _kind = Kind::None;
    std::string _text;
    std::int64_t _number = 0;
    std::type_index _enumType = typeid(void);
    std::string_view _enumName;
};

// Names the framework binds in every context.
enum class ContextKeys
{
    // The context view's game object.
    ContextView,
    // The context's own event dispatcher.
    ContextDispatcher,
    // The dispatcher that every context shares; it belongs to the root context.
    CrossContextDispatcher,
};

}  // namespace vexa::platform
