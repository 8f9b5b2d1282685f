#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vexa::platform
{

// One WebSocket connection at a time, binary frames only, never reconnecting by itself. Events are raised on
// the main thread; set them before Connect. Each Connect ends in exactly one OnClosed, preceded by OnError
// when the connection failed or broke rather than being closed by either side; a later Connect replaces the
// current connection, whose events are then no longer raised.
class IWebSocketClient
{
public:
    using Bytes = std::vector<std::uint8_t>;

    virtual ~IWebSocketClient() = default;

    // url is "wss://host[:port][/path]"; the "Host" header is the url's host and port as written.
    virtual void Connect(std::string url) = 0;
    // Sends one binary frame. Frames sent while connecting go out once the connection is open; frames sent
    // after Close or after the end of the connection are dropped.
    virtual void Send(Bytes bytes) = 0;
    // Starts the closing handshake; OnClosed follows.
    virtual void Close() = 0;
    // The round trip of the latest answered ping of the current connection, rounded up so that a measured
    // value is never zero; zero until the first pong.
    virtual std::chrono::milliseconds Latency() const = 0;

    std::function<void()> OnOpen;
    // The code and reason of the close frame; 1006 with an empty reason when none arrived.
    std::function<void(std::uint16_t code, const std::string& reason)> OnClosed;
    std::function<void(const std::string& description)> OnError;
    std::function<void(const Bytes& bytes)> OnMessage;
};

}  // namespace vexa::platform
