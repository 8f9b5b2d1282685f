#include "data/socket/SocketFrameReader.h"

#include <algorithm>
#include <exception>

namespace vexa::game
{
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
    _frame._type = {};
    _frame._elements = nullptr;
    _frame._elementCount = 0;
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
    _frame._type = static_cast<SocketMessageType>(code);
    _frame._elements = root.via.array.ptr;
    _frame._elementCount = root.via.array.size;
    return true;
}

bool SocketFrameReader::Fail(const char* reason)
{
    _error = reason;
    return false;
}

}  // namespace vexa::game
