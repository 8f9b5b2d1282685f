#pragma once

#include <chrono>
#include <cstddef>
#include <string>

namespace vexa::platform
{

// Settings shared by the HTTP and WebSocket transports. The defaults are the client's; tests shorten them.
struct NetSettings
{
    // PEM file of the certificate authorities to trust; empty means the system store.
    std::string CaFile;
    std::chrono::milliseconds ConnectTimeout{15000};
    // HTTP: the whole request, from connecting to the reply's last byte.
    std::chrono::milliseconds RequestTimeout{15000};
    long MaxConnectionsPerHost = 4;
    // HTTP: the longest reply body taken in; a longer reply ends the request as a failure. Far above the
    // largest real reply (the first load of an account), low enough that a runaway reply cannot exhaust
    // memory.
    std::size_t MaxReplyBytes = 64 * 1024 * 1024;

    // WebSocket: how often a ping goes out, to measure the round trip and keep the line open.
    std::chrono::milliseconds PingInterval{1000};
    // WebSocket: the longest the connection may stay silent (no message, no pong) before it is given up.
    std::chrono::milliseconds ReadTimeout{15000};
    // WebSocket: the longest the client waits for a pong while pings are outstanding, checked when the next
    // ping is due; a peer that stops answering pings is given up even while it still sends messages.
    std::chrono::milliseconds PingTimeout{15000};
    // WebSocket: the largest message taken in, whole (every message of the game socket is one frame); a
    // larger one ends the connection once this much of it has been read, so no more is ever held.
    std::size_t MaxFrameBytes = 16 * 1024 * 1024;
};

}  // namespace vexa::platform
