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
    // Whole-request limit for HTTP; for WebSocket, the longest silence before the connection is given up.
    std::chrono::milliseconds RequestTimeout{15000};
    long MaxConnectionsPerHost = 4;
    // HTTP: the longest reply body taken in; a longer reply ends the request as a failure. Far above the
    // largest real reply (the first load of an account), low enough that a runaway reply cannot exhaust
    // memory.
    std::size_t MaxReplyBytes = 64 * 1024 * 1024;
    std::chrono::milliseconds PingInterval{1000};
};

}  // namespace vexa::platform
