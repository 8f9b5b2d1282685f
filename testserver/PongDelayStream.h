#pragma once

// Asio needs <utility> before it under GCC 12 in C++20,
#include <utility>
// so it keeps a block of its own.
#include <boost/asio/async_result.hpp>
#include <boost/asio/buffer.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

#include "testserver/TlsStream.h"

namespace vexa::testserver
{

// The stream under a game socket: it passes everything through, except that a pong the websocket layer
// writes in answer to a client's ping waits for the delay set at that moment. The client measures its
// latency as the ping's round trip, so this is how a test makes the connection look slow.
class PongDelayStream
{
public:
    using executor_type = TlsStream::executor_type;
    using next_layer_type = TlsStream;
    using Delay = std::function<std::chrono::milliseconds()>;

    PongDelayStream(TlsStream&& stream, Delay delay)
        : _next(std::move(stream))
        , _delay(std::move(delay))
    {
    }
    PongDelayStream(PongDelayStream&&) = default;

    executor_type get_executor() noexcept { return _next.get_executor(); }
    TlsStream& next_layer() { return _next; }
    const TlsStream& next_layer() const { return _next; }

    template <class Buffers, class Handler>
    auto async_read_some(const Buffers& buffers, Handler&& handler)
    {
        return _next.async_read_some(buffers, std::forward<Handler>(handler));
    }

    template <class Buffers, class Handler>
    auto async_write_some(const Buffers& buffers, Handler&& handler)
    {
        return boost::asio::async_initiate<Handler, void(boost::beast::error_code, std::size_t)>(
            [this](auto completion, const Buffers& data) {
                const std::chrono::milliseconds delay =
                    IsPong(data) && _delay ? _delay() : std::chrono::milliseconds{0};
                if (delay <= std::chrono::milliseconds{0})
                {
                    _next.async_write_some(data, std::move(completion));
                    return;
                }
                auto timer = std::make_shared<boost::asio::steady_timer>(_next.get_executor(), delay);
                timer->async_wait([this, timer, data,
                                   completion = std::move(completion)](boost::beast::error_code) mutable {
                    _next.async_write_some(data, std::move(completion));
                });
            },
            handler, buffers);
    }

    // A server's frames are unmasked: a pong starts with its final bit and opcode 0xA.
    template <class Buffers>
    static bool IsPong(const Buffers& buffers)
    {
        for (auto it = boost::asio::buffer_sequence_begin(buffers);
             it != boost::asio::buffer_sequence_end(buffers); ++it)
        {
            const boost::asio::const_buffer buffer(*it);
            if (buffer.size() == 0) continue;
            return *static_cast<const std::uint8_t*>(buffer.data()) == 0x8A;
        }
        return false;
    }

private:
    TlsStream _next;
    Delay _delay;
};

// How the websocket layer closes the stream: as it closes the TLS stream below.
template <class Handler>
void async_teardown(boost::beast::role_type role, PongDelayStream& stream, Handler&& handler)
{
    using boost::beast::websocket::async_teardown;
    async_teardown(role, stream.next_layer(), std::forward<Handler>(handler));
}

inline void teardown(boost::beast::role_type role, PongDelayStream& stream, boost::beast::error_code& error)
{
    using boost::beast::websocket::teardown;
    teardown(role, stream.next_layer(), error);
}

}  // namespace vexa::testserver
