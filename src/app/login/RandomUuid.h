#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace vexa::game::login
{

// Random (version 4) UUIDs from the system's cryptographic random source.
class RandomUuid
{
public:
    static constexpr std::size_t TextLength = 36;

    // "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx" in lower-case hexadecimal digits; none when the random source
    // fails, so that no predictable identifier is ever handed out.
    static std::optional<std::string> NewText();
};

}  // namespace vexa::game::login
