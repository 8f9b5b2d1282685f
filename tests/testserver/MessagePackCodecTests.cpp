#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "testserver/MessagePackCodec.h"

namespace vexa::testserver
{
namespace
{

using Bytes = std::vector<std::uint8_t>;

TEST(MessagePackCodecTest, DecodesWhatItEncodes)
{
    const nlohmann::ordered_json value =
        nlohmann::ordered_json::parse(R"([60, -5, 4294967296, 2.5, 0.1, "race", null, true, {"k": [1, 2]},
                                           "\u00fc\u20ac\ud83d\ude00"])");
    EXPECT_EQ(MessagePackCodec::Decode(MessagePackCodec::Encode(value)), nlohmann::json::parse(value.dump()));
}

TEST(MessagePackCodecTest, KeysOtherThanTextsTakeTheirJsonSpelling)
{
    // {1: true, [2]: null, {"a": -1}: 0}
    const Bytes bytes = {0x83, 0x01, 0xc3, 0x91, 0x02, 0xc0, 0x81, 0xa1, 0x61, 0xff, 0x00};
    EXPECT_EQ(MessagePackCodec::Decode(bytes), nlohmann::json::parse(R"({"1": true, "[2]": null,
                                                                          "{\"a\":-1}": 0})"));
}

// {{...{{"a": -1}: 0}...}: 0}: each map is the key of the one around it.
Bytes MapsNestedAsKeys(std::size_t depth)
{
    Bytes bytes(depth, 0x81);
    bytes.insert(bytes.end(), {0xa1, 0x61, 0xff});
    bytes.insert(bytes.end(), depth - 1, 0x00);
    return bytes;
}

TEST(MessagePackCodecTest, AKeyHoldingAKeyOtherThanATextIsRefusedBeforeItsSpellingGrows)
{
    // Each key's spelling escapes the one inside it again, doubling its length: spelling out these 50 bytes
    // took over a second and a quarter of a gigabyte, and each further level doubles both.
    EXPECT_THROW(MessagePackCodec::Decode(MapsNestedAsKeys(24)), std::invalid_argument);
    EXPECT_THROW(MessagePackCodec::Decode(MapsNestedAsKeys(3)), std::invalid_argument);
    // A key holding maps keyed by texts only, or a key beside another, still takes its spelling.
    const Bytes keyed = {0x82, 0x91, 0x81, 0xa1, 0x62, 0x02, 0x01, 0x81, 0xa1, 0x61, 0xff, 0x00};
    EXPECT_EQ(MessagePackCodec::Decode(keyed),
              nlohmann::json::parse(R"({"[{\"b\":2}]": 1, "{\"a\":-1}": 0})"));
    EXPECT_EQ(MessagePackCodec::Decode(MapsNestedAsKeys(2)), nlohmann::json::parse(R"({"{\"a\":-1}": 0})"));
}

TEST(MessagePackCodecTest, RejectsFramesOutsideTheFormatOrTheLimits)
{
    Bytes deep(MessagePackCodec::MaxDepth + 8, 0x91);
    deep.push_back(0x00);
    Bytes oversized(MessagePackCodec::MaxFrameBytes + 8, 0x00);
    oversized[0] = 0xc6;
    const std::vector<std::pair<const char*, Bytes>> cases = {
        {"empty", {}},
        {"never-used byte", {0xc1}},
        {"truncated array", {0x92, 0x01}},
        {"two values", {0x01, 0x02}},
        {"array claiming four billion elements", {0xdd, 0xff, 0xff, 0xff, 0xff, 0x00}},
        {"string claiming more than the limit", {0xdb, 0x00, 0x20, 0x00, 0x01, 0x61}},
        {"nesting deeper than the limit", deep},
        {"frame larger than the limit", oversized},
        {"text that is not UTF-8", {0xa1, 0xfe}},
        {"text with an overlong encoding", {0xa2, 0xc0, 0x80}},
        {"text with a surrogate", {0xa3, 0xed, 0xa0, 0x80}},
        {"text beyond U+10FFFF", {0xa4, 0xf4, 0x90, 0x80, 0x80}},
        {"text cut inside a character", {0x92, 0xa2, 0xe2, 0x82, 0x01}},
        {"key that is a map holding a text that is not UTF-8", {0x81, 0x81, 0xa1, 0xfe, 0xff, 0xff}},
    };
    for (const auto& [name, bytes] : cases)
    {
        SCOPED_TRACE(name);
        EXPECT_THROW(MessagePackCodec::Decode(bytes), std::invalid_argument);
    }
}

}  // namespace
}  // namespace vexa::testserver
