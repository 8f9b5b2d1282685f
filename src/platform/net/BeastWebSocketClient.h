#pragma once

#include <memory>

#include "platform/core/IMainThreadDispatcher.h"
#include "platform/net/IWebSocketClient.h"
#include "platform/net/NetSettings.h"

namespace vexa::platform
{

// IWebSocketClient over TLS, with the peer's certificate and host name always verified. Input, output and
// pings run on the client's own thread; events come back through the dispatcher, which must outlive the
// client. Pings go out every PingInterval; the connection is given up when it stays silent for ReadTimeout,
// when pings go unanswered for PingTimeout, or when a message is larger than MaxFrameBytes. Error texts say
// why: "timed out", "frame too big", "certificate not trusted".
// Use from the main thread only, including destruction.
class BeastWebSocketClient final : public IWebSocketClient
{
public:
    BeastWebSocketClient(IMainThreadDispatcher& dispatcher, NetSettings settings);
    // Drops the connection without a closing handshake and raises no further events.
    ~BeastWebSocketClient() override;

    BeastWebSocketClient(const BeastWebSocketClient&) = delete;
    BeastWebSocketClient& operator=(const BeastWebSocketClient&) = delete;

    void Connect(std::string url) override;
    void Send(Bytes bytes) override;
    void Close() override;
    std::chrono::milliseconds Latency() const override;

private:
    class Impl;
    class Session;

    std::unique_ptr<Impl> _impl;
};

}  // namespace vexa::platform
