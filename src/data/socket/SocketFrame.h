#pragma once

#include "data/socket/SocketMessageType.h"

#include <msgpack.hpp>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace vexa::game
{

// A frame that does not decode into the message it was read as.
class SocketMessageError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

namespace socket_reading
{
// An integer element within [minimum, maximum].
inline bool ReadInteger(const msgpack::object& element, std::int64_t minimum, std::int64_t maximum,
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

// Each reads one element into a member of its type; false when the element does not fit it. Numbers are
// read inline: every member of every frame goes through them.
inline bool ReadElement(const msgpack::object& element, std::int32_t& out)
{
    std::int64_t value = 0;
    if (!ReadInteger(element, std::numeric_limits<std::int32_t>::min(),
                     std::numeric_limits<std::int32_t>::max(), value))
        return false;
    out = static_cast<std::int32_t>(value);
    return true;
}

inline bool ReadElement(const msgpack::object& element, SocketMessageType& out)
{
    std::int32_t code = 0;
    if (!ReadElement(element, code)) return false;
    out = static_cast<SocketMessageType>(code);
    return true;
}

inline bool ReadElement(const msgpack::object& element, std::uint32_t& out)
{
    std::int64_t value = 0;
    if (!ReadInteger(element, 0, std::numeric_limits<std::uint32_t>::max(), value)) return false;
    out = static_cast<std::uint32_t>(value);
    return true;
}

inline bool ReadElement(const msgpack::object& element, double& out)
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

inline bool ReadElement(const msgpack::object& element, bool& out)
{
    if (element.type != msgpack::type::BOOLEAN) return false;
    out = element.via.boolean;
    return true;
}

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

// One frame of the game socket, decoded once by the socket service's reader and handed to every listener:
// its message type (element 0) and its elements. The elements refer into the frame's bytes and the
// reader's memory, so a frame is read while it is handed on and never kept.
class SocketFrame
{
public:
    SocketFrame() = default;
    SocketFrame(SocketMessageType type, const msgpack::object* elements, std::size_t count)
        : _type(type)
        , _elements(elements)
        , _elementCount(count)
    {
    }
    SocketFrame(const SocketFrame&) = delete;
    SocketFrame& operator=(const SocketFrame&) = delete;

    SocketMessageType Type() const { return _type; }
    const msgpack::object* Elements() const { return _elements; }
    std::size_t ElementCount() const { return _elementCount; }

    // Reads the frame into a message, member by member in wire order. False, with `error` saying why (and
    // left alone otherwise), when the frame is shorter than the message, has an element of another type
    // than its member (a NaN or an infinity fits no member), or is of another message type than the class
    // is for.
    template <typename T>
    bool Read(T& message, std::string& error) const
    {
        if constexpr (requires { T::MessageType; })
        {
            if (_type != T::MessageType) return Fail(error, "the frame is of another message type");
        }
        socket_reading::MemberReader reader(_elements, _elementCount);
        message.VisitMembers(reader);
        if (!reader.Failed()) return true;
        if (reader.TooShort())
            return Fail(error, "the frame has fewer elements than its message has members");
        return FailAtElement(error, reader.FailedElement());
    }

    // As Read, throwing SocketMessageError with the reason when the frame does not fit.
    template <typename T>
    T Decode() const
    {
        T message{};
        std::string error;
        if (!Read(message, error)) throw SocketMessageError(error);
        return message;
    }

private:
    friend class SocketFrameReader;

    static bool Fail(std::string& error, const char* reason);
    bool FailAtElement(std::string& error, std::size_t element) const;

    SocketMessageType _type{};
    const msgpack::object* _elements = nullptr;
    std::size_t _elementCount = 0;
};

}  // namespace vexa::game
