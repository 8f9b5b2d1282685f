#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "testserver/PlannedAnswers.h"
#include "testserver/Scenario.h"
#include "testserver/TestServer.h"

namespace vexa::testserver
{

// What the server says and remembers, apart from the network: it plays the scenario, records the traffic
// and logs it. Connections call it from the server thread, tests from theirs; one lock guards it all.
class ServerCore
{
public:
    // debug: the developer messages of the client are taken, not refused.
    explicit ServerCore(bool debug = false);

    void SetHost(std::string host);
    std::string Host() const;

    // Also sets the pong delay to the scenario's.
    void LoadScenario(Scenario scenario);
    // How long the answer to each ping of a game socket waits; read from the server thread.
    void SetPongDelay(std::chrono::milliseconds delay) { _pongDelayMilliseconds = delay.count(); }
    std::chrono::milliseconds PongDelay() const
    {
        return std::chrono::milliseconds(_pongDelayMilliseconds.load());
    }
    void QueueNotification(ScenarioNotification notification);

    // Checks the envelope, picks the scenario's reply and records the request with the status it gets.
    PlannedReply AnswerRequest(RecordedRequest request);
    // Records the upgrade request of a socket and gives its index among the records.
    std::size_t RecordUpgrade(RecordedRequest request);
    // Marks the recorded upgrade 400 when the handshake failed after all.
    void UpgradeFailed(std::size_t index, const std::string& reason);
    // A socket that opened: its number among those opened since the scenario was loaded (which race it
    // plays) and the frames the scenario sends at once.
    struct OpenedSocket
    {
        std::size_t Index = 0;
        std::vector<PlannedFrame> Frames;
    };
    OpenedSocket SocketOpened();
    // Records and logs a frame from the socket-th client socket and gives the frames the scenario sends in
    // answer; a refused player message gets none.
    std::vector<PlannedFrame> FrameReceived(std::size_t socket, std::vector<std::uint8_t> bytes, bool binary);
    // Placeholders replaced, then MessagePack.
    std::vector<std::uint8_t> EncodeFrame(const nlohmann::ordered_json& frame) const;

    std::vector<RecordedRequest> Requests() const;
    std::vector<RecordedFrame> Frames() const;
    void ClearRecords();
    bool WaitForRequests(std::size_t count, std::chrono::milliseconds timeout) const;
    bool WaitForFrames(std::size_t count, std::chrono::milliseconds timeout) const;

    // One line on standard output, for what the records do not show (closed sockets, failed handshakes).
    void LogLine(const std::string& line) const;

    // The current time as the replies state it, ISO-8601 in UTC to the second: "2024-05-01T12:34:56Z".
    static std::string NowText();
    // A time in the same form.
    static std::string StampText(std::time_t time);

private:
    PlannedReply BuildReply(const std::string& path);
    PlannedReply PictureReply(const std::string& path) const;
    void AddQueuedNotifications(const std::string& path, nlohmann::ordered_json& notification);
    nlohmann::ordered_json Expand(const nlohmann::ordered_json& value) const;
    std::vector<PlannedFrame> Plan(std::size_t socket, SocketTrigger trigger,
                                   std::int64_t firstElement) const;

    const bool _debug;
    mutable std::mutex _mutex;
    std::atomic<std::int64_t> _pongDelayMilliseconds{0};
    mutable std::condition_variable _recorded;
    std::string _host;
    Scenario _scenario;
    std::map<std::string, std::size_t> _repliesServed;
    std::size_t _socketsOpened = 0;
    std::vector<ScenarioNotification> _queuedNotifications;
    std::vector<RecordedRequest> _requests;
    // Records cleared so far, so that an index from RecordUpgrade stays meaningful across ClearRecords.
    std::size_t _requestsCleared = 0;
    std::vector<RecordedFrame> _frames;
};

}  // namespace vexa::testserver
