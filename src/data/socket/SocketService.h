#pragma once

#include "data/api/IRemoteService.h"
#include "data/socket/ISocketService.h"
#include "data/socket/SocketFrameReader.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injectable.h"
#include "platform/net/IWebSocketClientFactory.h"

#include <memory>
#include <string>
#include <string_view>

namespace vexa::game
{

// The game socket: one WebSocket connection at a time to "wss://" + the API host, made with a new client
// for every Connect and never reopened by itself. Every frame is decoded once, by the frame reader within
// its limits, and the decoded frame is what the listeners read: a frame that is not one known message is
// logged and dropped, and a listener that throws ends that frame's dispatch with a log line, never the
// socket's reading.
class SocketService final : public vexa::platform::Injectable, public ISocketService
{
public:
    static constexpr std::string_view WebSocketProtocol = "wss://";

    vexa::platform::Inject<IRemoteService> RemoteService{this};
    vexa::platform::Inject<vexa::platform::IWebSocketClientFactory> WebSocketClientFactory{this};

    SocketService() = default;
    ~SocketService() override;

    ConnectionEvent& OnClosed() override { return _onClosed; }
    ConnectionEvent& OnError() override { return _onError; }
    ConnectionEvent& OnOpen() override { return _onOpen; }
    UpdateEvent& OnUpdate() override { return _onUpdate; }
    std::int32_t Latency() const override;
    void Connect() override;
    void Disconnect() override;
    void Send(Bytes bytes) override;

private:
    using IWebSocketClient = vexa::platform::IWebSocketClient;

    void Attach(IWebSocketClient& client);
    static void Detach(IWebSocketClient& client);
    // The events of a client that is no longer the current one are ignored.
    bool IsCurrent(const IWebSocketClient* client) const
    {
        return client != nullptr && client == _webSocket.get();
    }

    void HandleOpened(const IWebSocketClient* client);
    void HandleClosed(const IWebSocketClient* client);
    // A failure raises OnError; its description is logged with the status codes and raises nothing.
    void HandleError(const IWebSocketClient* client);
    void HandleErrorDescription(const IWebSocketClient* client,
                                const vexa::platform::WebSocketErrorDescription& error);
    static void LogErrorDescription(const vexa::platform::WebSocketErrorDescription& error);
    void FailWithoutClient();
    void HandleMessage(const IWebSocketClient* client, const Bytes& bytes);

    ConnectionEvent _onClosed;
    ConnectionEvent _onError;
    ConnectionEvent _onOpen;
    UpdateEvent _onUpdate;
    std::shared_ptr<IWebSocketClient> _webSocket;
    // The connection given up last, kept until the next one is given up so that it can finish closing
    // instead of being cut off, and so that no client is destroyed inside its own event.
    std::shared_ptr<IWebSocketClient> _previous;
    SocketFrameReader _frameReader;
    // A frame of `_frameReader` is being handed on.
    bool _dispatching = false;
};

}  // namespace vexa::game
