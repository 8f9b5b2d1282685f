// <utility> must come before Boost.Asio with GCC 12 in C++20.
#include "platform/net/BeastWebSocketClient.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <boost/asio/connect.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <cctype>
#include <charconv>
#include <deque>
#include <exception>
#include <optional>
#include <thread>
#include <utility>

#include "platform/core/Log.h"

namespace vexa::platform
{
namespace asio = boost::asio;
namespace beast = boost::beast;
namespace ssl = boost::asio::ssl;
namespace websocket = boost::beast::websocket;
using tcp = boost::asio::ip::tcp;
using ErrorCode = boost::system::error_code;

namespace
{
constexpr std::uint16_t AbnormalClosure = 1006;
constexpr std::string_view Scheme = "wss://";

struct WebSocketTarget
{
    std::string Host;
    std::string Port;
    // Host and port as the url wrote them: the value of the "Host" header.
    std::string Authority;
    std::string Path;
};

std::optional<WebSocketTarget> ParseUrl(const std::string& url, std::string& error)
{
    const bool hasScheme = url.size() >= Scheme.size() &&
                           std::equal(Scheme.begin(), Scheme.end(), url.begin(), [](char a, char b) {
                               return a == std::tolower(static_cast<unsigned char>(b));
                           });
    if (!hasScheme)
    {
        error = "the url must start with wss://";
        return std::nullopt;
    }
    WebSocketTarget target;
    const std::string rest = url.substr(Scheme.size());
    const std::size_t pathStart = rest.find_first_of("/?#");
    target.Authority = rest.substr(0, pathStart);
    target.Path = pathStart == std::string::npos ? "/" : rest.substr(pathStart);
    if (target.Path.front() != '/') target.Path.insert(0, "/");
    if (const std::size_t fragment = target.Path.find('#'); fragment != std::string::npos)
        target.Path.erase(fragment);

    std::string_view authority = target.Authority;
    std::string_view port;
    if (!authority.empty() && authority.front() == '[')
    {
        const std::size_t close = authority.find(']');
        if (close == std::string_view::npos)
        {
            error = "unbalanced brackets in the url's host";
            return std::nullopt;
        }
        target.Host = std::string(authority.substr(1, close - 1));
        const std::string_view after = authority.substr(close + 1);
        if (!after.empty())
        {
            if (after.front() != ':')
            {
                error = "unexpected text after the url's host";
                return std::nullopt;
            }
            port = after.substr(1);
        }
    }
    else
    {
        const std::size_t colon = authority.find(':');
        target.Host = std::string(authority.substr(0, colon));
        if (colon != std::string_view::npos) port = authority.substr(colon + 1);
    }
    if (target.Host.empty())
    {
        error = "the url has no host";
        return std::nullopt;
    }
    if (port.empty())
    {
        target.Port = "443";
        return target;
    }
    unsigned number = 0;
    const auto [end, failure] = std::from_chars(port.data(), port.data() + port.size(), number);
    if (failure != std::errc() || end != port.data() + port.size() || number == 0 || number > 65535)
    {
        error = "the url's port is not a number from 1 to 65535";
        return std::nullopt;
    }
    target.Port = std::string(port);
    return target;
}

// "<step> failed: <why> (<library's text>; <category>:<code>)", the why given only when it is known.
std::string Describe(std::string_view step, const ErrorCode& error, std::string_view why = {})
{
    if (why.empty())
        return fmt::format("{} failed: {} ({}:{})", step, error.message(), error.category().name(),
                           error.value());
    return fmt::format("{} failed: {} ({}; {}:{})", step, why, error.message(), error.category().name(),
                       error.value());
}

// The failure as one text: the reason, then the opening request's HTTP status when there was one.
std::string FullText(const WebSocketErrorDescription& error)
{
    if (error.HttpStatusCode < 0) return error.Reason;
    return fmt::format("{}; HTTP status {}", error.Reason, error.HttpStatusCode);
}

void GuardedRaise(const std::function<void(IWebSocketClient&)>& event, IWebSocketClient& client)
{
    // A handler that throws loses its own event only; the connection and the frames after it carry on.
    try
    {
        event(client);
    }
    catch (const std::exception& exception)
    {
        Log::Error("WebSocket event handler threw, event dropped: {}", exception.what());
    }
    catch (...)
    {
        Log::Error("WebSocket event handler threw a non-standard exception, event dropped");
    }
}
}  // namespace

// Main-thread view of the client's lifetime: events of a destroyed client, or of a connection that a later
// Connect replaced, are not raised.
struct ClientLife
{
    bool Alive = true;
    std::uint64_t Generation = 0;
};

// One connection: a chain of completion handlers on the client's thread, each starting with its error check.
// Every member is touched on that thread only, except the latency read by the main thread.
class BeastWebSocketClient::Session : public std::enable_shared_from_this<Session>
{
public:
    using Raise = std::function<void(std::function<void(IWebSocketClient&)>)>;

