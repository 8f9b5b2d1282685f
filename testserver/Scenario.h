#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexa::testserver
{

// One scripted answer to an API request. The JSON members that may be left out of the reply hold null.
struct ScenarioReply
{
    int Status = 200;
    // Replaces the whole reply body: a text is sent as it is, any other value as its JSON text.
    std::optional<nlohmann::ordered_json> Body;
    nlohmann::ordered_json Success = true;
    // Merged over {"timestamp": now}.
    nlohmann::ordered_json Meta = nlohmann::ordered_json::object();
    // Table maps in reply form: {"Table": {"rows": [...]}}.
    nlohmann::ordered_json Payload = nlohmann::ordered_json::object();
    nlohmann::ordered_json Notification = nlohmann::ordered_json::object();
    std::chrono::milliseconds Delay{0};
    // Close the connection instead of answering.
    bool Drop = false;
};

// Notification tables waiting for the next reply of Path ("*" for any path).
struct ScenarioNotification
{
    std::string Path;
    nlohmann::ordered_json Tables;
};

enum class SocketTrigger
{
    Open,
    Frame,
};

// A frame the server sends when its trigger fires: the socket opened, or the client sent a frame whose
// element 0 is FirstElement.
struct ScenarioFrame
{
    SocketTrigger Trigger = SocketTrigger::Open;
    std::int64_t FirstElement = 0;
    std::chrono::milliseconds Delay{0};
    nlohmann::ordered_json Frame;
};

// A parsed scenario file. Parsing is strict so that a misspelt member fails loudly instead of being ignored.
class Scenario
{
public:
    // Throws std::invalid_argument naming the offending member.
    static Scenario FromJson(const nlohmann::ordered_json& scenario);
    // Answers "/gateway" with a row pointing back at this server.
    static Scenario Default();
    static const char* DefaultText();

    // The path a request target is scripted under: no query, no trailing "/".
    static std::string NormalisePath(std::string_view target);
    // Accepts {"Table": [rows]} or {"Table": {"rows": [rows]}} and gives the second form.
    static nlohmann::ordered_json NormaliseTables(const nlohmann::ordered_json& tables,
                                                  const std::string& where);

    // The index-th reply of path, the last one repeating; the fallback for paths the scenario does not list.
    const ScenarioReply& ReplyFor(const std::string& path, std::size_t index) const;
    const std::vector<ScenarioNotification>& Notifications() const { return _notifications; }
    // The frames of the first socket: the hand-written ones, then the first race's.
    const std::vector<ScenarioFrame>& SocketFrames() const { return FramesFor(0); }
    // The frames the socket-th socket opened since the scenario was loaded plays: the hand-written ones, then
    // those of the n-th race of a "race" list, the last one repeating.
    const std::vector<ScenarioFrame>& FramesFor(std::size_t socket) const;
    // The cars of that race; a race of two without one.
    std::int32_t RaceCars(std::size_t socket) const;
    // The car the client drives in the scenario's race: its player messages must name it.
    std::int32_t PlayerCarId() const { return _playerCarId; }
    // How long the server holds back the pong of each ping on the game socket ("pongDelayMs").
    std::chrono::milliseconds PongDelay() const { return _pongDelay; }
    // The image bytes served at GET "/<userId>/picture", as the social network's graph host would; none for
    // a user the scenario has no picture of.
    std::optional<std::string> PictureFor(std::string_view userId) const;

private:
    std::map<std::string, std::vector<ScenarioReply>> _replies;
    ScenarioReply _fallback;
    std::vector<ScenarioNotification> _notifications;
    std::vector<ScenarioFrame> _socketFrames;
    // Per race, the hand-written frames followed by the race's own.
    struct Race
    {
        std::vector<ScenarioFrame> Frames;
        std::int32_t Cars = 2;
    };
    std::vector<Race> _races;
    std::map<std::string, std::string, std::less<>> _pictures;
    std::int32_t _playerCarId = 0;
    std::chrono::milliseconds _pongDelay{0};
};

}  // namespace vexa::testserver
