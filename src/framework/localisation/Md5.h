#pragma once

#include <string>
#include <string_view>

namespace vexa::game
{

// The MD5 digest of a text's ISO-8859-1 bytes as 32 lower-case hex digits. Characters beyond ISO-8859-1
// are hashed as '?', so equal texts always give equal digests.
class MD5
{
public:
    static std::string Create(std::string_view utf8Text);
};

}  // namespace vexa::game
