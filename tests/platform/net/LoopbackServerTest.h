#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "platform/net/NetSettings.h"
#include "platform/net/TestDispatcher.h"
#include "testserver/TestServer.h"

namespace vexa::platform::test
{

// Runs the local test server on loopback with its own throw-away CA, and offers the ways of reaching it that
// must fail: a port nobody listens on, a CA that did not sign its certificate, a name it has no certificate
// for.
class LoopbackServerTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Trusts the server's CA; short limits so that a hang fails the test instead of stalling it.
    NetSettings Settings() const;
    std::string HttpsUrl(const std::string& path) const { return "https://" + Server->Host() + path; }
    std::string WssUrl(const std::string& path = "") const { return "wss://" + Server->Host() + path; }
    void LoadScenario(std::string_view scenarioJson) { Server->LoadScenarioText(scenarioJson); }

    // Host and port on loopback where a socket is bound but not listening, so connecting is refused.
    std::string RefusingHost();
    // A PEM file holding one CA certificate that signed nothing the server presents.
    std::string ForeignCaFile();
    // The server's port under another name of this machine that resolves to 127.0.0.1, for which the server
    // has no certificate; absent when the machine has no such name.
    std::optional<std::string> MisnamedHost() const;

    TestDispatcher Dispatcher;
    std::unique_ptr<testserver::TestServer> Server;

private:
    std::filesystem::path _folder;
    int _refusingSocket = -1;
};

}  // namespace vexa::platform::test
