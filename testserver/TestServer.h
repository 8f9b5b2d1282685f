#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace vexa::testserver
{

struct TestServerOptions
{
    // The CA certificate is written here as ca.pem. Give every server its own folder: each run makes a new
    // CA.
    std::filesystem::path certificateFolder;
    // Empty means the built-in default scenario.
    std::filesystem::path scenarioFile;
    // 0 lets the system choose a free port.
    std::uint16_t port = 0;
    // Takes the client's developer messages (codes 11 to 15), which the server otherwise refuses.
    bool debug = false;
};

// One HTTP request as received. For a WebSocket upgrade the method is "GET" and status 101 once the socket is
// open. status is 0 when the scenario dropped the connection instead of answering.
struct RecordedRequest
{
    std::string method;
    // The request target as sent, e.g. "/gateway/".
    std::string path;
    // Header names keep the spelling of the request; repeated headers are joined with ", ".
    std::map<std::string, std::string> headers;
    std::string body;
    int status = 0;
};

// One WebSocket frame received from a client. decoded is the MessagePack value as JSON, or null when the
// frame was a text frame or could not be decoded. refusal says why the server refused a player message (a
// car that is not the sender's, a developer message outside debug mode); a refused frame gets no answer.
// It is empty for a frame the server took.
struct RecordedFrame
{
    std::vector<std::uint8_t> bytes;
    nlohmann::json decoded;
    std::string refusal;
};

// The local game server of the end-to-end tests: HTTPS game API and WSS game socket on one loopback port,
// answering from a scenario. The server runs on its own thread; every method may be called from any thread.
class TestServer
{
public:
    explicit TestServer(TestServerOptions options);
    ~TestServer();

    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    // Makes the CA and the server certificate, writes CaFile() and starts listening on 127.0.0.1.
    // Throws when the port cannot be bound or the folder cannot be written.
    void Start();
    // Closes every connection at once. Safe to call twice; Start may follow.
    void Stop();

    std::uint16_t Port() const;
    // "localhost:<port>", the host of both "https://" and "wss://" addresses.
    std::string Host() const;
    std::filesystem::path CaFile() const;

    // Replaces the scenario and restarts its reply sequences and notification queue. Throws
    // std::invalid_argument on a malformed scenario, naming the offending member.
    void LoadScenario(const nlohmann::json& scenario);
    void LoadScenarioFile(const std::filesystem::path& file);
    // Like LoadScenario, from JSON text; unlike nlohmann::json it keeps the order of the tables as written.
    void LoadScenarioText(std::string_view text);
    // Adds notification tables ({"Table": [rows]}) to the next reply of path ("*" for any path).
    void QueueNotification(const nlohmann::json& tables, const std::string& path = "/general/tick");

    std::vector<RecordedRequest> Requests() const;
    std::vector<RecordedFrame> Frames() const;
    void ClearRecords();
    // True as soon as at least count requests (frames) are recorded; false after timeout.
    bool WaitForRequests(std::size_t count, std::chrono::milliseconds timeout) const;
    bool WaitForFrames(std::size_t count, std::chrono::milliseconds timeout) const;

    // Sends the array as one binary MessagePack frame to every open socket.
    void SendFrame(const nlohmann::json& frameAsArray);
    // Starts a normal close on every open socket.
    void CloseSockets();
    // Holds back every pong the game sockets send from now on (until the next scenario, which sets its own
    // "pongDelayMs"), so that the client measures that much more latency.
    void SetPongDelay(std::chrono::milliseconds delay);

private:
    class Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace vexa::testserver
