#pragma once

#include "data/socket/SocketMessageType.h"

#include <msgpack.hpp>

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace vexa::game
{

// What one frame of the game socket may hold. Race messages are a few dozen bytes; the limits sit far above
// them and far below what a forged length could make the decoder allocate.
struct SocketFrameLimits
{
    std::size_t MaxFrameBytes = 64 * 1024;
    std::size_t MaxArrayLength = 4096;
    std::size_t MaxMapLength = 256;
    std::size_t MaxTextBytes = 4096;
    std::size_t MaxDepth = 8;
};

// A frame that does not decode into the message it was read as.
class SocketMessageError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

namespace socket_reading
{
bool ReadElement(const msgpack::object& element, SocketMessageType& out);
bool ReadElement(const msgpack::object& element, std::int32_t& out);
bool ReadElement(const msgpack::object& element, std::uint32_t& out);
bool ReadElement(const msgpack::object& element, double& out);
bool ReadElement(const msgpack::object& element, bool& out);
bool ReadElement(const msgpack::object& element, std::string& out);
bool ReadElement(const msgpack::object& element, std::vector<std::uint32_t>& out);

// Fills a message's members from the elements in wire order; stops at the first that does not fit.
class MemberReader
{
public:
    MemberReader(const msgpack::object* elements, std::size_t count)
        : _elements(elements)
        , _count(count)
    {
    }

    template <typename... T>
    void operator()(T&... members)
    {
        (ReadMember(members), ...);
    }

    bool Failed() const { return _failed; }
    bool TooShort() const { return _tooShort; }
    // The element that did not fit.
    std::size_t FailedElement() const { return _next; }

private:
    template <typename T>
    void ReadMember(T& member)
    {
        if (_failed) return;
        if (_next >= _count)
        {
            _failed = _tooShort = true;
            return;
        }
        if (!ReadElement(_elements[_next], member))
        {
            _failed = true;
            return;
        }
        ++_next;
    }

    const msgpack::object* _elements;
    std::size_t _count;
    std::size_t _next = 0;
    bool _failed = false;
    bool _tooShort = false;
};
}  // namespace socket_reading

// The one reader of the game socket's frames. A frame is accepted only when it is a single MessagePack array
// within the limits, with no byte after it, whose element 0 is a known message type; the decoder's own
// defaults would allocate for any length a header claims and ignore what follows the value. Reuses its
// memory from frame to frame; use one reader per owner, on one thread.
class SocketFrameReader
{
public:
    using Bytes = std::vector<std::uint8_t>;

    explicit SocketFrameReader(SocketFrameLimits limits = {});
    SocketFrameReader(const SocketFrameReader&) = delete;
    SocketFrameReader& operator=(const SocketFrameReader&) = delete;

    // False, with Error() saying why, when the frame is not acceptable; Error() is empty after a frame that
    // is. The elements refer into `data` and stay valid until the next Read while `data` lives.
    bool Read(const std::uint8_t* data, std::size_t size);
    bool Read(const Bytes& bytes) { return Read(bytes.data(), bytes.size()); }

    SocketMessageType Type() const { return _type; }
    const msgpack::object* Elements() const { return _elements; }
    std::size_t ElementCount() const { return _elementCount; }
    const std::string& Error() const { return _error; }

    // Reads the frame into a message, member by member in wire order. False, with Error() set, when the
    // frame is not acceptable, is shorter than the message, has an element of another type than its member
    // (a NaN or an infinity fits no member), or is of another message type than the class is for.
    template <typename T>
    bool ReadMessage(const Bytes& bytes, T& message)
    {
        if (!Read(bytes)) return false;
        if constexpr (requires { T::MessageType; })
        {
            if (_type != T::MessageType) return Fail("the frame is of another message type");
        }
        socket_reading::MemberReader reader(_elements, _elementCount);
        message.VisitMembers(reader);
        if (!reader.Failed()) return true;
        if (reader.TooShort()) return Fail("the frame has fewer elements than its message has members");
        return FailAtElement(reader.FailedElement());
    }

    // As ReadMessage, throwing SocketMessageError with the reason when the frame does not fit.
    template <typename T>
    T Decode(const Bytes& bytes)
    {
        T message{};
        if (!ReadMessage(bytes, message)) throw SocketMessageError(_error);
        return message;
    }

private:
    bool Fail(const char* reason);
    bool FailAtElement(std::size_t element);

    SocketFrameLimits _limits;
    msgpack::zone _zone;
    SocketMessageType _type{};
    const msgpack::object* _elements = nullptr;
    std::size_t _elementCount = 0;
    std::string _error;
};

}  // namespace vexa::game
