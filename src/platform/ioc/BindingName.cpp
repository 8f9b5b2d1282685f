/*
 * Turns binding names into message text and gives them the equality and strict order that
 * BindingKey's comparison builds on.
 */
#include "platform/ioc/BindingName.h"

#include <tuple>

namespace vexa::platform
{

std::string BindingName::ToString() const
{
    switch (_kind)
    {
        case Kind::None: return "none";
        case Kind::Text: return "\"" + _text + "\"";
        case Kind::Integer: return std::to_string(_number);
        case Kind::Enum: return std::string(_enumName) + "(" + std::to_string(_number) + ")";
    }
    return "none";
}

bool operator==(const BindingName& a, const BindingName& b)
{
    return a._kind == b._kind && a._number == b._number && a._enumType == b._enumType && a._text == b._text;
}

bool operator<(const BindingName& a, const BindingName& b)
{
    // Uses the same four fields as operator==, so neither name sorts first exactly when both are
    // equal; _enumName serves only ToString.
    return std::tie(a._kind, a._enumType, a._number, a._text) <
           std::tie(b._kind, b._enumType, b._number, b._text);
}

}  // namespace vexa::platform
