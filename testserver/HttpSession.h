#pragma once

// Asio needs <utility> before it under GCC 12 in C++20,
#include <utility>
// so it keeps a block of its own.
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/http.hpp>
#include <memory>
#include <optional>
#include <string>

#include "testserver/PlannedAnswers.h"
#include "testserver/TestServer.h"
#include "testserver/TlsStream.h"

namespace vexa::testserver
{

class ServerCore;
class SocketRegistry;

// One accepted connection: the TLS handshake, then API requests one after another on the same connection
// (keep-alive), until the client closes it or asks for a WebSocket upgrade, which hands the stream over.
class HttpSession : public std::enable_shared_from_this<HttpSession>
{
public:
    HttpSession(boost::asio::ip::tcp::socket&& socket, boost::asio::ssl::context& tls, ServerCore& core,
                SocketRegistry& registry);

    void Run();

private:
    using Request = boost::beast::http::request<boost::beast::http::string_body>;

    void OnHandshake(boost::beast::error_code error);
    void ReadNext();
    void OnHeader(boost::beast::error_code error, std::size_t size);
    void ReadBody();
    void OnRead(boost::beast::error_code error, std::size_t size);
    void Answer(const PlannedReply& reply, bool keepAlive, unsigned version);
    void OnWrite(bool keepAlive, boost::beast::error_code error, std::size_t size);
    void Shutdown();
    static RecordedRequest ToRecord(const Request& request);

    TlsStream _stream;
    ServerCore& _core;
    SocketRegistry& _registry;
    boost::beast::flat_buffer _buffer;
    std::optional<boost::beast::http::request_parser<boost::beast::http::string_body>> _parser;
    boost::asio::steady_timer _delay;
    // The whole reply, so that it leaves in one write.
    std::string _replyBytes;
};

}  // namespace vexa::testserver
