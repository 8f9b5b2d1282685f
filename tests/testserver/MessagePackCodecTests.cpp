#include <gtest/gtest.h>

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
        nlohmann::ordered_json::parse(R"([60, -5, 4294967296, 2.5, 0.1, "race", null, true, {"k": [1, 2]}])");
    EXPECT_EQ(MessagePackCodec::Decode(MessagePackCodec::Encode(value)), nlohmann::json::parse(value.dump()));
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
    };
    for (const auto& [name, bytes] : cases)
    {
        SCOPED_TRACE(name);
        EXPECT_THROW(MessagePackCodec::Decode(bytes), std::invalid_argument);
    }
}

}  // namespace
}  // namespace vexa::testserver
