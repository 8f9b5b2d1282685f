#pragma once

// The client as shipped, started against the local game server on loopback (LoopbackClient), as a test
// fixture: the server runs for the test, in temporary folders of its own.

#include "app/AppTestSupport.h"
#include "runner/LoopbackClient.h"

#include <gtest/gtest.h>

#include <chrono>

namespace vexa::game::testing
{

// The folders exist before the client that is made in them.
struct LoopbackFolders
{
    TemporaryFolder certificates{"e2e-certificates"};
    TemporaryFolder data{"e2e-data"};
};

class LoopbackClientTest : public ::testing::Test, protected LoopbackFolders, public LoopbackClient
{
protected:
    // A debug server takes the developer race messages.
    explicit LoopbackClientTest(std::chrono::seconds wallClockLimit = std::chrono::seconds{20},
                                bool debugServer = false);

    void SetUp() override;
    void TearDown() override;

    // Makes and starts a fresh client (a running one is stopped first); a start failure fails the test.
    void StartClient(const ClientSetup& setup);
    void StartClient() { StartClient(ClientSetup{}); }
};

}  // namespace vexa::game::testing
