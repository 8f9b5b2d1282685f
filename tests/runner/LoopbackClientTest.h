#pragma once

// The client as shipped, started against the local game server on loopback: real HTTPS and WebSocket over
// verified TLS, real preferences and storage in a temporary data folder, the engine on its manual clock. The
// fixture keeps every log line, the server's record of requests and a UI driver for taps.

#include "app/AppTestSupport.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/UiDriver.h"
#include "runner/ClientNarrator.h"
#include "runner/GameClient.h"
#include "testserver/TestServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace vexa::game::testing
{

// How a test wants its client made.
struct ClientSetup
{
    // The run log's narrator writes scene, context and dialog lines; some tests count lines without it.
    bool Narrator = true;
    // Changes to the options before the client is made.
    std::function<void(runner::GameClientOptions&)> Options;
    // Runs on the made client before it starts (services to replace, stand-ins to keep).
    std::function<void(runner::GameClient&)> BeforeStart;
};

class LoopbackClientTest : public ::testing::Test
{
protected:
    explicit LoopbackClientTest(std::chrono::seconds wallClockLimit = std::chrono::seconds{20});

    void SetUp() override;
    void TearDown() override;

    // A scenario file of testserver/scenarios.
    void LoadScenario(std::string_view fileName);
    // Makes and starts a fresh client (a running one is stopped first); a start failure fails the test.
    void StartClient(const ClientSetup& setup);
    void StartClient() { StartClient(ClientSetup{}); }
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

    // Taps an object's widget the way a player would; false when it is not on screen.
    bool Tap(const vexa::platform::GameObject* target);
    bool TapNamed(std::string_view name);

    TemporaryFolder certificates{"e2e-certificates"};
    TemporaryFolder data{"e2e-data"};
    vexa::testserver::TestServer server{{certificates.Path(), {}, 0}};
    std::unique_ptr<vexa::platform::Engine> engine;
    std::unique_ptr<runner::ClientNarrator> narrator;
    std::unique_ptr<runner::GameClient> client;
    std::unique_ptr<vexa::platform::UiDriver> driver;

private:
    std::chrono::seconds _wallClockLimit;
    vexa::platform::Log::Sink _previousSink;
    std::mutex _padlock;
    std::vector<std::string> _lines;
    std::vector<std::string> _warnings;
};

}  // namespace vexa::game::testing
