#include "data/socket/SocketService.h"

#include "framework/NLog.h"
#include "platform/core/Engine.h"

#include <exception>
#include <utility>

namespace vexa::game
{

SocketService::~SocketService()
{
    // Nothing may call back into a service that is gone.
    if (_webSocket) Detach(*_webSocket);
    if (_previous) Detach(*_previous);
}

std::int32_t SocketService::Latency() const
{
    return _webSocket ? static_cast<std::int32_t>(_webSocket->Latency().count()) : 0;
}

void SocketService::Connect()
{
    if (_webSocket)
    {
        _webSocket->Close();
        Detach(*_webSocket);
        _previous = std::move(_webSocket);
    }
    if (!WebSocketClientFactory)
    {
        FailWithoutClient();
        return;
    }
    const std::string host = RemoteService ? RemoteService->Host() : std::string();
    _webSocket = WebSocketClientFactory->Create();
    Attach(*_webSocket);
    // The client sends the url's host as the "Host" header, asks for no send coalescing, pings once a
    // second and never retries or reconnects.
    _webSocket->Connect(std::string(WebSocketProtocol) + host);
}

void SocketService::Disconnect()
{
    if (_webSocket) _webSocket->Close();
}

void SocketService::Send(Bytes bytes)
{
    if (_webSocket) _webSocket->Send(std::move(bytes));
}

void SocketService::Attach(IWebSocketClient& client)
{
    const IWebSocketClient* self = &client;
    client.OnOpen = [this, self] { HandleOpened(self); };
    client.OnClosed = [this, self](std::uint16_t, const std::string&) { HandleClosed(self); };
    client.OnError = [this, self](const std::string&) { HandleError(self); };
    client.OnErrorDescription = [this, self](const vexa::platform::WebSocketErrorDescription& error) {
        HandleErrorDescription(self, error);
    };
    client.OnMessage = [this, self](const Bytes& bytes) { HandleMessage(self, bytes); };
}

void SocketService::Detach(IWebSocketClient& client)
{
    client.OnOpen = nullptr;
    client.OnClosed = nullptr;
    client.OnError = nullptr;
    client.OnErrorDescription = nullptr;
    client.OnMessage = nullptr;
}

void SocketService::HandleOpened(const IWebSocketClient* client)
{
    if (!IsCurrent(client)) return;
    _onOpen.Dispatch();
}

void SocketService::HandleClosed(const IWebSocketClient* client)
{
    if (!IsCurrent(client)) return;
    // The client is inside its own event: it is kept, not destroyed, and its handlers stay until the next
    // Connect; they ignore it from now on.
    _previous = std::move(_webSocket);
    _onClosed.Dispatch();
}

void SocketService::HandleError(const IWebSocketClient* client)
{
    if (!IsCurrent(client)) return;
    _onError.Dispatch();
}

void SocketService::HandleErrorDescription(const IWebSocketClient* client,
                                           const vexa::platform::WebSocketErrorDescription& error)
{
    if (!IsCurrent(client)) return;
    LogErrorDescription(error);
}

void SocketService::LogErrorDescription(const vexa::platform::WebSocketErrorDescription& error)
{
    NLog::LogErrorFormat(
        "Socket error - Reason: {0}; Http Response Status Code: {1}; Proxy Response Status Code: {2}",
        error.Reason, error.HttpStatusCode, error.ProxyStatusCode);
}

void SocketService::FailWithoutClient()
{
    // Failed like a connection that cannot be opened: in a later frame, never inside Connect, and never
    // silently, or whoever waits for the socket would wait for ever.
    const auto fail = [](SocketService& service) {
        service._onError.Dispatch();
        service.LogErrorDescription({"no WebSocket client is available"});
    };
    vexa::platform::Engine* engine = vexa::platform::Engine::TryCurrent();
    if (engine == nullptr)
    {
        fail(*this);
        return;
    }
    const std::weak_ptr<SocketService> weakSelf = SharedFromThis<SocketService>();
    engine->Dispatcher().Post([weakSelf, fail] {
        if (auto self = weakSelf.lock()) fail(*self);
    });
}

void SocketService::HandleMessage(const IWebSocketClient* client, const Bytes& bytes)
{
    if (!IsCurrent(client)) return;
    // A frame that arrives while another is handed on (a listener that drives the transport) is read by a
    // reader of its own: the frame handed on refers into the service's reader.
    std::unique_ptr<SocketFrameReader> nested;
    SocketFrameReader& reader =
        _dispatching ? *(nested = std::make_unique<SocketFrameReader>()) : _frameReader;
    if (!reader.Read(bytes))
    {
        NLog::LogErrorFormat("Socket frame dropped: {0}", reader.Error());
        return;
    }
    const SocketFrame& frame = reader.Frame();
    const bool outer = !_dispatching;
    _dispatching = true;
    try
    {
        _onUpdate.Dispatch(frame);
    }
    catch (const std::exception& exception)
    {
        NLog::LogErrorFormat("Socket message {0} not handled: {1}", static_cast<std::int32_t>(frame.Type()),
                             exception.what());
    }
    catch (...)
    {
        NLog::LogErrorFormat("Socket message {0} not handled", static_cast<std::int32_t>(frame.Type()));
    }
    if (outer) _dispatching = false;
}

}  // namespace vexa::game
