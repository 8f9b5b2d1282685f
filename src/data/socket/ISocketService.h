#pragma once

#include "platform/ioc/Signal.h"

#include <cstdint>
#include <vector>

namespace vexa::game
{

// The codes of the server's socket messages; the race messages list them all.
enum class SocketMessageType : std::int32_t;

// The game socket of a race: one binary WebSocket connection to the API host, each frame one MessagePack
// array. Events are raised on the main thread; subscribers add and remove themselves on the events.
class ISocketService
{
public:
    using Bytes = std::vector<std::uint8_t>;
    VEXA_NOTIFICATION(ConnectionEvent);
    // One received frame: its message type and its complete bytes.
    VEXA_NOTIFICATION(UpdateEvent, SocketMessageType, Bytes);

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
