// Asio needs <utility> before it under GCC 12 in C++20,
#include <utility>
// so it keeps a block of its own.
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <sstream>
#include <string_view>

#include "testserver/HttpSession.h"
#include "testserver/ServerCore.h"
#include "testserver/SocketRegistry.h"
#include "testserver/WebSocketSession.h"

namespace vexa::testserver
{

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace ssl = asio::ssl;

namespace
{

// The parser reports a longer body as an error; OnRead logs it and the connection ends without a
// reply.
constexpr std::size_t MaxBodyBytes = std::size_t{1} << 20;
constexpr std::uint32_t MaxHeaderBytes = 64 * 1024;
constexpr std::chrono::seconds HandshakeTimeout{30};
constexpr std::chrono::seconds WriteTimeout{30};
// Clients keep idle connections for reuse; close them only when they are clearly forgotten.
constexpr std::chrono::seconds IdleTimeout{120};
// The literal has static storage, so the asynchronous write can refer to it without a copy.
constexpr std::string_view ContinueReply = "HTTP/1.1 100 Continue\r\n\r\n";

// Ends that clients cause by leaving, or that our own deadlines cause. They are kept out of the
// log, so that what it shows is unusual.
bool IsOrdinaryEnd(const beast::error_code& error)
{
    return error == http::error::end_of_stream || error == ssl::error::stream_truncated ||
           error == asio::error::eof || error == asio::error::connection_reset ||
           error == asio::error::operation_aborted || error == beast::error::timeout;
}

// HTTP gives these statuses no body; bytes sent after one would be taken for the start of the next
// reply on a kept connection.
bool StatusForbidsBody(int status)
{
    return (status >= 100 && status < 200) || status == 204 || status == 304;
}

}  // namespace

// The timer takes the stream's executor, so `_stream` must stay declared before `_delay`: members
// are built in the order of their declaration.
HttpSession::HttpSession(asio::ip::tcp::socket&& socket, ssl::context& tls, ServerCore& core,
                         SocketRegistry& registry)
    : _stream(std::move(socket), tls)
    , _core(core)
    , _registry(registry)
    , _delay(_stream.get_executor())
{
}

// A shared_ptr must already own the session, or shared_from_this throws. From here on the pending
// handler holds the session alive; when a handler returns without starting another operation, the
// session is destroyed.
void HttpSession::Run()
{
    beast::get_lowest_layer(_stream).expires_after(HandshakeTimeout);
    _stream.async_handshake(ssl::stream_base::server,
                            beast::bind_front_handler(&HttpSession::OnHandshake, shared_from_this()));
}

void HttpSession::OnHandshake(beast::error_code error)
{
    if (error)
    {
        // A client that does not trust the CA ends here; say so, the client's message is often vague.
        _core.LogLine("TLS handshake failed: " + error.message());
        return;
    }
    ReadNext();
}

void HttpSession::ReadNext()
{
    // A Beast parser reads a single message, so each request gets a new one. `_buffer` is kept,
    // since it may already hold the first bytes of the next request.
    _parser.emplace();
    _parser->body_limit(MaxBodyBytes);
    _parser->header_limit(MaxHeaderBytes);
    beast::get_lowest_layer(_stream).expires_after(IdleTimeout);
    http::async_read_header(_stream, _buffer, *_parser,
                            beast::bind_front_handler(&HttpSession::OnHeader, shared_from_this()));
}

void HttpSession::OnHeader(beast::error_code error, std::size_t size)
{
    if (error)
    {
        // OnRead tells a close between two requests from a failure, so header errors take the same
        // path as body errors.
        OnRead(error, size);
        return;
    }
    // Clients that announce a large body wait for this interim answer, or a second, before sending it.
    if (beast::iequals(_parser->get()[http::field::expect], "100-continue"))
    {
        beast::get_lowest_layer(_stream).expires_after(WriteTimeout);
        // The body is read from the completion handler, so that the interim answer is out before
        // the wait for the body begins.
        asio::async_write(_stream, asio::buffer(ContinueReply),
                          [self = shared_from_this()](beast::error_code writeError, std::size_t written) {
                              if (writeError)
                              {
                                  self->OnRead(writeError, written);
                                  return;
                              }
                              self->ReadBody();
                          });
        return;
    }
    ReadBody();
}

void HttpSession::ReadBody()
{
    // Starts the deadline afresh, so the time spent waiting for the header does not count against
    // the body.
    beast::get_lowest_layer(_stream).expires_after(IdleTimeout);
    http::async_read(_stream, _buffer, *_parser,
                     beast::bind_front_handler(&HttpSession::OnRead, shared_from_this()));
}

void HttpSession::OnRead(beast::error_code error, std::size_t)
{
    // The client closed before it began another request, which calls for an orderly TLS close in
    // return.
    if (error == http::error::end_of_stream)
    {
        Shutdown();
        return;
    }
    if (error)
    {
        if (!IsOrdinaryEnd(error))
        {
            _core.LogLine("connection ended while reading a request: " + error.message());
        }
        return;
    }
    // No deadline runs while a reply is planned or held back; Answer sets one before it writes. A
    // websocket stream has timeouts of its own, so the lower timer must be off when the stream is
    // handed over.
    beast::get_lowest_layer(_stream).expires_never();

    if (beast::websocket::is_upgrade(_parser->get()))
    {
        // The record is copied before release() moves the message out of the parser. With
        // `_stream` moved away as well, this session starts nothing more and ends with this
        // handler.
        RecordedRequest record = ToRecord(_parser->get());
        std::make_shared<WebSocketSession>(std::move(_stream), _core, _registry)
            ->Run(_parser->release(), std::move(record));
        return;
    }

    const Request& request = _parser->get();
    const bool keepAlive = request.keep_alive();
    const unsigned version = request.version();
    PlannedReply reply = _core.AnswerRequest(ToRecord(request));
    if (reply.Delay.count() == 0)
    {
        Answer(reply, keepAlive, version);
        return;
    }
    _delay.expires_after(reply.Delay);
    // The handler owns the reply until the delay is over; Answer gets it by reference and copies
    // what it writes into `_replyBytes`.
    _delay.async_wait([self = shared_from_this(), reply = std::move(reply), keepAlive,
                       version](beast::error_code waitError) {
        if (!waitError)
        {
            self->Answer(reply, keepAlive, version);
        }
    });
}

void HttpSession::Answer(const PlannedReply& reply, bool keepAlive, unsigned version)
{
    if (reply.Drop)
    {
        // No TLS close and no answer: the client sees the connection vanish mid-request.
        beast::error_code ignored;
        beast::get_lowest_layer(_stream).socket().shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
        beast::get_lowest_layer(_stream).socket().close(ignored);
        return;
    }
    http::response<http::string_body> response;
    response.version(version);
    response.result(static_cast<unsigned>(reply.Status));
    response.set(http::field::server, "vexa_testserver");
    response.keep_alive(keepAlive);
    if (!StatusForbidsBody(reply.Status))
    {
        response.set(http::field::content_type, reply.ContentType);
        response.body() = reply.Body;
    }
    // Derives Content-Length from the body, so it has to run after the body is set.
    response.prepare_payload();

    std::ostringstream serialised;
    serialised << response;
    // The write refers to these bytes without copying them, so they sit in a member that stays
    // untouched until OnWrite.
    _replyBytes = serialised.str();
    beast::get_lowest_layer(_stream).expires_after(WriteTimeout);
    asio::async_write(_stream, asio::buffer(_replyBytes),
                      beast::bind_front_handler(&HttpSession::OnWrite, shared_from_this(), keepAlive));
}

void HttpSession::OnWrite(bool keepAlive, beast::error_code error, std::size_t)
{
    if (error)
    {
        if (!IsOrdinaryEnd(error))
        {
            _core.LogLine("connection ended while writing a reply: " + error.message());
        }
        return;
    }
    if (!keepAlive)
    {
        Shutdown();
        return;
    }
    ReadNext();
}

void HttpSession::Shutdown()
{
    beast::get_lowest_layer(_stream).expires_after(WriteTimeout);
    // The result does not matter; the handler is there to keep the session, and with it the
    // stream, alive until the close completes or its deadline passes.
    _stream.async_shutdown([self = shared_from_this()](beast::error_code) {});
}

RecordedRequest HttpSession::ToRecord(const Request& request)
{
    RecordedRequest record;
    record.method = std::string(request.method_string());
    record.path = std::string(request.target());
    for (const auto& field : request)
    {
        const auto [entry, added] =
            record.headers.emplace(std::string(field.name_string()), std::string(field.value()));
        // When the name is already in the map the values are joined in the order they came: "a"
        // then "b" is recorded as "a, b".
        if (!added)
        {
            entry->second += ", " + std::string(field.value());
        }
    }
    record.body = request.body();
    return record;
}

}  // namespace vexa::testserver
