#pragma once

#include "platform/ioc/Signal.h"

#include <cstdint>
#include <vector>

namespace vexa::game
{

// One received frame as the socket decoded it (data/socket/SocketFrame.h).
class SocketFrame;

// The game socket of a race: one binary WebSocket connection to the API host, each frame one MessagePack
// array. Events are raised on the main thread; subscribers add and remove themselves on the events.
class ISocketService
{
public:
    using Bytes = std::vector<std::uint8_t>;
    VEXA_NOTIFICATION(ConnectionEvent);
    // One received frame, decoded once: its message type and its elements, read while it is handed on.
    VEXA_NOTIFICATION(UpdateEvent, SocketFrame);

    virtual ~ISocketService() = default;

    virtual ConnectionEvent& OnClosed() = 0;
    virtual ConnectionEvent& OnError() = 0;
    virtual ConnectionEvent& OnOpen() = 0;
    virtual UpdateEvent& OnUpdate() = 0;
    // The round trip of the pings in milliseconds; 0 without a connection.
    virtual std::int32_t Latency() const = 0;
    // Opens a new connection, closing a previous one first.
    virtual void Connect() = 0;
    // Closes the current connection; nothing without one.
    virtual void Disconnect() = 0;
    // Sends one binary frame; nothing without a connection.
    virtual void Send(Bytes bytes) = 0;
};

}  // namespace vexa::game
