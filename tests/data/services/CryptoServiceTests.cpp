/*
 * Checks the password hash and the Base64 helpers of the crypto service. Most tests build the
 * service from a JSON asset holding a Base64 salt and an iteration count, and an asset that cannot
 * be used yields null instead of a service. Hash results are compared with published PBKDF2
 * answers, so a change of algorithm, length or encoding shows up here.
 */
#include "data/services/CryptoService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vexa::game::testing
{
namespace
{
std::shared_ptr<CryptoService> FromAsset(const std::string& salt, std::int64_t iterations)
{
    return CryptoService::FromJson({{"_hashSalt", salt}, {"_iterations", iterations}});
}

// RFC 6070, the derived keys cut to 20 bytes and written as Base64.
TEST(CryptoServiceTest, HashesWithPbkdf2HmacSha1AsTheKnownAnswersSay)
{
    struct Case
    {
        std::string Password;
        std::string SaltBase64;  // "salt" and "saltSALT..." of the RFC
        std::int64_t Iterations;
        std::string Expected;
    };
    // The first three salts decode to the four bytes of "salt". Cutting the published 25 bytes to
    // 20 keeps the values valid, because 20 bytes are exactly the first SHA-1 block of the derived
    // key.
    const std::vector<Case> cases = {
        {"password", "c2FsdA==", 1, "DGWGP0QzUiIzgvYpj7VQDe/lP8S="},
        {"password", "c2FsdA==", 2, "6mjZIitar1wESghofa2O7LcvxMm="},
        {"password", "c2FsdA==", 4096, "SwX1MomtFMn+sDlATyrw6VZkDxR="},
        {"passwordPASSWORDpassword", "c2FbmWNJLKNcBHa5R1CSHTWwmWFFHFhHw2LhuEWPLGOfRFg5", 4096,
         "PS7sT+QchJuAyNg2YsDkSospGpY="},
    };
    for (const Case& known : cases)
    {
        SCOPED_TRACE(known.Password + " x" + std::to_string(known.Iterations));
        const auto crypto = FromAsset(known.SaltBase64, known.Iterations);
        ASSERT_NE(crypto, nullptr);
        const std::optional<std::string> hash = crypto->Hash(known.Password);
        ASSERT_TRUE(hash.has_value());
        EXPECT_EQ(*hash, known.Expected);
        // 20 bytes make six groups of three and a rest of two, so seven groups of four characters,
        // the last ending in one "=".
        EXPECT_EQ(hash->size(), 28u);
        // The same id with the same asset gives the same text.
        EXPECT_EQ(crypto->Hash(known.Password), hash);
    }
}

TEST(CryptoServiceTest, AnAssetThatCannotHashIsRefused)
{
    // Apart from the last entry, each asset has one thing wrong, so a refusal can be traced to it.
    // "c2==dA==" has a valid length and alphabet; just the place of its padding is wrong.
    const std::vector<std::pair<std::string, nlohmann::json>> cases = {
        {"no salt", {{"_iterations", 10}}},
        {"no iterations", {{"_hashSalt", "c2FsdA=="}}},
        {"salt not a text", {{"_hashSalt", 5}, {"_iterations", 10}}},
        {"salt not Base64", {{"_hashSalt", "c2Fsd!=="}, {"_iterations", 10}}},
        {"salt cut short", {{"_hashSalt", "c2FsdA="}, {"_iterations", 10}}},
        {"padding inside", {{"_hashSalt", "c2==dA=="}, {"_iterations", 10}}},
        {"zero iterations", {{"_hashSalt", "c2FsdA=="}, {"_iterations", 0}}},
        {"negative iterations", {{"_hashSalt", "c2FsdA=="}, {"_iterations", -3}}},
        {"iterations not whole", {{"_hashSalt", "c2FsdA=="}, {"_iterations", 1.5}}},
        {"not an object", nlohmann::json::array()},
    };
    for (const auto& [why, asset] : cases)
    {
        SCOPED_TRACE(why);
        EXPECT_EQ(CryptoService::FromJson(asset), nullptr);
    }
}

TEST(CryptoServiceTest, Base64ReadsWhatItWrites)
{
    // Lengths 0 to 3 cover the empty input and each amount of padding. The last text adds a byte
    // above 0x7f, which must not be widened as a negative number.
    for (const std::string text : {"", "s", "sa", "sal", "salt", "salt\xff\x01"})
    {
        SCOPED_TRACE(text);
        const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
        const std::string encoded = CryptoService::EncodeBase64(bytes, text.size());
        const auto decoded = CryptoService::DecodeBase64(encoded);
        // Empty text must decode to an empty value, which is different from no value.
        ASSERT_TRUE(decoded.has_value());
        EXPECT_EQ(std::string(decoded->begin(), decoded->end()), text);
    }
}

}  // namespace
}  // namespace vexa::game::testing