    Session(asio::io_context& io, ssl::context& tls, const NetSettings& settings, WebSocketTarget target,
            Raise raise)
        : _settings(settings)
        , _target(std::move(target))
        , _raise(std::move(raise))
        , _resolver(io)
        , _stream(io, tls)
        , _readBuffer(settings.MaxFrameBytes)
        , _pingTimer(io)
    {
    }

    std::chrono::milliseconds Latency() const
    {
        return std::chrono::milliseconds(_latencyMilliseconds.load());
    }

    // The three entry points below are posted from the main thread.
    void Start()
    {
        // SNI, so that a server with several names presents the right certificate; never sent for an address.
        ErrorCode notAnAddress;
        asio::ip::make_address(_target.Host, notAnAddress);
        if (notAnAddress &&
            SSL_set_tlsext_host_name(_stream.next_layer().native_handle(), _target.Host.c_str()) != 1)
        {
            const ErrorCode error(static_cast<int>(::ERR_get_error()), asio::error::get_ssl_category());
            return Fail(Describe("setting the TLS server name", error));
        }
        _stream.next_layer().set_verify_mode(ssl::verify_peer);
        _stream.next_layer().set_verify_callback([this, check = ssl::host_name_verification(_target.Host)](
                                                     bool preverified, ssl::verify_context& context) {
            const bool accepted = check(preverified, context);
            // A chain that the trusted authorities vouch for is still refused when it names another host.
            if (preverified && !accepted) _hostNameRefused = true;
            return accepted;
        });
        _resolver.async_resolve(_target.Host, _target.Port,
                                beast::bind_front_handler(&Session::OnResolve, shared_from_this()));
    }

    void Send(Bytes bytes)
    {
        if (_finished || _closeRequested) return;
        _outgoing.push_back(std::move(bytes));
        Write();
    }

    void RequestClose()
    {
        if (_finished || _closeRequested) return;
        _closeRequested = true;
        if (!_open)
        {
            // Still connecting: cancelling the pending step ends the chain, which reports the close.
            _resolver.cancel();
            ErrorCode ignored;
            beast::get_lowest_layer(_stream).socket().close(ignored);
            return;
        }
        MaybeStartClose();
    }

private:
    void OnResolve(ErrorCode error, const tcp::resolver::results_type& endpoints)
    {
        if (_finished) return;
        // A step that completed just before a Close still ends the chain here.
        if (error || _closeRequested) return EndBeforeOpen({Explain("resolving " + _target.Host, error)});
        beast::get_lowest_layer(_stream).expires_after(_settings.ConnectTimeout);
        beast::get_lowest_layer(_stream).async_connect(
            endpoints, beast::bind_front_handler(&Session::OnConnect, shared_from_this()));
    }

    void OnConnect(ErrorCode error, const tcp::endpoint&)
    {
        if (_finished) return;
        if (error || _closeRequested)
            return EndBeforeOpen({Explain("connecting to " + _target.Authority, error)});
        // Race messages are small and frequent: send each at once instead of coalescing.
        beast::get_lowest_layer(_stream).socket().set_option(tcp::no_delay(true), error);
        beast::get_lowest_layer(_stream).expires_after(_settings.ConnectTimeout);
        _stream.next_layer().async_handshake(
            ssl::stream_base::client,
            beast::bind_front_handler(&Session::OnTlsHandshake, shared_from_this()));
    }

    void OnTlsHandshake(ErrorCode error)
    {
        if (_finished) return;
        if (error || _closeRequested) return EndBeforeOpen({Explain("TLS handshake", error)});
        // From here the WebSocket's own timers take over from the TCP stream's.
        beast::get_lowest_layer(_stream).expires_never();
        websocket::stream_base::timeout timeouts{};
        timeouts.handshake_timeout = _settings.ConnectTimeout;
        // The stream's idle timer is only rearmed when a message read starts, so without its own keep-alive
        // pings it would give up on a connection that answers our pings but sends no messages.
        timeouts.idle_timeout = _settings.ReadTimeout;
        timeouts.keep_alive_pings = true;
        _stream.set_option(timeouts);
        // The read buffer's own limit ends a larger message (buffer_overflow) as soon as the buffer is full.
        // The stream's own limit would refuse it earlier, but the closing handshake it then starts may fail
        // and report that failure instead of the size.
        _stream.read_message_max(0);
        _stream.set_option(websocket::stream_base::decorator([](websocket::request_type& request) {
            request.set(beast::http::field::user_agent, "vexa-client");
        }));
        _stream.control_callback([this](websocket::frame_type kind, beast::string_view payload) {
            OnControlFrame(kind, payload);
        });
        _stream.binary(true);
        _stream.async_handshake(_handshakeResponse, _target.Authority, _target.Path,
                                beast::bind_front_handler(&Session::OnHandshake, shared_from_this()));
    }

