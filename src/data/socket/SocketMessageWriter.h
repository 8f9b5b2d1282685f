#pragma once

#include <msgpack.hpp>

#include <concepts>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace vexa::game
{

// Writes the client's messages: one MessagePack array per frame, element 0 the code. Codes and signed
// values go out as signed 32-bit integers, ids as unsigned 32-bit integers and flags as booleans, each in
// its shortest encoding.
class SocketMessageWriter
{
public:
    using Bytes = std::vector<std::uint8_t>;

    template <typename... T>
    static Bytes Write(std::int32_t code, T... elements)
    {
        static_assert((... && (std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::uint32_t> ||
                               std::is_same_v<T, bool>)),
                      "message elements are int32_t, uint32_t or bool");
        Bytes bytes;
        bytes.reserve(1 + 5 * (1 + sizeof...(T)));
        Sink sink{bytes};
        msgpack::packer<Sink> packer(sink);
        packer.pack_array(static_cast<std::uint32_t>(1 + sizeof...(T)));
        packer.pack_int32(code);
        (Pack(packer, elements), ...);
        return bytes;
    }

private:
    struct Sink
    {
        Bytes& bytes;
        void write(const char* data, std::size_t size)
        {
            const auto* begin = reinterpret_cast<const std::uint8_t*>(data);
            bytes.insert(bytes.end(), begin, begin + size);
        }
    };

    static void Pack(msgpack::packer<Sink>& packer, std::int32_t value) { packer.pack_int32(value); }
    static void Pack(msgpack::packer<Sink>& packer, std::uint32_t value) { packer.pack_uint32(value); }
    static void Pack(msgpack::packer<Sink>& packer, bool value)
    {
        if (value)
            packer.pack_true();
        else
            packer.pack_false();
    }
};

}  // namespace vexa::game
