#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vexa::platform
{

// Why a connection failed: the transport's reason, and the status codes of the opening request's HTTP
// response and of a proxy's response, -1 for each that is absent.
struct WebSocketErrorDescription
{
    std::string Reason;
    std::int32_t HttpStatusCode = -1;
    std::int32_t ProxyStatusCode = -1;
};

// One WebSocket connection at a time, binary frames only, never reconnecting by itself. Events are raised on
// the main thread; set them before Connect. Each Connect ends in exactly one OnClosed, preceded by OnError
// and then OnErrorDescription when the connection failed or broke rather than being closed by either side; a
// later Connect replaces the current connection, whose events are then no longer raised.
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
    // The failure, with the reason and the status codes in one text.
    std::function<void(const std::string& description)> OnError;
    // The same failure, its parts apart.
    std::function<void(const WebSocketErrorDescription& error)> OnErrorDescription;
    std::function<void(const Bytes& bytes)> OnMessage;
};

}  // namespace vexa::platform
