#pragma once

#include "data/socket/SocketFrame.h"
#include "data/socket/SocketMessageType.h"

#include <msgpack.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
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
    ~SocketFrameReader();

    // False, with Error() saying why, when the frame is not acceptable; Error() is empty after a frame that
    // is. The frame's elements refer into `data` and stay valid until the next Read while `data` lives.
    bool Read(const std::uint8_t* data, std::size_t size);
    bool Read(const Bytes& bytes) { return Read(bytes.data(), bytes.size()); }

    // The frame read last; without elements after a refusal.
    const SocketFrame& Frame() const { return _frame; }
    SocketMessageType Type() const { return _frame.Type(); }
    const msgpack::object* Elements() const { return _frame.Elements(); }
    std::size_t ElementCount() const { return _frame.ElementCount(); }
    const std::string& Error() const { return _error; }

    // Reads the bytes as a frame and the frame into a message (SocketFrame::Read). False, with Error() set,
    // when either does not fit.
    template <typename T>
    bool ReadMessage(const Bytes& bytes, T& message)
    {
        return Read(bytes) && _frame.Read(message, _error);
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
    class Decoder;

    bool Fail(const char* reason);

    SocketFrameLimits _limits;
    std::unique_ptr<Decoder> _decoder;
    msgpack::zone _zone;
    SocketFrame _frame;
    std::string _error;
};

}  // namespace vexa::game
