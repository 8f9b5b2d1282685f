#pragma once

// Server frames for the race tests, packed as the server packs them, and decoded as the socket service
// hands them to its listeners.

#include "data/socket/ISocketService.h"
#include "data/socket/SocketFrame.h"
#include "data/socket/SocketFrameReader.h"
#include "framework/NLog.h"

#include <msgpack.hpp>

#include <cstdint>
#include <vector>

namespace vexa::game::race::testing
{

template <typename... TValues>
ISocketService::Bytes Frame(const TValues&... values)
{
    msgpack::sbuffer buffer;
    msgpack::packer<msgpack::sbuffer> packer(buffer);
    packer.pack_array(sizeof...(TValues));
    (packer.pack(values), ...);
    return ISocketService::Bytes(buffer.data(), buffer.data() + buffer.size());
}

// A frame of at least one element, decoded: its type is element 0 as it stands, so that a test can hand on
// codes that the socket's reader would refuse.
class DecodedFrame
{
public:
    explicit DecodedFrame(const ISocketService::Bytes& bytes)
        : _handle(msgpack::unpack(reinterpret_cast<const char*>(bytes.data()), bytes.size()))
        , _frame(static_cast<SocketMessageType>(_handle->via.array.ptr[0].as<std::int32_t>()),
                 _handle->via.array.ptr, _handle->via.array.size)
    {
    }

    const SocketFrame& Get() const { return _frame; }

private:
    msgpack::object_handle _handle;
    SocketFrame _frame;
};

// Hands a frame to the socket's listeners, as the socket service does once it has decoded it.
inline void Deliver(ISocketService::UpdateEvent& update, const ISocketService::Bytes& bytes)
{
    update.Dispatch(DecodedFrame(bytes).Get());
}

// Decodes the bytes and hands the frame on, as the socket service does with a frame it receives: one that is
// not one known message is dropped with the service's line.
inline void Receive(ISocketService::UpdateEvent& update, const ISocketService::Bytes& bytes)
{
    SocketFrameReader reader;
    if (!reader.Read(bytes))
    {
        NLog::LogErrorFormat("Socket frame dropped: {0}", reader.Error());
        return;
    }
    update.Dispatch(reader.Frame());
}

}  // namespace vexa::game::race::testing
