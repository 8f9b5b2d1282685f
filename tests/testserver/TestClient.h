#pragma once

// Asio needs <utility> before it under GCC 12 in C++20,
#include <utility>
// so it keeps a block of its own.
#include <boost/asio/io_context.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vexa::testserver
{

// A plain Beast client for the server's tests: one TLS connection to localhost that verifies the server
// against the given CA and its host name, carries API requests one after another and may then become a
// WebSocket. Every operation gives up after a few seconds, so a broken server fails the test instead of
// hanging it.
class TestClient
{
public:
    struct Reply
    {
        // 0 when the connection ended without a reply.
        int Status = 0;
        std::string Body;
        boost::beast::error_code Error;
    };

    // Connects and completes the TLS handshake; Error() tells whether that worked.
    TestClient(std::uint16_t port, const std::filesystem::path& caFile);

    boost::beast::error_code Error() const { return _error; }

    // The headers the game client sends.
    static std::map<std::string, std::string> GameHeaders();
    // The game client's envelope: {"body": null or {"params": ...}, "meta": {"clientVersion": "1.0.0"}}.
    static std::string Envelope(const std::optional<std::string>& paramsJson = std::nullopt);

    Reply Post(const std::string& target, const std::string& body,
               const std::map<std::string, std::string>& headers = GameHeaders(),
               const std::string& method = "POST");

    // The upgrade to "wss://localhost:<port>" with no path.
    boost::beast::error_code UpgradeToWebSocket();
    boost::beast::error_code SendFrame(const std::vector<std::uint8_t>& bytes);
    // The next frame; nullopt when the socket closed or failed (see Error() and CloseCode()).
    std::optional<std::vector<std::uint8_t>> ReadFrame();
    std::uint16_t CloseCode() const;
    // Sends a ping and waits for its pong: the round trip, or nullopt when no pong came in time. The socket
    // keeps a read pending afterwards, so no frame can be read after it.
    std::optional<std::chrono::milliseconds> PingRoundTrip();

private:
    template <typename Start>
    boost::beast::error_code Await(Start start);

    boost::asio::io_context _io;
    boost::asio::ssl::context _tls;
    boost::beast::websocket::stream<boost::beast::ssl_stream<boost::beast::tcp_stream>> _socket;
    boost::beast::flat_buffer _buffer;
    std::string _host;
    boost::beast::error_code _error;
};

}  // namespace vexa::testserver
