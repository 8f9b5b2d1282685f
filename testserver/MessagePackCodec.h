#pragma once

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <vector>

namespace vexa::testserver
{

// MessagePack frames to and from JSON values. Decoding enforces size and nesting limits before it builds
// anything, so a hostile length prefix cannot make the server allocate gigabytes or recurse without end.
class MessagePackCodec
{
public:
    static constexpr std::size_t MaxFrameBytes = std::size_t{1} << 20;
    static constexpr std::size_t MaxDepth = 32;
    static constexpr std::size_t MaxContainerElements = 65536;

    // Throws std::invalid_argument, and nothing else, when the bytes are not exactly one MessagePack value
    // within the limits whose texts are all UTF-8. Keys other than texts take their JSON spelling; such a
    // key may hold only text keys, so that no spelling is spelt out again and the work stays linear.
    static nlohmann::json Decode(const std::vector<std::uint8_t>& bytes);
    // Integers take their smallest encoding; a number with a fraction becomes a float 32 when that keeps its
    // value exactly, else a float 64.
    static std::vector<std::uint8_t> Encode(const nlohmann::ordered_json& value);
};

}  // namespace vexa::testserver
