#pragma once

// Asio needs <utility> before it under GCC 12 in C++20,
#include <utility>
// so it keeps a block of its own.
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "testserver/PlannedAnswers.h"
#include "testserver/PongDelayStream.h"
#include "testserver/TestServer.h"
#include "testserver/TlsStream.h"

namespace vexa::testserver
{

class ServerCore;
class SocketRegistry;

// One game socket after the upgrade: reads binary frames, records them through the core and sends the
// frames the scenario or the tests ask for. Lives on the server thread; kept alive by its pending operations.
// It is registered and recorded as soon as the upgrade request arrives, before the client can see the
// answer, so a test that saw its socket open can rely on both; frames sent before the answer is out wait.
class WebSocketSession : public std::enable_shared_from_this<WebSocketSession>
{
public:
    WebSocketSession(TlsStream&& stream, ServerCore& core, SocketRegistry& registry);

    // Records and registers the socket, then answers the upgrade request.
    void Run(boost::beast::http::request<boost::beast::http::string_body> upgrade, RecordedRequest record);
    void Send(std::shared_ptr<const std::vector<std::uint8_t>> bytes);
    // A normal close, after the frames already queued.
    void Close();
    // Whether frames sent now will go out: the socket is opening or open, and no close was asked for.
    bool TakesFrames() const { return _state != State::Ended && !_closing; }

private:
    enum class State
    {
        Accepting,
        Open,
        Ended,
    };

    void OnAccept(boost::beast::error_code error);
    void ReadNext();
    void OnRead(boost::beast::error_code error, std::size_t size);
    void Schedule(const std::vector<PlannedFrame>& frames);
    void WriteNext();
    void OnWrite(boost::beast::error_code error, std::size_t size);
    void StartClose();

    boost::beast::websocket::stream<PongDelayStream> _socket;
    ServerCore& _core;
    SocketRegistry& _registry;
    boost::beast::http::request<boost::beast::http::string_body> _upgrade;
    std::size_t _recordIndex = 0;
    // Which of the scenario's races this socket plays.
    std::size_t _socketIndex = 0;
    boost::beast::flat_buffer _buffer;
    // Beast allows one write at a time, so frames wait here for the one before them.
    std::deque<std::shared_ptr<const std::vector<std::uint8_t>>> _outbox;
    State _state = State::Accepting;
    bool _closing = false;
    bool _closeSent = false;
};

}  // namespace vexa::testserver
