#pragma once

// Asio needs <utility> before it under GCC 12 in C++20,
#include <utility>
// so it keeps a block of its own.
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>

namespace vexa::testserver
{

// The stream of one accepted connection: TLS over a TCP stream with Beast's time-outs.
using TlsStream = boost::beast::ssl_stream<boost::beast::tcp_stream>;

}  // namespace vexa::testserver
