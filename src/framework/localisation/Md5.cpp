/*
 * Hashes text with OpenSSL after turning it from UTF-8 into one byte per character, so the digest
 * depends on the characters and not on their UTF-8 encoding.
 */
#include "framework/localisation/Md5.h"

#include <openssl/evp.h>

#include <fmt/format.h>

namespace vexa::game
{
namespace
{
std::string ToLatin1(std::string_view utf8)
{
    std::string latin1;
    for (std::size_t i = 0; i < utf8.size();)
    {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        std::uint32_t code = lead;
        std::size_t length = 1;
        if (lead >= 0xF0)
            length = 4;
        else if (lead >= 0xE0)
            length = 3;
        else if (lead >= 0xC0)
            length = 2;
        if (length > 1)
        {
            // Keeps the payload bits of the lead byte, and each following byte adds six more. "é"
            // is C3 A9: C3 leaves 3, then 3 × 64 + 0x29 gives 0xE9, its single byte.
            code = lead & (0x3F >> (length - 1));
            for (std::size_t k = 1; k < length && i + k < utf8.size(); ++k)
                code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        }
        latin1 += code <= 0xFF ? static_cast<char>(code) : '?';
        i += length;
    }
    return latin1;
}
}  // namespace

std::string MD5::Create(std::string_view utf8Text)
{
    const std::string bytes = ToLatin1(utf8Text);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr);
    std::string hex;
    // The fixed width keeps leading zeros: byte 10 becomes "0a".
    for (unsigned int i = 0; i < length; ++i) hex += fmt::format("{:02x}", digest[i]);
    return hex;
}

}  // namespace vexa::game
