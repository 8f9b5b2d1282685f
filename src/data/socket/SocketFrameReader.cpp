/*
 * Turns the bytes of one received frame into the reader's SocketFrame. Read derives the limits
 * from the frame's size, then the MessagePack parser drives the visitor, which builds the values
 * in the reader's zone. Last, the outer array and its message type are checked and the frame is
 * filled in. Zone, parser and visitor are reused, so the next Read ends the life of the previous
 * frame's elements.
 */
#include "data/socket/SocketFrameReader.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <vector>

namespace vexa::game
{
// The decoder of one reader, kept from frame to frame with its memory: a MessagePack parser whose visitor
// builds the frame's values in the reader's zone, within the limits of the frame at hand, as msgpack-cxx's
// own unpack does, but without making a parser (and its two stacks) for every frame.
class SocketFrameReader::Decoder final : public msgpack::detail::context<SocketFrameReader::Decoder>
{
public:
    class Visitor final : public msgpack::null_visitor
    {
    public:
        // Clearing the stack in init keeps this capacity, so frames of ordinary depth need no new
        // allocation for it.
        Visitor() { _stack.reserve(MSGPACK_EMBED_STACK_SIZE); }

        // Must run before parsing: the containers are allocated from this zone and checked against
        // this limit.
        void Begin(msgpack::zone& zone, const msgpack::unpack_limit& limit)
        {
            _zone = &zone;
            _limit = limit;
        }
        const msgpack::object& Root() const { return _root; }

