#pragma once

// The client as shipped, started against the local game server on loopback: real HTTPS and WebSocket over
// verified TLS, real preferences and storage in a data folder, the engine on its manual clock. It keeps
// every log line, the server's record of requests and a UI driver for taps. Free of any test framework, so
// that the end-to-end tests and the benchmarks play the same client.

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/UiDriver.h"
#include "runner/ClientNarrator.h"
#include "runner/GameClient.h"
#include "testserver/TestServer.h"

#include <nlohmann/json_fwd.hpp>

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace vexa::game::testing
{

// How a client is made.
struct ClientSetup
{
    // The run log's narrator writes scene, context and dialog lines; some tests count lines without it.
    bool Narrator = true;
    // Changes to the options before the client is made.
    std::function<void(runner::GameClientOptions&)> Options;
    // Runs on the made client before it starts (services to replace, stand-ins to keep).
    std::function<void(runner::GameClient&)> BeforeStart;
};

class LoopbackClient
{
public:
    // The server writes its certificate authority to `certificateFolder`; the client keeps its files in
    // `dataFolder`; `sourceFolder` holds the shipped assets and the server's scenarios.
    LoopbackClient(const std::filesystem::path& certificateFolder, std::filesystem::path dataFolder,
                   std::filesystem::path sourceFolder, std::chrono::seconds wallClockLimit,
                   bool debugServer = false);
    virtual ~LoopbackClient();
    LoopbackClient(const LoopbackClient&) = delete;
    LoopbackClient& operator=(const LoopbackClient&) = delete;

    // Starts the server and takes over the log; Close gives the log back and stops both.
    void Open();
    void Close();

    // A scenario file of testserver/scenarios.
    void LoadScenario(std::string_view fileName);
    // A scenario file read in its own member order, for a test to change before the server takes it.
    nlohmann::ordered_json ScenarioJson(std::string_view fileName) const;
    void LoadScenarioJson(const nlohmann::ordered_json& scenario);
    void LoadScenarioJson(std::string_view) = delete;  // a file name goes to LoadScenario
    // Makes and starts a fresh client (a running one is stopped first); false, with the client's startup
    // error, when it could not start.
    bool MakeClient(const ClientSetup& setup);
    // Ends the client and its engine; the server and the data folder stay, so a next start is a second run on
    // the same device.
    virtual void StopClient();

    bool RunUntil(const std::function<bool()>& condition);
    // Frames for `seconds` of unscaled engine time (the race end slows the scaled clock down).
    bool RunFor(double seconds);
    double Now() const { return engine->GetTimeState().time; }

    std::size_t LogLinesContaining(std::string_view text);
    std::vector<std::string> Lines();
    std::vector<std::string> LinesContaining(std::string_view text);
    std::vector<std::string> Warnings();

    std::vector<vexa::testserver::RecordedRequest> RequestsTo(const std::string& path) const;
    std::size_t CountOf(const std::string& path) const { return RequestsTo(path).size(); }
    // The parameters of every call to `path`, in the order sent ({} for a call without any); SentInOrder
    // keeps their keys in the order the client wrote them.
    std::vector<nlohmann::json> Sent(const std::string& path) const;
    std::vector<nlohmann::ordered_json> SentInOrder(const std::string& path) const;

    // Taps an object's widget the way a player would; false when it is not on screen.
    bool Tap(const vexa::platform::GameObject* target);
    bool TapNamed(std::string_view name);

    vexa::testserver::TestServer server;
    std::unique_ptr<vexa::platform::Engine> engine;
    std::unique_ptr<runner::ClientNarrator> narrator;
    std::unique_ptr<runner::GameClient> client;
    std::unique_ptr<vexa::platform::UiDriver> driver;

private:
    std::filesystem::path _dataFolder;
    std::filesystem::path _sourceFolder;
    std::chrono::seconds _wallClockLimit;
    bool _open = false;
    vexa::platform::Log::Sink _previousSink;
    std::mutex _padlock;
    std::vector<std::string> _lines;
    std::vector<std::string> _warnings;
};

}  // namespace vexa::game::testing
