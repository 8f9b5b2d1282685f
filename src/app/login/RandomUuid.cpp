#include "app/login/RandomUuid.h"

#include <openssl/rand.h>

#include <array>
#include <cstdint>

namespace vexa::game::login
{

std::optional<std::string> RandomUuid::NewText()
{
    std::array<unsigned char, 16> bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) return std::nullopt;
    // Version 4 in the high nibble of byte 6, the variant 10xx in the high bits of byte 8.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0Fu) | 0x40u);
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3Fu) | 0x80u);

    constexpr char Digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(TextLength);
    for (std::size_t i = 0; i < bytes.size(); ++i)
    {
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += Digits[bytes[i] >> 4];
        text += Digits[bytes[i] & 0x0Fu];
    }
    return text;
}

}  // namespace vexa::game::login
