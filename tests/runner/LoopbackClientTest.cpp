/*
 * Ties the loopback client to a test's life: the server runs from SetUp to TearDown, and a client
 * starts when the test asks.
 */
#include "runner/LoopbackClientTest.h"

namespace vexa::game::testing
{

LoopbackClientTest::LoopbackClientTest(std::chrono::seconds wallClockLimit, bool debugServer)
    : LoopbackClient(certificates.Path(), data.Path(), SourceFolder(), wallClockLimit, debugServer)
{
}

void LoopbackClientTest::SetUp() { Open(); }

void LoopbackClientTest::TearDown() { Close(); }

void LoopbackClientTest::StartClient(const ClientSetup& setup)
{
    // The assertion only leaves this function, so a caller has to check HasFatalFailure before it
    // uses the client.
    ASSERT_TRUE(MakeClient(setup)) << client->StartupError();
}

}  // namespace vexa::game::testing
