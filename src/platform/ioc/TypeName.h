#pragma once

#include <cstddef>
#include <string_view>

namespace vexa::platform
{

// The compiler's spelling of T with its namespaces, e.g. "vexa::game::main::TickCommand". It comes from the
// function signature at compile time, so it is stable across runs and builds, unlike a mangled RTTI name.
template <typename T>
constexpr std::string_view QualifiedTypeName()
{
    constexpr std::string_view signature = __PRETTY_FUNCTION__;
    constexpr std::string_view marker = "T = ";
    constexpr std::size_t start = signature.find(marker) + marker.size();
    constexpr std::size_t end = signature.find_first_of(";]", start);
    return signature.substr(start, end - start);
}

// T's name without its namespaces ("TickCommand"); template arguments keep theirs.
template <typename T>
constexpr std::string_view TypeName()
{
    constexpr std::string_view qualified = QualifiedTypeName<T>();
    std::size_t start = 0;
    int depth = 0;
    for (std::size_t i = 0; i + 1 < qualified.size(); ++i)
    {
        const char c = qualified[i];
        if (c == '<' || c == '(') ++depth;
        if (c == '>' || c == ')') --depth;
        if (depth == 0 && c == ':' && qualified[i + 1] == ':') start = i + 2;
    }
    return qualified.substr(start);
}

}  // namespace vexa::platform