        // Called by the parser before every frame.
        void init()
        {
            _root = msgpack::object();
            _stack.clear();
            // The bottom entry is the root, so the outermost value is written by the same code as
            // nested ones.
            _stack.push_back(&_root);
        }
        bool visit_nil()
        {
            _stack.back()->type = msgpack::type::NIL;
            return true;
        }
        bool visit_boolean(bool value)
        {
            msgpack::object* object = _stack.back();
            object->type = msgpack::type::BOOLEAN;
            object->via.boolean = value;
            return true;
        }
        bool visit_positive_integer(std::uint64_t value)
        {
            msgpack::object* object = _stack.back();
            object->type = msgpack::type::POSITIVE_INTEGER;
            object->via.u64 = value;
            return true;
        }
        bool visit_negative_integer(std::int64_t value)
        {
            msgpack::object* object = _stack.back();
            // Signed wire formats can carry values of 0 and above. They must become
            // POSITIVE_INTEGER, because ReadInteger checks the maximum just for that type: a
            // signed 5000000000 would otherwise pass as an int32 and be truncated.
            if (value >= 0)
            {
                object->type = msgpack::type::POSITIVE_INTEGER;
                object->via.u64 = static_cast<std::uint64_t>(value);
            }
            else
            {
                object->type = msgpack::type::NEGATIVE_INTEGER;
                object->via.i64 = value;
            }
            return true;
        }
        bool visit_float32(float value)
        {
            msgpack::object* object = _stack.back();
            object->type = msgpack::type::FLOAT32;
            // Widened to double, which is exact; the readers take both float types from via.f64.
            object->via.f64 = value;
            return true;
        }
        bool visit_float64(double value)
        {
            msgpack::object* object = _stack.back();
            object->type = msgpack::type::FLOAT64;
            object->via.f64 = value;
            return true;
        }
        // Texts, binaries and extensions point into the frame instead of being copied: the frame outlives
        // its reading.
        bool visit_str(const char* value, std::uint32_t size)
        {
            if (size > _limit.str()) throw msgpack::str_size_overflow("str size overflow");
            msgpack::object* object = _stack.back();
            object->type = msgpack::type::STR;
            object->via.str.ptr = value;
            object->via.str.size = size;
            return true;
        }
        bool visit_bin(const char* value, std::uint32_t size)
        {
            if (size > _limit.bin()) throw msgpack::bin_size_overflow("bin size overflow");
            msgpack::object* object = _stack.back();
            object->type = msgpack::type::BIN;
            object->via.bin.ptr = value;
            object->via.bin.size = size;
            return true;
        }
        bool visit_ext(const char* value, std::uint32_t size)
        {
            if (size > _limit.ext()) throw msgpack::ext_size_overflow("ext size overflow");
            msgpack::object* object = _stack.back();
            object->type = msgpack::type::EXT;
            object->via.ext.ptr = value;
            // The size handed in counts the extension's type byte, the stored one does not: a
            // payload of 4 bytes arrives as 5 and is stored as 4. The pointer still starts at the
            // type byte.
            object->via.ext.size = size == 0 ? 0 : size - 1;
            return true;
        }
        bool start_array(std::uint32_t count)
        {
            if (count > _limit.array()) throw msgpack::array_size_overflow("array size overflow");
            // The stack holds the root plus one entry per open container. With a depth limit of 2,
            // the sizes 1 and 2 let two containers open, and the third meets size 3 and is
            // refused.
            if (_stack.size() > _limit.depth()) throw msgpack::depth_size_overflow("depth size overflow");
            msgpack::object* object = _stack.back();
            object->type = msgpack::type::ARRAY;
            object->via.array.size = count;
            object->via.array.ptr =
                count == 0 ? nullptr
                           : static_cast<msgpack::object*>(_zone->allocate_align(
                                 count * sizeof(msgpack::object), MSGPACK_ZONE_ALIGNOF(msgpack::object)));
            // From here the top of the stack is the array's first slot. For [7, [1, 2]], 7 fills
            // slot 0, end_array_item moves on to slot 1, and the inner array pushes its own first
            // slot until end_array removes it.
            _stack.push_back(object->via.array.ptr);
            return true;
        }
        bool start_array_item() { return true; }
        bool end_array_item()
        {
            // Moves the pointer on the stack, not the value it points to. After the last item it
            // stands one past the end, and end_array pops it before anything is written there.
            ++_stack.back();
            return true;
        }
        bool end_array()
        {
            _stack.pop_back();
            return true;
        }
        bool start_map(std::uint32_t count)
        {
            if (count > _limit.map()) throw msgpack::map_size_overflow("map size overflow");
            if (_stack.size() > _limit.depth()) throw msgpack::depth_size_overflow("depth size overflow");
            msgpack::object* object = _stack.back();
            object->type = msgpack::type::MAP;
            object->via.map.size = count;
            object->via.map.ptr =
                count == 0
                    ? nullptr
                    : static_cast<msgpack::object_kv*>(_zone->allocate_align(
                          count * sizeof(msgpack::object_kv), MSGPACK_ZONE_ALIGNOF(msgpack::object_kv)));
            // A key-value pair is two adjacent objects, so the map is filled as a flat row: key 0,
            // value 0, key 1, value 1. That is why both end_map_key and end_map_value advance by
            // one object.
            _stack.push_back(reinterpret_cast<msgpack::object*>(object->via.map.ptr));
            return true;
        }
        bool start_map_key() { return true; }
        bool end_map_key()
        {
            ++_stack.back();
            return true;
        }
        bool start_map_value() { return true; }
        bool end_map_value()
        {
            ++_stack.back();
            return true;
        }
        bool end_map()
        {
            _stack.pop_back();
            return true;
        }
        // Both error callbacks throw, and Read turns the exception into its reason text.
        void parse_error(std::size_t, std::size_t) { throw msgpack::parse_error("parse error"); }
        void insufficient_bytes(std::size_t, std::size_t)
        {
            throw msgpack::insufficient_bytes("insufficient bytes");
        }

    private:
        msgpack::zone* _zone = nullptr;
        msgpack::unpack_limit _limit;
        // The value being filled at each open level; never deeper than the depth limit allows.
        std::vector<msgpack::object*> _stack;
        msgpack::object _root;
    };

