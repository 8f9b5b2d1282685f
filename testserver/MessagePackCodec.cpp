#include "testserver/MessagePackCodec.h"

#include <msgpack.hpp>
#include <stdexcept>
#include <string>

namespace vexa::testserver
{

namespace
{

nlohmann::json ToJson(const msgpack::object& object)
{
    switch (object.type)
    {
        case msgpack::type::NIL: return nullptr;
        case msgpack::type::BOOLEAN: return object.via.boolean;
        case msgpack::type::POSITIVE_INTEGER: return object.via.u64;
        case msgpack::type::NEGATIVE_INTEGER: return object.via.i64;
        case msgpack::type::FLOAT32:
        case msgpack::type::FLOAT64: return object.via.f64;
        case msgpack::type::STR: return std::string(object.via.str.ptr, object.via.str.size);
        case msgpack::type::BIN:
        {
            const auto* begin = reinterpret_cast<const std::uint8_t*>(object.via.bin.ptr);
            return nlohmann::json::binary(std::vector<std::uint8_t>(begin, begin + object.via.bin.size));
        }
        case msgpack::type::EXT:
        {
            const auto* begin = reinterpret_cast<const std::uint8_t*>(object.via.ext.data());
            return nlohmann::json::binary(std::vector<std::uint8_t>(begin, begin + object.via.ext.size),
                                          static_cast<std::uint8_t>(object.via.ext.type()));
        }
        case msgpack::type::ARRAY:
        {
            nlohmann::json array = nlohmann::json::array();
            for (std::uint32_t index = 0; index < object.via.array.size; ++index)
            {
                array.push_back(ToJson(object.via.array.ptr[index]));
            }
            return array;
        }
        case msgpack::type::MAP:
        {
            nlohmann::json map = nlohmann::json::object();
            for (std::uint32_t index = 0; index < object.via.map.size; ++index)
            {
                const msgpack::object_kv& pair = object.via.map.ptr[index];
                // JSON keys are texts; other MessagePack keys keep their JSON spelling.
                const nlohmann::json key = ToJson(pair.key);
                map[key.is_string() ? key.get<std::string>() : key.dump()] = ToJson(pair.val);
            }
            return map;
        }
    }
    throw std::invalid_argument("unknown MessagePack type");
}

}  // namespace

nlohmann::json MessagePackCodec::Decode(const std::vector<std::uint8_t>& bytes)
{
    if (bytes.empty())
    {
        throw std::invalid_argument("empty frame");
    }
    if (bytes.size() > MaxFrameBytes)
    {
        throw std::invalid_argument("frame larger than the limit");
    }
    const msgpack::unpack_limit limit(MaxContainerElements, MaxContainerElements, MaxFrameBytes,
                                      MaxFrameBytes, MaxFrameBytes, MaxDepth);
    std::size_t offset = 0;
    msgpack::object_handle handle;
    try
    {
        handle = msgpack::unpack(reinterpret_cast<const char*>(bytes.data()), bytes.size(), offset, nullptr,
                                 nullptr, limit);
    }
    catch (const std::exception& error)
    {
        throw std::invalid_argument(std::string("not MessagePack: ") + error.what());
    }
    if (offset != bytes.size())
    {
        throw std::invalid_argument("bytes after the first MessagePack value");
    }
    return ToJson(handle.get());
}

std::vector<std::uint8_t> MessagePackCodec::Encode(const nlohmann::ordered_json& value)
{
    return nlohmann::ordered_json::to_msgpack(value);
}

}  // namespace vexa::testserver
