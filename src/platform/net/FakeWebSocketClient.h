#pragma once

#include <cstddef>

#include "platform/net/IWebSocketClient.h"

namespace vexa::platform
{

// In-process IWebSocketClient for unit tests: records what the code under test does, and lets the test raise
// the events, synchronously, as the frame that drains the dispatcher would.
class FakeWebSocketClient final : public IWebSocketClient
{
public:
    void Connect(std::string url) override { _connectedUrls.push_back(std::move(url)); }
    void Send(Bytes bytes) override { _sent.push_back(std::move(bytes)); }
    void Close() override { ++_closeCount; }
    std::chrono::milliseconds Latency() const override { return _latency; }

    const std::vector<std::string>& ConnectedUrls() const { return _connectedUrls; }
    const std::vector<Bytes>& Sent() const { return _sent; }
    std::size_t CloseCount() const { return _closeCount; }
    void SetLatency(std::chrono::milliseconds latency) { _latency = latency; }

    // Each calls the matching event when one is set.
    void RaiseOpen();
    void RaiseClosed(std::uint16_t code = 1000, const std::string& reason = {});
    void RaiseError(const std::string& description);
    void RaiseErrorDescription(const WebSocketErrorDescription& error);
    void RaiseMessage(const Bytes& bytes);

private:
    std::vector<std::string> _connectedUrls;
    std::vector<Bytes> _sent;
    std::size_t _closeCount = 0;
    std::chrono::milliseconds _latency{0};
};

}  // namespace vexa::platform
