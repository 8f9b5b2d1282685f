/*
 * Turns a text into a fixed-length Base64 hash by deriving bytes from it with a configured salt
 * and iteration count. The factory decodes the salt and checks the iterations before an object
 * exists, and hashing then feeds both to OpenSSL and encodes the derived bytes. The Base64 helpers
 * share one alphabet and keep no state, and hashing changes nothing in the object, so calls can
 * come in any order.
 */
#include "data/services/CryptoService.h"

#include "framework/NLog.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <climits>

namespace vexa::game
{
namespace
{
constexpr std::string_view Base64Alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
}  // namespace

std::shared_ptr<CryptoService> CryptoService::FromJson(const nlohmann::json& object)
{
    const auto salt = object.find("_hashSalt");
    const auto iterations = object.find("_iterations");
    // On a JSON value that is not an object, find returns end(), so the lookups above may run
    // before this check.
    if (!object.is_object() || salt == object.end() || !salt->is_string() || iterations == object.end() ||
        !iterations->is_number_integer())
    {
        NLog::LogError("The CryptoService asset needs a text \"_hashSalt\" and an integer \"_iterations\".");
        return nullptr;
    }
    std::optional<std::vector<unsigned char>> saltBytes = DecodeBase64(salt->get<std::string>());
    if (!saltBytes)
    {
        NLog::LogError("The CryptoService asset's salt is not Base64.");
        return nullptr;
    }
    const std::int64_t count = iterations->get<std::int64_t>();
    // The upper bound keeps the narrowing cast below from changing the number.
    if (count <= 0 || count > INT32_MAX)
    {
        NLog::LogError("The CryptoService asset's iterations must be above 0.");
        return nullptr;
    }
    return std::make_shared<CryptoService>(std::move(*saltBytes), static_cast<std::int32_t>(count));
}

CryptoService::CryptoService(std::vector<unsigned char> salt, std::int32_t iterations)
    : _hashSalt(std::move(salt))
    , _iterations(iterations)
{
}

std::optional<std::string> CryptoService::Hash(std::string_view text) const
{
    // The public constructor checks nothing, so an object built without FromJson can still arrive
    // here with a count of 0 or less.
    if (_iterations <= 0) return std::nullopt;
    std::array<unsigned char, HashBytes> derived{};
    const int done = PKCS5_PBKDF2_HMAC_SHA1(text.data(), static_cast<int>(text.size()), _hashSalt.data(),
                                            static_cast<int>(_hashSalt.size()), _iterations,
                                            static_cast<int>(derived.size()), derived.data());
    if (done != 1) return std::nullopt;
    return EncodeBase64(derived.data(), derived.size());
}

std::optional<std::vector<unsigned char>> CryptoService::DecodeBase64(std::string_view text)
{
    if (text.size() % 4 != 0) return std::nullopt;
    std::vector<unsigned char> bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t block = 0; block < text.size(); block += 4)
    {
        // Only the last block may end in "=" or "==".
        const bool last = block + 4 == text.size();
        // In the last block "AQI=" gives padding 1 and "AQ==" gives 2. An "=" in an earlier block
        // counts as a digit and fails the alphabet lookup.
        const int padding = !last ? 0 : text[block + 2] == '=' ? 2 : text[block + 3] == '=' ? 1 : 0;
        if (padding == 2 && text[block + 3] != '=') return std::nullopt;
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i)
        {
            std::size_t digit = 0;
            if (static_cast<int>(i) < 4 - padding)
            {
                digit = Base64Alphabet.find(text[block + i]);
                if (digit == std::string_view::npos) return std::nullopt;
            }
            // A padded place still shifts in six zero bits, so the bytes keep their positions:
            // "AQI=" gives 0x010200, of which 01 and 02 are kept.
            value = (value << 6) | static_cast<std::uint32_t>(digit);
        }
        bytes.push_back(static_cast<unsigned char>(value >> 16));
        if (padding < 2) bytes.push_back(static_cast<unsigned char>(value >> 8));
        if (padding < 1) bytes.push_back(static_cast<unsigned char>(value));
    }
    return bytes;
}

std::string CryptoService::EncodeBase64(const unsigned char* bytes, std::size_t length)
{
    std::string text;
    text.reserve((length + 2) / 3 * 4);
    for (std::size_t i = 0; i < length; i += 3)
    {
        // The 20 hash bytes make seven groups, the last with two bytes, hence 28 characters ending
        // in one "=".
        const std::size_t count = std::min<std::size_t>(3, length - i);
        std::uint32_t value = static_cast<std::uint32_t>(bytes[i]) << 16;
        if (count > 1) value |= static_cast<std::uint32_t>(bytes[i + 1]) << 8;
        if (count > 2) value |= bytes[i + 2];
        text.push_back(Base64Alphabet[(value >> 18) & 0x3F]);
        text.push_back(Base64Alphabet[(value >> 12) & 0x3F]);
        text.push_back(count > 1 ? Base64Alphabet[(value >> 6) & 0x3F] : '=');
        text.push_back(count > 2 ? Base64Alphabet[value & 0x3F] : '=');
    }
    return text;
}

}  // namespace vexa::game
