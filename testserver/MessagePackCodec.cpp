/*
 * Converts between the binary frames of a socket and JSON values. Decoding goes in stages: size
 * checks on the raw bytes, unpacking by msgpack under fixed limits, a check that nothing follows
 * the value, then a recursive copy into JSON that also tests texts and map keys. Failures from
 * both libraries are turned into std::invalid_argument, so a caller has one type to catch.
 * Encoding hands the value straight to the JSON library.
 */
#include "testserver/MessagePackCodec.h"

#include <msgpack.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vexa::testserver
{

namespace
{

// Strict UTF-8 as JSON needs it: no overlong forms, no surrogates, nothing above U+10FFFF. A text that
// fails here would make every later dump of the decoded value throw.
bool IsUtf8(std::string_view text)
{
    std::size_t index = 0;
    while (index < text.size())
    {
        const auto lead = static_cast<unsigned char>(text[index]);
        std::size_t length = 0;
        // The range allowed for the second byte, which some leads narrow; the bytes after it take
        // 0x80 to 0xbf.
        unsigned char low = 0x80;
        unsigned char high = 0xbf;
        if (lead < 0x80)
        {
            ++index;
            continue;
        }
        // The leads 0xc0 and 0xc1 could only spell ASCII in two bytes, an overlong form, so the
        // range begins at 0xc2.
        if (lead >= 0xc2 && lead <= 0xdf)
        {
            length = 2;
        }
        else if (lead >= 0xe0 && lead <= 0xef)
        {
            length = 3;
            // E0 80 80 would be overlong, so after E0 the second byte begins at 0xa0. ED A0 80
            // would be the surrogate U+D800, so after ED it ends at 0x9f.
            low = lead == 0xe0 ? 0xa0 : 0x80;
            high = lead == 0xed ? 0x9f : 0xbf;
        }
        else if (lead >= 0xf0 && lead <= 0xf4)
        {
            length = 4;
            // F0 followed by less than 0x90 would be overlong, and F4 90 80 80 would be U+110000,
            // just above the last code point.
            low = lead == 0xf0 ? 0x90 : 0x80;
            high = lead == 0xf4 ? 0x8f : 0xbf;
        }
        else
        {
            return false;
        }
        // The text ends inside a character. The subtraction cannot wrap, because `index` is below
        // the size here.
        if (text.size() - index < length)
        {
            return false;
        }
        for (std::size_t offset = 1; offset < length; ++offset)
        {
            const auto next = static_cast<unsigned char>(text[index + offset]);
            if (next < (offset == 1 ? low : 0x80) || next > (offset == 1 ? high : 0xbf))
            {
                return false;
            }
        }
        index += length;
    }
    return true;
}

// `insideKey` is set while a key that is not a text is built: its keys must be texts. A spelt-out key
// inside another would be escaped again by the outer spelling, doubling its length at every level.
nlohmann::json ToJson(const msgpack::object& object, bool insideKey)
{
    // The recursion goes no deeper than the unpacker's MaxDepth allowed.
    switch (object.type)
    {
        case msgpack::type::NIL: return nullptr;
        case msgpack::type::BOOLEAN: return object.via.boolean;
        // Non-negative integers become unsigned JSON numbers, which is why PlayerMessageValidator
        // compares signed and unsigned values separately.
        case msgpack::type::POSITIVE_INTEGER: return object.via.u64;
        case msgpack::type::NEGATIVE_INTEGER: return object.via.i64;
        case msgpack::type::FLOAT32:
        case msgpack::type::FLOAT64: return object.via.f64;
        case msgpack::type::STR:
        {
            std::string text(object.via.str.ptr, object.via.str.size);
            if (!IsUtf8(text))
            {
                throw std::invalid_argument("a text that is not UTF-8");
            }
            return text;
        }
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
                // The flag is passed down, so a map inside an array that is itself a key follows
                // the same rule.
                array.push_back(ToJson(object.via.array.ptr[index], insideKey));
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
                if (pair.key.type != msgpack::type::STR && insideKey)
                {
                    throw std::invalid_argument("a key that is not a text inside another such key");
                }
                const nlohmann::json key = ToJson(pair.key, true);
                // The key 5 becomes "5" and the key [1,2] becomes "[1,2]". When two keys end up
                // with the same text, the later value replaces the earlier.
                map[key.is_string() ? key.get<std::string>() : key.dump()] = ToJson(pair.val, insideKey);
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
    // The arguments limit, in this order, array elements, map entries, text, binary and extension
    // bytes, and depth.
    const msgpack::unpack_limit limit(MaxContainerElements, MaxContainerElements, MaxFrameBytes,
                                      MaxFrameBytes, MaxFrameBytes, MaxDepth);
    std::size_t offset = 0;
    // Owns the memory behind the unpacked tree, so it must outlive the call to ToJson that copies
    // from it.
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
    // For the bytes 01 02 the unpacker stops after the value 1 with offset 1 of 2, and the frame
    // is refused.
    if (offset != bytes.size())
    {
        throw std::invalid_argument("bytes after the first MessagePack value");
    }
    try
    {
        // The std::invalid_argument that ToJson throws itself passes through unchanged; only
        // exceptions of the JSON library are translated.
        return ToJson(handle.get(), false);
    }
    catch (const nlohmann::json::exception& error)
    {
        throw std::invalid_argument(std::string("not representable as JSON: ") + error.what());
    }
}

std::vector<std::uint8_t> MessagePackCodec::Encode(const nlohmann::ordered_json& value)
{
    return nlohmann::ordered_json::to_msgpack(value);
}

}  // namespace vexa::testserver
