// Asio needs <utility> before it under GCC 12 in C++20,
#include <utility>
// so it keeps a block of its own.
#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/http.hpp>
#include <chrono>

#include "TestClient.h"

namespace vexa::testserver
{

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace ssl = asio::ssl;

namespace
{

// An expiry set on the stream also applies to the operations after it, so it is set anew before
// each one; an operation that overruns it ends with a timeout error.
constexpr std::chrono::seconds OperationTimeout{10};

}  // namespace

TestClient::TestClient(std::uint16_t port, const std::filesystem::path& caFile)
    : _tls(ssl::context::tls_client)
    , _socket(_io, _tls)
    , _host("localhost:" + std::to_string(port))
{
    // This overload throws when the file can't be loaded, so a bad CA path leaves the constructor
    // as an exception and doesn't show in Error().
    _tls.load_verify_file(caFile.string());
    auto& tlsStream = _socket.next_layer();
    tlsStream.set_verify_mode(ssl::verify_peer);
    tlsStream.set_verify_callback(ssl::host_name_verification("localhost"));
    SSL_set_tlsext_host_name(tlsStream.native_handle(), "localhost");

    const asio::ip::tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), port);
    beast::get_lowest_layer(_socket).expires_after(OperationTimeout);
    _error = Await([&](auto handler) { beast::get_lowest_layer(_socket).async_connect(endpoint, handler); });
    if (!_error)
    {
        beast::get_lowest_layer(_socket).expires_after(OperationTimeout);
        _error = Await([&](auto handler) { tlsStream.async_handshake(ssl::stream_base::client, handler); });
    }
}

std::map<std::string, std::string> TestClient::GameHeaders()
{
    return {{"Content-Type", "application/json"}, {"OS", "Android"}, {"version", "1.0.0"}};
}

std::string TestClient::Envelope(const std::optional<std::string>& paramsJson)
{
    const std::string body = paramsJson ? R"({"params":)" + *paramsJson + "}" : "null";
    return R"({"body":)" + body + R"(,"meta":{"clientVersion":"1.0.0"}})";
}

TestClient::Reply TestClient::Post(const std::string& target, const std::string& body,
                                   const std::map<std::string, std::string>& headers,
                                   const std::string& method)
{
    http::request<http::string_body> request(http::string_to_verb(method), target, 11);
    request.set(http::field::host, _host);
    for (const auto& [name, value] : headers)
    {
        request.set(name, value);
    }
    request.body() = body;
    // Sets Content-Length from the body, so the body must be assigned first.
    request.prepare_payload();

    auto& tlsStream = _socket.next_layer();
    Reply reply;
    beast::get_lowest_layer(_socket).expires_after(OperationTimeout);
    reply.Error = Await([&](auto handler) { http::async_write(tlsStream, request, handler); });
    if (reply.Error)
    {
        return reply;
    }
    http::response<http::string_body> response;
    beast::get_lowest_layer(_socket).expires_after(OperationTimeout);
    // A read may take in bytes beyond the end of this response. They stay in the member buffer for
    // the next read on the connection.
    reply.Error = Await([&](auto handler) { http::async_read(tlsStream, _buffer, response, handler); });
    if (!reply.Error)
    {
        reply.Status = static_cast<int>(response.result_int());
        reply.Body = response.body();
    }
    return reply;
}

// The result is only returned: Error() keeps its former value, here and in SendFrame.
beast::error_code TestClient::UpgradeToWebSocket()
{
    beast::get_lowest_layer(_socket).expires_after(OperationTimeout);
    return Await([&](auto handler) { _socket.async_handshake(_host, "/", handler); });
}

beast::error_code TestClient::SendFrame(const std::vector<std::uint8_t>& bytes)
{
    _socket.binary(true);
    beast::get_lowest_layer(_socket).expires_after(OperationTimeout);
    return Await([&](auto handler) { _socket.async_write(asio::buffer(bytes), handler); });
}

std::optional<std::vector<std::uint8_t>> TestClient::ReadFrame()
{
    beast::get_lowest_layer(_socket).expires_after(OperationTimeout);
    _error = Await([&](auto handler) { _socket.async_read(_buffer, handler); });
    if (_error)
    {
        return std::nullopt;
    }
    const auto data = _buffer.cdata();
    std::vector<std::uint8_t> bytes(asio::buffer_size(data));
    asio::buffer_copy(asio::buffer(bytes), data);
    // Reads append to _buffer, so the frame is removed once copied; otherwise the next frame would
    // come back with this one's bytes in front.
    _buffer.consume(bytes.size());
    return bytes;
}

std::optional<std::chrono::milliseconds> TestClient::PingRoundTrip()
{
    // Shared, because the control callback and the pending read's handler can outlive this call,
    // when a local variable would be gone.
    auto ended = std::make_shared<bool>(false);
    _socket.control_callback([ended](beast::websocket::frame_type kind, beast::string_view) {
        if (kind == beast::websocket::frame_type::pong) *ended = true;
    });
    const auto start = std::chrono::steady_clock::now();
    beast::get_lowest_layer(_socket).expires_after(OperationTimeout);
    _error = Await([&](auto handler) { _socket.async_ping({}, handler); });
    if (_error) return std::nullopt;
    // Pongs are taken while a read runs.
    _socket.async_read(_buffer, [ended](beast::error_code, std::size_t) { *ended = true; });
    // The last run() left the context stopped, so it must be restarted. The 50 ms slices let the
    // loop check the deadline even while nothing happens.
    _io.restart();
    while (!*ended && std::chrono::steady_clock::now() - start < OperationTimeout)
        _io.run_one_for(std::chrono::milliseconds(50));
    const auto elapsed = std::chrono::steady_clock::now() - start;
    if (!*ended) return std::nullopt;
    return std::chrono::duration_cast<std::chrono::milliseconds>(elapsed);
}

std::uint16_t TestClient::CloseCode() const { return _socket.reason().code; }

// Turns one asynchronous operation into a blocking call: run() returns when no work is left, thus
// after the handler has stored the error, and handlers may refer to the caller's locals. The extra
// handler arguments take the byte count that reads and writes pass.
template <typename Start>
beast::error_code TestClient::Await(Start start)
{
    beast::error_code result;
    start([&result](beast::error_code error, auto&&...) { result = error; });
    _io.restart();
    _io.run();
    return result;
}

}  // namespace vexa::testserver
