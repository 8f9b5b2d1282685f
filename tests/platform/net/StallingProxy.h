#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

namespace vexa::platform::test
{

// A TCP relay on loopback between one client and an upstream port, passing bytes both ways until Stall is
// called; from then on nothing more reaches the client, while the connection stays open. It stands for a
// peer that has gone quiet without closing, which the server itself never does.
class StallingProxy
{
public:
    explicit StallingProxy(std::uint16_t upstreamPort);
    ~StallingProxy();

    StallingProxy(const StallingProxy&) = delete;
    StallingProxy& operator=(const StallingProxy&) = delete;

    // "localhost:<port>", so that the upstream server's certificate still names the host.
    std::string Host() const;
    void Stall() { _stalled = true; }

private:
    void Run();

    std::uint16_t _upstreamPort;
    int _listener = -1;
    std::uint16_t _port = 0;
    int _wake[2] = {-1, -1};
    std::atomic<bool> _stalled{false};
    std::thread _thread;
};

}  // namespace vexa::platform::test