    // The parser base class reaches the visitor through this accessor.
    Visitor& visitor() { return _visitor; }

private:
    Visitor _visitor;
};

SocketFrameReader::SocketFrameReader(SocketFrameLimits limits)
    : _limits(limits)
    , _decoder(std::make_unique<Decoder>())
{
}

// Defined here because Decoder is a complete type in this file, which destroying it requires.
SocketFrameReader::~SocketFrameReader() = default;

bool SocketFrameReader::Read(const std::uint8_t* data, std::size_t size)
{
    // Emptied first, so that a refused frame does not leave the previous frame's elements visible;
    // they point into the zone cleared below.
    _frame._type = {};
    _frame._elements = nullptr;
    _frame._elementCount = 0;
    _error.clear();
    if (size == 0) return Fail("the frame is empty");
    if (size > _limits.MaxFrameBytes) return Fail("the frame is larger than the limit");

    // Every element takes at least one byte, so no container of this frame can be longer than the frame:
    // a header that claims more is refused before anything is allocated for it.
    const std::size_t arrayLimit = std::min(_limits.MaxArrayLength, size);
    // A map entry needs at least two bytes, one for the key and one for the value, so a frame of
    // 10 bytes cannot hold more than 5 entries.
    const std::size_t mapLimit = std::min(_limits.MaxMapLength, size / 2);
    const std::size_t textLimit = std::min(_limits.MaxTextBytes, size);
    // The text limit is given three times: for strings, binaries and extensions.
    const msgpack::unpack_limit limit(arrayLimit, mapLimit, textLimit, textLimit, textLimit,
                                      _limits.MaxDepth);
    _zone.clear();
    _decoder->visitor().Begin(_zone, limit);
    // Resets parser and visitor together, so a frame that broke off halfway does not affect this
    // one.
    _decoder->init();
    std::size_t offset = 0;
    msgpack::parse_return parsed = msgpack::PARSE_CONTINUE;
    // The handlers run from derived to base: the depth, array and map overflows are all
    // size_overflow too, and would get the text message if that handler came first.
    try
    {
        parsed = _decoder->execute(reinterpret_cast<const char*>(data), size, offset);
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
    // Running out of bytes can also come back as a result instead of an exception; both give the
    // same reason.
    if (parsed == msgpack::PARSE_CONTINUE) return Fail("the frame ends inside a value");
    if (parsed != msgpack::PARSE_SUCCESS) return Fail("the frame is not MessagePack");
    // A frame holds exactly one value: if the array ends after 4 of 5 bytes, offset is 4 and the
    // frame is refused.
    if (offset != size) return Fail("the frame has bytes after its message");
    const msgpack::object& root = _decoder->visitor().Root();
    if (root.type != msgpack::type::ARRAY) return Fail("the frame is not an array");
    // Has to precede the access to element 0, as an empty array has a null pointer.
    if (root.via.array.size == 0) return Fail("the frame is an empty array");
    const msgpack::object& first = root.via.array.ptr[0];
    std::int32_t code = 0;
    if (!socket_reading::ReadElement(first, code))
        return Fail("element 0 of the frame is not a message type");
    // Tested before the cast, so listeners do not receive a type outside the known ones.
    if (!IsKnownSocketMessageType(code)) return Fail("the frame's message type is unknown");
    _frame._type = static_cast<SocketMessageType>(code);
    // The elements live in the zone and their texts in `data`, so the caller must keep the buffer
    // while the frame is read.
    _frame._elements = root.via.array.ptr;
    // The count includes the message type. MemberReader starts at element 0 as well, so a
    // message's VisitMembers has to begin with its type.
    _frame._elementCount = root.via.array.size;
    return true;
}

bool SocketFrameReader::Fail(const char* reason)
{
    // The frame's fields are filled after the last check, so on every failure path it is still
    // empty.
    _error = reason;
    return false;
}

}  // namespace vexa::game
