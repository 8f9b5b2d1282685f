// Asio needs <utility> before it under GCC 12 in C++20,
#include <utility>
// so it keeps a block of its own.
#include <boost/asio/steady_timer.hpp>
#include <map>
#include <string>

#include "testserver/MessagePackCodec.h"
#include "testserver/ServerCore.h"
#include "testserver/SocketRegistry.h"
#include "testserver/WebSocketSession.h"

namespace vexa::testserver
{

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;

WebSocketSession::WebSocketSession(TlsStream&& stream, ServerCore& core, SocketRegistry& registry)
    : _socket(PongDelayStream(std::move(stream), [&core] { return core.PongDelay(); }))
    , _core(core)
    , _registry(registry)
{
}

void WebSocketSession::Run(http::request<http::string_body> upgrade, RecordedRequest record)
{
    _upgrade = std::move(upgrade);
    record.status = 101;
    _recordIndex = _core.RecordUpgrade(std::move(record));
    _registry.Add(shared_from_this());
    // The websocket stream keeps its own time-outs; the TCP stream's would cut an idle race socket.
    beast::get_lowest_layer(_socket).expires_never();
    _socket.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
    _socket.set_option(websocket::stream_base::decorator(
        [](websocket::response_type& response) { response.set(http::field::server, "vexa_testserver"); }));
    _socket.read_message_max(MessagePackCodec::MaxFrameBytes);
    _socket.binary(true);
    _socket.async_accept(_upgrade,
                         beast::bind_front_handler(&WebSocketSession::OnAccept, shared_from_this()));
}

void WebSocketSession::Send(std::shared_ptr<const std::vector<std::uint8_t>> bytes)
{
    if (!TakesFrames())
    {
        return;
    }
    _outbox.push_back(std::move(bytes));
    if (_state == State::Open && _outbox.size() == 1)
    {
        WriteNext();
    }
}

void WebSocketSession::Close()
{
    if (!TakesFrames())
    {
        return;
    }
    _closing = true;
    if (_state == State::Open && _outbox.empty())
    {
        StartClose();
    }
}

void WebSocketSession::OnAccept(beast::error_code error)
{
    if (error)
    {
        _state = State::Ended;
        _outbox.clear();
        _core.UpgradeFailed(_recordIndex, error.message());
        return;
    }
    _state = State::Open;
    // The scenario's opening frames go before any frame a test pushed while the answer was on its way.
    std::deque<std::shared_ptr<const std::vector<std::uint8_t>>> early = std::move(_outbox);
    _outbox.clear();
    ServerCore::OpenedSocket opened = _core.SocketOpened();
    _socketIndex = opened.Index;
    Schedule(std::move(opened.Frames));
    const bool idle = _outbox.empty();
    for (auto& bytes : early)
    {
        _outbox.push_back(std::move(bytes));
    }
    if (idle && !_outbox.empty())
    {
        WriteNext();
    }
    else if (_closing && _outbox.empty())
    {
        StartClose();
    }
    ReadNext();
}

void WebSocketSession::ReadNext()
{
    _socket.async_read(_buffer, beast::bind_front_handler(&WebSocketSession::OnRead, shared_from_this()));
}

void WebSocketSession::OnRead(beast::error_code error, std::size_t size)
{
    if (error)
    {
        _state = State::Ended;
        _outbox.clear();
        const websocket::close_reason reason = _socket.reason();
        _core.LogLine(error == websocket::error::closed
                          ? "socket closed by the client, code " + std::to_string(reason.code)
                          : "socket ended: " + error.message());
        return;
    }
    std::vector<std::uint8_t> bytes(size);
    asio::buffer_copy(asio::buffer(bytes), _buffer.data());
    _buffer.consume(size);
    Schedule(_core.FrameReceived(_socketIndex, std::move(bytes), _socket.got_binary()));
    ReadNext();
}

void WebSocketSession::Schedule(const std::vector<PlannedFrame>& frames)
{
    // Frames of equal delay share one timer: timers due at the same instant may fire in any order, and the
    // scenario's order must hold.
    std::map<std::chrono::milliseconds, std::vector<std::shared_ptr<const std::vector<std::uint8_t>>>> later;
    for (const PlannedFrame& frame : frames)
    {
        if (frame.Delay.count() == 0)
        {
            Send(frame.Bytes);
        }
        else
        {
            later[frame.Delay].push_back(frame.Bytes);
        }
    }
    for (auto& [delay, group] : later)
    {
        auto timer = std::make_shared<asio::steady_timer>(_socket.get_executor(), delay);
        timer->async_wait(
            [self = shared_from_this(), timer, group = std::move(group)](beast::error_code error) {
                if (error)
                {
                    return;
                }
                for (const auto& bytes : group)
                {
                    self->Send(bytes);
                }
            });
    }
}

void WebSocketSession::WriteNext()
{
    _socket.binary(true);
    _socket.async_write(asio::buffer(*_outbox.front()),
                        beast::bind_front_handler(&WebSocketSession::OnWrite, shared_from_this()));
}

void WebSocketSession::OnWrite(beast::error_code error, std::size_t)
{
    if (error)
    {
        _state = State::Ended;
        _outbox.clear();
        return;
    }
    _outbox.pop_front();
    if (!_outbox.empty())
    {
        WriteNext();
    }
    else if (_closing)
    {
        StartClose();
    }
}

void WebSocketSession::StartClose()
{
    if (_closeSent)
    {
        return;
    }
    _closeSent = true;
    _socket.async_close(websocket::close_code::normal, [self = shared_from_this()](beast::error_code error) {
        if (error)
        {
            self->_core.LogLine("socket close failed: " + error.message());
        }
    });
}

}  // namespace vexa::testserver