    void OnHandshake(ErrorCode error)
    {
        if (_finished) return;
        if (error)
        {
            const unsigned status = _handshakeResponse.result_int();
            return EndBeforeOpen({Explain("WebSocket handshake", error),
                                  status != 0 ? static_cast<std::int32_t>(status) : -1});
        }
        _open = true;
        Read();
        // Closed just before it opened: no OnOpen, only the close.
        if (!_closeRequested)
        {
            _raise([](IWebSocketClient& client) {
                if (client.OnOpen) client.OnOpen();
            });
            SchedulePing();
        }
        Write();
        MaybeStartClose();
    }

    void Read()
    {
        _stream.async_read(_readBuffer, beast::bind_front_handler(&Session::OnRead, shared_from_this()));
    }

    void OnRead(ErrorCode error, std::size_t)
    {
        if (_finished) return;
        if (error) return EndAfterRead(error);
        if (_stream.got_binary())
        {
            const auto data = _readBuffer.cdata();
            const auto* begin = static_cast<const std::uint8_t*>(data.data());
            Bytes bytes(begin, begin + data.size());
            _raise([bytes = std::move(bytes)](IWebSocketClient& client) {
                if (client.OnMessage) client.OnMessage(bytes);
            });
        }
        _readBuffer.consume(_readBuffer.size());
        Read();
    }

    void Write()
    {
        if (!_open || _writing || _closeInFlight || _outgoing.empty()) return;
        _writing = true;
        _stream.async_write(asio::buffer(_outgoing.front()),
                            beast::bind_front_handler(&Session::OnWrite, shared_from_this()));
    }

    void OnWrite(ErrorCode error, std::size_t)
    {
        _writing = false;
        if (_finished) return;
        if (error)
        {
            // Aborted means the stream is already closed or failed: the pending read reports that end.
            if (error == asio::error::operation_aborted) return;
            if (_closeRequested) return Finish(std::nullopt, AbnormalClosure, "");
            return Fail(Explain("writing", error));
        }
        _outgoing.pop_front();
        Write();
        MaybeStartClose();
    }

    void SchedulePing()
    {
        _pingTimer.expires_after(_settings.PingInterval);
        _pingTimer.async_wait(beast::bind_front_handler(&Session::OnPingTimer, shared_from_this()));
    }

    void OnPingTimer(ErrorCode error)
    {
        if (error || _finished || _closeRequested) return;
        const auto now = std::chrono::steady_clock::now();
        if (_waitingForPongSince && now - *_waitingForPongSince > _settings.PingTimeout)
            return Fail(
                fmt::format("ping failed: timed out (no pong for {} ms)", _settings.PingTimeout.count()));
        if (!_pingInFlight)
        {
            ++_pingSequence;
            _pingSentAt[_pingSequence % _pingSentAt.size()] = now;
            if (!_waitingForPongSince) _waitingForPongSince = now;
            const std::string payload = std::to_string(_pingSequence);
            _pingInFlight = true;
            _stream.async_ping(websocket::ping_data(payload.c_str()),
                               beast::bind_front_handler(&Session::OnPing, shared_from_this()));
        }
        SchedulePing();
    }

    void OnPing(ErrorCode)
    {
        _pingInFlight = false;
        if (_finished) return;
        MaybeStartClose();
    }

    void OnControlFrame(websocket::frame_type kind, beast::string_view payload)
    {
        if (kind != websocket::frame_type::pong) return;
        std::uint32_t sequence = 0;
        const auto [end, failure] =
            std::from_chars(payload.data(), payload.data() + payload.size(), sequence);
        const bool timed = failure == std::errc() && end == payload.data() + payload.size();
        // Any pong shows that the peer still answers; the wait starts over for the pings still outstanding.
        if (timed && sequence == _pingSequence)
            _waitingForPongSince.reset();
        else if (_waitingForPongSince)
            _waitingForPongSince = std::chrono::steady_clock::now();
        if (!timed) return;
        // Only the pings still remembered can be timed; a pong older than that is ignored.
        if (sequence > _pingSequence || _pingSequence - sequence >= _pingSentAt.size() || sequence == 0)
            return;
        const auto roundTrip = std::chrono::steady_clock::now() - _pingSentAt[sequence % _pingSentAt.size()];
        _latencyMilliseconds.store(std::chrono::ceil<std::chrono::milliseconds>(roundTrip).count());
    }

