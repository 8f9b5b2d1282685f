#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vexa::platform
{

// Texts are UTF-8 throughout; widgets that count characters or take keystrokes decode them here. A byte
// that does not start a valid sequence counts as one character (U+FFFD), so counting never fails.
class Utf8
{
public:
    static std::u32string Decode(std::string_view text);
    static std::string Encode(std::u32string_view codePoints);
    static std::string Encode(char32_t codePoint);
    static std::size_t CodePointCount(std::string_view text);
    // The length in 16-bit units, which is how the engine's strings measure: characters outside the basic
    // plane count twice.
    static std::size_t Utf16Length(std::string_view text);
};

}  // namespace vexa::platform
