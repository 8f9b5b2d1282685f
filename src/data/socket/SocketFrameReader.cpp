#include "data/socket/SocketFrameReader.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vexa::game
{
namespace socket_reading
{
namespace
{
bool ReadInteger(const msgpack::object& element, std::int64_t minimum, std::int64_t maximum,
                 std::int64_t& out)
{
    if (element.type == msgpack::type::POSITIVE_INTEGER)
    {
        if (element.via.u64 > static_cast<std::uint64_t>(maximum)) return false;
        out = static_cast<std::int64_t>(element.via.u64);
        return true;
    }
    if (element.type == msgpack::type::NEGATIVE_INTEGER)
    {
        if (element.via.i64 < minimum) return false;
        out = element.via.i64;
        return true;
    }
    return false;
}
}  // namespace

bool ReadElement(const msgpack::object& element, SocketMessageType& out)
{
    std::int32_t code = 0;
    if (!ReadElement(element, code)) return false;
    out = static_cast<SocketMessageType>(code);
    return true;
}

bool ReadElement(const msgpack::object& element, std::int32_t& out)
{
    std::int64_t value = 0;
    if (!ReadInteger(element, std::numeric_limits<std::int32_t>::min(),
                     std::numeric_limits<std::int32_t>::max(), value))
        return false;
    out = static_cast<std::int32_t>(value);
    return true;
}

bool ReadElement(const msgpack::object& element, std::uint32_t& out)
{
    std::int64_t value = 0;
    if (!ReadInteger(element, 0, std::numeric_limits<std::uint32_t>::max(), value)) return false;
    out = static_cast<std::uint32_t>(value);
    return true;
}

bool ReadElement(const msgpack::object& element, double& out)
{
    // The server writes float 64; a float 32 or an integer carries the same number exactly. A NaN or an
    // infinity is no time, position or amount: it does not fit the member, like a value of another type.
    switch (element.type)
    {
        case msgpack::type::FLOAT32:
        case msgpack::type::FLOAT64:
            if (!std::isfinite(element.via.f64)) return false;
            out = element.via.f64;
            return true;
        case msgpack::type::POSITIVE_INTEGER: out = static_cast<double>(element.via.u64); return true;
        case msgpack::type::NEGATIVE_INTEGER: out = static_cast<double>(element.via.i64); return true;
        default: return false;
    }
}

bool ReadElement(const msgpack::object& element, bool& out)
{
    if (element.type != msgpack::type::BOOLEAN) return false;
    out = element.via.boolean;
    return true;
}

bool ReadElement(const msgpack::object& element, std::string& out)
{
    if (element.type != msgpack::type::STR) return false;
    out.assign(element.via.str.ptr, element.via.str.size);
    return true;
}

bool ReadElement(const msgpack::object& element, std::vector<std::uint32_t>& out)
{
    if (element.type != msgpack::type::ARRAY) return false;
    out.clear();
    out.reserve(element.via.array.size);
    for (std::uint32_t index = 0; index < element.via.array.size; ++index)
    {
        std::uint32_t value = 0;
        if (!ReadElement(element.via.array.ptr[index], value)) return false;
        out.push_back(value);
    }
    return true;
}
}  // namespace socket_reading

namespace
{
// Texts and binaries point into the frame instead of being copied: the frame outlives its reading.
bool ReferenceInFrame(msgpack::type::object_type, std::size_t, void*) { return true; }
}  // namespace

SocketFrameReader::SocketFrameReader(SocketFrameLimits limits)
    : _limits(limits)
{
}

bool SocketFrameReader::Read(const std::uint8_t* data, std::size_t size)
{
    _elements = nullptr;
    _elementCount = 0;
    _error.clear();
    if (size == 0) return Fail("the frame is empty");
    if (size > _limits.MaxFrameBytes) return Fail("the frame is larger than the limit");

    // Every element takes at least one byte, so no container of this frame can be longer than the frame:
    // a header that claims more is refused before anything is allocated for it.
    const std::size_t arrayLimit = std::min(_limits.MaxArrayLength, size);
    const std::size_t mapLimit = std::min(_limits.MaxMapLength, size / 2);
    const std::size_t textLimit = std::min(_limits.MaxTextBytes, size);
    const msgpack::unpack_limit limit(arrayLimit, mapLimit, textLimit, textLimit, textLimit,
                                      _limits.MaxDepth);
    _zone.clear();
    std::size_t offset = 0;
    msgpack::object root;
    try
    {
        root = msgpack::unpack(_zone, reinterpret_cast<const char*>(data), size, offset, &ReferenceInFrame,
                               nullptr, limit);
    }
    catch (const msgpack::depth_size_overflow&)
    {
        return Fail("the frame is nested deeper than the limit");
    }
    catch (const msgpack::array_size_overflow&)
    {
        return Fail("an array of the frame is longer than the limit");
    }
    catch (const msgpack::map_size_overflow&)
    {
        return Fail("a map of the frame is longer than the limit");
    }
    catch (const msgpack::size_overflow&)
    {
        return Fail("a text or binary of the frame is longer than the limit");
    }
    catch (const msgpack::insufficient_bytes&)
    {
        return Fail("the frame ends inside a value");
    }
    catch (const std::exception&)
    {
        return Fail("the frame is not MessagePack");
    }
    if (offset != size) return Fail("the frame has bytes after its message");
    if (root.type != msgpack::type::ARRAY) return Fail("the frame is not an array");
    if (root.via.array.size == 0) return Fail("the frame is an empty array");
    const msgpack::object& first = root.via.array.ptr[0];
    std::int32_t code = 0;
    if (!socket_reading::ReadElement(first, code))
        return Fail("element 0 of the frame is not a message type");
    if (!IsKnownSocketMessageType(code)) return Fail("the frame's message type is unknown");
    _type = static_cast<SocketMessageType>(code);
    _elements = root.via.array.ptr;
    _elementCount = root.via.array.size;
    return true;
}

bool SocketFrameReader::Fail(const char* reason)
{
    _error = reason;
    return false;
}

bool SocketFrameReader::FailAtElement(std::size_t element)
{
    const msgpack::object& value = _elements[element];
    const bool notFinite = (value.type == msgpack::type::FLOAT32 || value.type == msgpack::type::FLOAT64) &&
                           !std::isfinite(value.via.f64);
    _error = "element " + std::to_string(element) +
             (notFinite ? " of the frame is not a finite number"
                        : " of the frame has another type than its member");
    return false;
}

}  // namespace vexa::game
