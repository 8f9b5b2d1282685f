#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexa::game
{

// The one-way hash of outside player ids (game service, social network, friends), so that they never leave
// the device in clear: PBKDF2 with HMAC-SHA1 over the id's UTF-8 bytes, the first 20 bytes as standard
// Base64. Salt and iterations come with the configuration bundle, never from the code; every client of one
// server must hold the same pair, so that equal ids give equal hashes.
class CryptoService
{
public:
    static constexpr std::size_t HashBytes = 20;

    // The asset {"_hashSalt": "<Base64>", "_iterations": n}; none, with an error line, when the salt is not
    // Base64 or the iterations are not above 0, so that no caller can hash with an unusable pair.
    static std::shared_ptr<CryptoService> FromJson(const nlohmann::json& object);

    CryptoService(std::vector<unsigned char> salt, std::int32_t iterations);

    // The 28-character hash of `text`; none when the derivation fails.
    std::optional<std::string> Hash(std::string_view text) const;

    // Standard Base64 (with "=" padding); a text with any other character, or of a length that is not a
    // multiple of 4, gives none.
    static std::optional<std::vector<unsigned char>> DecodeBase64(std::string_view text);
    static std::string EncodeBase64(const unsigned char* bytes, std::size_t length);

private:
    std::vector<unsigned char> _hashSalt;
    std::int32_t _iterations;
};

}  // namespace vexa::game