    // The close frame goes out after the frames sent before Close, and never while a ping is outstanding:
    // the stream allows only one of ping and close at a time.
    void MaybeStartClose()
    {
        if (!_closeRequested || !_open || _closeInFlight || _finished) return;
        if (_pingInFlight || _writing || !_outgoing.empty()) return;
        _closeInFlight = true;
        _pingTimer.cancel();
        _stream.async_close(websocket::close_code::normal,
                            beast::bind_front_handler(&Session::OnClose, shared_from_this()));
    }

    void OnClose(ErrorCode error)
    {
        _closeInFlight = false;
        if (_finished) return;
        if (error) return Finish(std::nullopt, AbnormalClosure, "");
        Finish(std::nullopt, _stream.reason().code,
               std::string(_stream.reason().reason.data(), _stream.reason().reason.size()));
    }

    // The step's failure, saying why where the reason is one a reader can act on.
    std::string Explain(std::string_view step, const ErrorCode& error)
    {
        if (error == beast::error::timeout) return Describe(step, error, "timed out");
        if (error == websocket::error::buffer_overflow || error == websocket::error::message_too_big)
            return Describe(step, error,
                            fmt::format("frame too big, over {} bytes", _settings.MaxFrameBytes));
        if (error.category() == asio::error::get_ssl_category() &&
            ERR_GET_REASON(static_cast<unsigned long>(error.value())) == SSL_R_CERTIFICATE_VERIFY_FAILED)
        {
            if (_hostNameRefused)
                return Describe(step, error,
                                fmt::format("certificate not trusted: it is not for {}", _target.Host));
            const long result = SSL_get_verify_result(_stream.next_layer().native_handle());
            return Describe(
                step, error,
                fmt::format("certificate not trusted: {}", X509_verify_cert_error_string(result)));
        }
        return Describe(step, error);
    }

    void EndBeforeOpen(WebSocketErrorDescription error)
    {
        if (_closeRequested) return Finish(std::nullopt, AbnormalClosure, "");
        Finish(std::move(error), AbnormalClosure, "");
    }

    void EndAfterRead(const ErrorCode& error)
    {
        if (error == websocket::error::closed)
            return Finish(std::nullopt, _stream.reason().code,
                          std::string(_stream.reason().reason.data(), _stream.reason().reason.size()));
        // The closing handshake we started reports the end itself.
        if (_closeInFlight) return;
        if (_closeRequested) return Finish(std::nullopt, AbnormalClosure, "");
        Finish(WebSocketErrorDescription{Explain("reading", error)}, AbnormalClosure, "");
    }

    void Fail(std::string reason)
    {
        Finish(WebSocketErrorDescription{std::move(reason)}, AbnormalClosure, "");
    }

    // The one end of the connection: an error first when it broke, then the close.
    void Finish(std::optional<WebSocketErrorDescription> error, std::uint16_t code, std::string reason)
    {
        if (_finished) return;
        _finished = true;
        _outgoing.clear();
        _pingTimer.cancel();
        _resolver.cancel();
        ErrorCode ignored;
        beast::get_lowest_layer(_stream).socket().close(ignored);
        if (error)
        {
            std::string text = FullText(*error);
            Log::Warning("WebSocket to {}: {}", _target.Authority, text);
            _raise([text = std::move(text)](IWebSocketClient& client) {
                if (client.OnError) client.OnError(text);
            });
            _raise([error = std::move(*error)](IWebSocketClient& client) {
                if (client.OnErrorDescription) client.OnErrorDescription(error);
            });
        }
        _raise([code, reason = std::move(reason)](IWebSocketClient& client) {
            if (client.OnClosed) client.OnClosed(code, reason);
        });
    }

