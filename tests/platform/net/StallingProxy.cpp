/*
 * Relays bytes between one client and a local upstream port on a background thread, and can go
 * quiet towards the client while both connections stay open. The constructor opens the listener
 * and starts the thread; Run accepts a single client, connects upstream and copies until a side
 * closes or the destructor wakes it. Stall only sets an atomic flag, which Run reads before each
 * poll.
 */
#include "platform/net/StallingProxy.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <stdexcept>

namespace vexa::platform::test
{
namespace
{
sockaddr_in Loopback(std::uint16_t port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    return address;
}

// Moves what one side has to the other; false once either side has closed.
bool Relay(int from, int to)
{
    std::array<char, 16384> buffer{};
    const ssize_t received = recv(from, buffer.data(), buffer.size(), 0);
    if (received <= 0) return false;
    // send may take only part of the data: with 1000 bytes received and 600 written, the next
    // round sends the remaining 400 from offset 600.
    for (ssize_t sent = 0; sent < received;)
    {
        const ssize_t written = send(to, buffer.data() + sent, static_cast<std::size_t>(received - sent), 0);
        if (written <= 0) return false;
        sent += written;
    }
    return true;
}
}  // namespace

StallingProxy::StallingProxy(std::uint16_t upstreamPort)
    : _upstreamPort(upstreamPort)
{
    _listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = Loopback(0);
    socklen_t length = sizeof(address);
    // Listening starts before the thread does, so a client may connect as soon as the constructor
    // returns. Passing port 0 to bind leaves the choice to the system, and getsockname stores the
    // result in address.
    if (_listener < 0 || bind(_listener, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
        listen(_listener, 1) != 0 ||
        getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0 || pipe(_wake) != 0)
        throw std::runtime_error("the proxy cannot listen on loopback");
    _port = ntohs(address.sin_port);
    _thread = std::thread([this] { Run(); });
}

StallingProxy::~StallingProxy()
{
    const char stop = 0;
    // The byte makes the pipe readable and ends whichever poll Run is waiting in. The descriptors
    // are closed only after the join, as Run uses them until then.
    [[maybe_unused]] const ssize_t ignored = write(_wake[1], &stop, 1);
    _thread.join();
    close(_listener);
    close(_wake[0]);
    close(_wake[1]);
}

std::string StallingProxy::Host() const { return "localhost:" + std::to_string(_port); }

void StallingProxy::Run()
{
    std::array<pollfd, 2> waitForClient = {{{_listener, POLLIN, 0}, {_wake[0], POLLIN, 0}}};
    // Waits without a time limit; a stop request wins even if a client has arrived too.
    if (poll(waitForClient.data(), waitForClient.size(), -1) <= 0 || waitForClient[1].revents != 0) return;
    const int client = accept(_listener, nullptr, nullptr);
    const int upstream = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address = Loopback(_upstreamPort);
    if (client >= 0 && upstream >= 0 &&
        connect(upstream, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0)
    {
        for (;;)
        {
            // Once stalled the upstream side is no longer read, so its bytes never reach the client.
            std::array<pollfd, 3> ready = {
                {{client, POLLIN, 0}, {_stalled ? -1 : upstream, POLLIN, 0}, {_wake[0], POLLIN, 0}}};
            // A short period so that Stall takes effect without a wake-up of its own.
            if (poll(ready.data(), ready.size(), 5) < 0 || ready[2].revents != 0) break;
            // A hang-up also sets revents; Relay then receives nothing, returns false and ends the
            // loop. This direction keeps working after a stall.
            if (ready[0].revents != 0 && !Relay(client, upstream)) break;
            // For a descriptor of -1 poll reports no events, so a stalled upstream is skipped
            // here.
            if (ready[1].revents != 0 && !Relay(upstream, client)) break;
        }
    }
    if (client >= 0) close(client);
    if (upstream >= 0) close(upstream);
}

}  // namespace vexa::platform::test
