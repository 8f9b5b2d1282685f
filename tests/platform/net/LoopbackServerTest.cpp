/*
 * Gives each test a running local TLS server in a fresh temporary folder, and builds the hosts and
 * the CA file with which a connection has to fail. SetUp creates the folder before the server,
 * which works inside it, and TearDown stops the server before deleting it. The refusing socket is
 * opened on first use and then held until TearDown, so its port cannot pass to another process
 * during a test.
 */
#include "platform/net/LoopbackServerTest.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <fstream>

namespace vexa::platform::test
{
namespace
{
// A self-signed CA made once for these tests; its key was thrown away.
constexpr const char* ForeignCaPem = R"(-----BEGIN CERTIFICATE-----
MIIBizCCATGgAwIBAgIUNBcKp86Mh8dlhvFfQVNDu7V1WQkwCgYIKoZIzj0EAwIw
GjEYMBYGA1UEAwwPRm9yZWlnbiBUZXN0IENBMCAXDTI2MTIyNjA3NTIzMFoYDzIx
MjYxMjAyMDc1MjMwWjAaMRgwFgYDVQQDDA9Gb3JlaWduIFRlc3QgQ0EwWTATBgcq
hkjOPQIBBggqhkjOPQMBBwNCAAQUqu1QkA1T4PRO3k6X1ZRVCZbH34zFq0PD89v4
69xnh7GkGXPt58vpiZRKdbxHM7FgZ/oL7ahG8Of0Ce3dF8RPo1MwUTAdBgNVHQ4E
FgQUjfqUACHIOqUwXzBE/mYcaWCZ9BQwHwYDVR0jBBgwFoAUjfqUACHIOqUwXzBE
/mYcaWCZ9BQwDwYDVR0TAQH/BAUwAwEB/zAKBggqhkjOPQQDAgNIADBFAiAclqdR
s3+X80b3klyBz2ncD2HWdZASuAZ7+rO7E516RAIhAPteLUBRa7AzCri1a2sXzQp+
d4LKKQ0DMpP+50fYTkk5
-----END CERTIFICATE-----
)";

// True only if the name resolves and every IPv4 or IPv6 result is exactly 127.0.0.1. A single
// other address, even ::1, makes it false, since a client might try that one first and miss the
// server.
bool ResolvesOnlyToLoopback(const std::string& name)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* results = nullptr;
    if (getaddrinfo(name.c_str(), nullptr, &hints, &results) != 0) return false;
    bool loopbackOnly = results != nullptr;
    for (const addrinfo* entry = results; entry != nullptr; entry = entry->ai_next)
    {
        const bool loopback =
            entry->ai_family == AF_INET &&
            reinterpret_cast<const sockaddr_in*>(entry->ai_addr)->sin_addr.s_addr == htonl(INADDR_LOOPBACK);
        loopbackOnly = loopbackOnly && loopback;
    }
    freeaddrinfo(results);
    return loopbackOnly;
}
}  // namespace

void LoopbackServerTest::SetUp()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "vexa-net-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so pattern must be writable and holds the real
    // folder name afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    _folder = pattern;
    Server = std::make_unique<testserver::TestServer>(testserver::TestServerOptions{_folder, {}, 0});
    Server->Start();
}

void LoopbackServerTest::TearDown()
{
    // Server is null when the assertion in SetUp failed, because TearDown runs even then.
    if (Server) Server->Stop();
    Server.reset();
    if (_refusingSocket >= 0) close(_refusingSocket);
    // With an error code the removal reports a failure instead of throwing, so leftover files do
    // not fail a test.
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
}

NetSettings LoopbackServerTest::Settings() const
{
    NetSettings settings;
    settings.CaFile = Server->CaFile().string();
    settings.ConnectTimeout = std::chrono::seconds(5);
    settings.RequestTimeout = std::chrono::seconds(5);
    settings.PingInterval = std::chrono::milliseconds(50);
    return settings;
}

std::string LoopbackServerTest::RefusingHost()
{
    if (_refusingSocket < 0)
    {
        _refusingSocket = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port; getsockname below reads back which one it was.
        address.sin_port = 0;
        EXPECT_EQ(bind(_refusingSocket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    }
    sockaddr_in bound{};
    socklen_t length = sizeof(bound);
    getsockname(_refusingSocket, reinterpret_cast<sockaddr*>(&bound), &length);
    return "127.0.0.1:" + std::to_string(ntohs(bound.sin_port));
}

std::string LoopbackServerTest::ForeignCaFile()
{
    const std::filesystem::path file = _folder / "foreign-ca.pem";
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // path is returned.
    std::ofstream(file) << ForeignCaPem;
    return file.string();
}

std::optional<std::string> LoopbackServerTest::MisnamedHost() const
{
    std::array<char, 256> name{};
    // The array starts zeroed and its last byte is held back, so the name is terminated even if it
    // was cut short.
    if (gethostname(name.data(), name.size() - 1) != 0) return std::nullopt;
    const std::string hostName = name.data();
    // The name localhost is ruled out because the server's certificate does cover it.
    if (hostName.empty() || hostName == "localhost" || !ResolvesOnlyToLoopback(hostName)) return std::nullopt;
    return hostName + ":" + std::to_string(Server->Port());
}

}  // namespace vexa::platform::test