    const NetSettings& _settings;
    const WebSocketTarget _target;
    const Raise _raise;
    tcp::resolver _resolver;
    websocket::stream<beast::ssl_stream<beast::tcp_stream>> _stream;
    beast::http::response<beast::http::string_body> _handshakeResponse;
    beast::flat_buffer _readBuffer;
    std::deque<Bytes> _outgoing;
    asio::steady_timer _pingTimer;
    std::array<std::chrono::steady_clock::time_point, 8> _pingSentAt{};
    std::uint32_t _pingSequence = 0;
    std::atomic<std::int64_t> _latencyMilliseconds{0};
    // Since when the peer owes a pong: the first unanswered ping, or the latest pong while later pings are
    // still outstanding; none while every ping is answered.
    std::optional<std::chrono::steady_clock::time_point> _waitingForPongSince;
    bool _hostNameRefused = false;
    bool _open = false;
    bool _writing = false;
    bool _pingInFlight = false;
    bool _closeRequested = false;
    bool _closeInFlight = false;
    bool _finished = false;
};

class BeastWebSocketClient::Impl
{
public:
    Impl(IMainThreadDispatcher& dispatcher, NetSettings settings)
        : Dispatcher(dispatcher)
        , Settings(std::move(settings))
        , Tls(ssl::context::tls_client)
        , WorkGuard(asio::make_work_guard(Io))
    {
        Tls.set_verify_mode(ssl::verify_peer);
        ErrorCode error;
        if (Settings.CaFile.empty())
            Tls.set_default_verify_paths(error);
        else
            Tls.load_verify_file(Settings.CaFile, error);
        if (error) TlsSetupError = Describe("loading the trusted certificates", error);

        Thread = std::thread([this] {
            for (;;)
            {
                try
                {
                    Io.run();
                    return;
                }
                catch (const std::exception& exception)
                {
                    Log::Error("WebSocket thread caught: {}", exception.what());
                }
            }
        });
    }

    ~Impl()
    {
        Life->Alive = false;
        WorkGuard.reset();
        Io.stop();
        Thread.join();
        // The connection's handlers still queued in the io_context go with it, and the session with them.
        CurrentSession.reset();
    }

    IMainThreadDispatcher& Dispatcher;
    const NetSettings Settings;
    ssl::context Tls;
    std::string TlsSetupError;
    asio::io_context Io;
    asio::executor_work_guard<asio::io_context::executor_type> WorkGuard;
    std::thread Thread;
    std::shared_ptr<ClientLife> Life = std::make_shared<ClientLife>();
    std::shared_ptr<Session> CurrentSession;
};

BeastWebSocketClient::BeastWebSocketClient(IMainThreadDispatcher& dispatcher, NetSettings settings)
    : _impl(std::make_unique<Impl>(dispatcher, std::move(settings)))
{
}

BeastWebSocketClient::~BeastWebSocketClient() = default;

void BeastWebSocketClient::Connect(std::string url)
{
    Impl& impl = *_impl;
    const std::uint64_t generation = ++impl.Life->Generation;
    if (impl.CurrentSession)
    {
        asio::post(impl.Io, [previous = std::move(impl.CurrentSession)] { previous->RequestClose(); });
        impl.CurrentSession.reset();
    }

    Session::Raise raise =
        [&dispatcher = impl.Dispatcher, life = impl.Life, generation,
         client = static_cast<IWebSocketClient*>(this)](std::function<void(IWebSocketClient&)> event) {
            dispatcher.Post([life, generation, client, event = std::move(event)] {
                if (life->Alive && life->Generation == generation) GuardedRaise(event, *client);
            });
        };

    std::string error = impl.TlsSetupError;
    std::optional<WebSocketTarget> target;
    if (error.empty()) target = ParseUrl(url, error);
    if (!target)
    {
        Log::Warning("WebSocket not opened: {}", error);
        raise([error](IWebSocketClient& client) {
            if (client.OnError) client.OnError(error);
        });
        raise([error](IWebSocketClient& client) {
            if (client.OnErrorDescription) client.OnErrorDescription({error});
        });
        raise([](IWebSocketClient& client) {
            if (client.OnClosed) client.OnClosed(AbnormalClosure, "");
        });
        return;
    }

    impl.CurrentSession =
        std::make_shared<Session>(impl.Io, impl.Tls, impl.Settings, std::move(*target), std::move(raise));
    asio::post(impl.Io, [session = impl.CurrentSession] { session->Start(); });
}

void BeastWebSocketClient::Send(Bytes bytes)
{
    if (!_impl->CurrentSession) return;
    asio::post(_impl->Io, [session = _impl->CurrentSession, bytes = std::move(bytes)]() mutable {
        session->Send(std::move(bytes));
    });
}

void BeastWebSocketClient::Close()
{
    if (!_impl->CurrentSession) return;
    asio::post(_impl->Io, [session = _impl->CurrentSession] { session->RequestClose(); });
}

std::chrono::milliseconds BeastWebSocketClient::Latency() const
{
    return _impl->CurrentSession ? _impl->CurrentSession->Latency() : std::chrono::milliseconds(0);
}

}  // namespace vexa::platform
