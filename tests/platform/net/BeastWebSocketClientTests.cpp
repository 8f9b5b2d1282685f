/*
 * Runs the WebSocket client over TLS against a local server and checks which events it raises, in
 * what order and how often. The client queues its events on the fixture's dispatcher, so nothing
 * reaches the handlers until a test runs that dispatcher. SocketEvents turns them into a log of
 * short texts, and most tests connect, provoke one situation, wait for a message or the close, and
 * compare the whole log. A connection that ends is expected to log a single close, after an error
 * if it failed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/net/BeastWebSocketClient.h"
#include "platform/net/LoopbackServerTest.h"
#include "platform/net/StallingProxy.h"

namespace vexa::platform::test
{
namespace
{
using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Bytes = IWebSocketClient::Bytes;

// Encodes the JSON as MessagePack and copies it into the client's own byte container, so tests can
// write frames as plain arrays.
Bytes Pack(const nlohmann::json& array)
{
    const std::vector<std::uint8_t> bytes = nlohmann::json::to_msgpack(array);
    return Bytes(bytes.begin(), bytes.end());
}

// Records every event a client raises, in order, as short texts ("open", "closed 1000", "error").
struct SocketEvents
{
    std::vector<std::string> Log;
    std::vector<Bytes> Messages;
    // Kept apart from Log, which holds only the short entries, so tests can match the order of
    // events without spelling out error texts.
    std::vector<std::string> Errors;
    // Each description, and whether it came right after its error.
    std::vector<WebSocketErrorDescription> Descriptions;
    std::vector<bool> DescribedAfterError;

    // The handlers capture this, so the object must stay in place and alive whenever the
    // dispatcher may run events of this client.
    void Attach(IWebSocketClient& client)
    {
        client.OnOpen = [this] { Log.push_back("open"); };
        client.OnClosed = [this](std::uint16_t code, const std::string&) {
            Log.push_back("closed " + std::to_string(code));
        };
        client.OnError = [this](const std::string& description) {
            Log.push_back("error");
            Errors.push_back(description);
        };
        client.OnErrorDescription = [this](const WebSocketErrorDescription& error) {
            Descriptions.push_back(error);
            // Descriptions add nothing to Log, so the last entry is still "error" if the error
            // came directly before.
            DescribedAfterError.push_back(!Log.empty() && Log.back() == "error");
        };
        client.OnMessage = [this](const Bytes& bytes) {
            Log.push_back("message");
            Messages.push_back(bytes);
        };
    }
    std::size_t Count(const std::string& entry) const
    {
        return static_cast<std::size_t>(std::count(Log.begin(), Log.end(), entry));
    }
    // Matches by prefix, so a close with whatever code ends a wait. Waits include this so that a
    // lost connection stops them at once instead of running into the time limit.
    bool Ended() const
    {
        return std::any_of(Log.begin(), Log.end(),
                           [](const std::string& e) { return e.rfind("closed", 0) == 0; });
    }
};

class BeastWebSocketClientTest : public LoopbackServerTest
{
protected:
    void ConnectAndWaitForOpen(BeastWebSocketClient& client, SocketEvents& events)
    {
        // Counting from the opens already logged lets the helper serve a reconnect too. The log
        // must hold no earlier close, or the wait would return at once. An ASSERT here leaves only
        // this helper, which is why callers wrap it in ASSERT_NO_FATAL_FAILURE.
        const std::size_t opened = events.Count("open");
        client.Connect(WssUrl());
        ASSERT_TRUE(Dispatcher.RunUntil([&] { return events.Count("open") > opened || events.Ended(); }));
        ASSERT_EQ(events.Count("open"), opened + 1) << ::testing::PrintToString(events.Errors);
    }

    // Trusting only caFile, connecting to url must end in one error, saying why, and then the close.
    void ExpectConnectFails(const std::string& caFile, const std::string& url, const std::string& why)
    {
        NetSettings settings = Settings();
        settings.CaFile = caFile;
        BeastWebSocketClient client(Dispatcher, settings);
        SocketEvents events;
        events.Attach(client);

        client.Connect(url);
        EXPECT_TRUE(events.Log.empty()) << "events are raised from the dispatcher, never inside Connect";
        ASSERT_TRUE(Dispatcher.RunUntil([&] { return events.Ended(); }));
        // Runs whatever is still queued after the close, so that a second error or close would
        // show up in the log.
        Dispatcher.RunPending();

        EXPECT_THAT(events.Log, ElementsAre("error", "closed 1006"));
        ASSERT_EQ(events.Errors.size(), 1u);
        EXPECT_THAT(events.Errors[0], HasSubstr(why));
        ASSERT_EQ(events.Descriptions.size(), 1u);
        EXPECT_EQ(events.Descriptions[0].Reason, events.Errors[0]) << "no response, so no status in the text";
        // -1 stands for no status at all, as the connection failed before an HTTP response
        // arrived.
        EXPECT_EQ(events.Descriptions[0].HttpStatusCode, -1);
        EXPECT_EQ(events.Descriptions[0].ProxyStatusCode, -1);
        EXPECT_THAT(events.DescribedAfterError, ElementsAre(true));
    }
};

TEST_F(BeastWebSocketClientTest, ExchangesMessagePackFramesInOrderAndMeasuresTheRoundTrip)
{
    LoadScenario(R"({"socket": [{"on": "open", "frame": [60, 2, "Race"]}]})");
    BeastWebSocketClient client(Dispatcher, Settings());
    SocketEvents events;
    events.Attach(client);
    EXPECT_EQ(client.Latency(), 0ms);

    client.Connect(WssUrl());
    // Sent while still connecting: these go out once the connection is open, in order.
    for (int code = 0; code < 20; ++code) client.Send(Pack({4, code}));
    ASSERT_TRUE(Dispatcher.RunUntil([&] { return !events.Messages.empty() || events.Ended(); }));
    ASSERT_TRUE(Server->WaitForFrames(20, 5s));
    // Latency stays zero until a ping has been answered, so this waits for the first measured
    // round trip.
    ASSERT_TRUE(Dispatcher.RunUntil([&] { return client.Latency() > 0ms; }));

    // The exact match also shows that neither the pings nor the 20 sends raise events of their
    // own.
    EXPECT_THAT(events.Log, ElementsAre("open", "message"));
    EXPECT_EQ(nlohmann::json::from_msgpack(events.Messages.at(0)), nlohmann::json({60, 2, "Race"}));
    const auto frames = Server->Frames();
    ASSERT_EQ(frames.size(), 20u);
    for (int code = 0; code < 20; ++code)
    {
        EXPECT_EQ(frames[code].bytes, Pack({4, code}));
        EXPECT_EQ(frames[code].decoded, nlohmann::json({4, code}));
    }
    const auto requests = Server->Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].path, "/");
    // 101 is the switch from HTTP to the WebSocket protocol, the only request the connection
    // makes.
    EXPECT_EQ(requests[0].status, 101);
    EXPECT_THAT(requests[0].headers, ::testing::Contains(::testing::Pair("Host", Server->Host())));
}

TEST_F(BeastWebSocketClientTest, AConnectionThatOnlyAnswersPingsOutlivesTheSilenceLimit)
{
    // The server's only message comes long after the silence limit; the pongs in between keep the line open.
    LoadScenario(R"({"socket": [{"on": "open", "delayMs": 1500, "frame": [60, 2, "Race"]}]})");
    NetSettings settings = Settings();
    // The message comes after 1500 ms, three times this limit. If only messages counted as
    // activity, the connection would be given up at about 500 ms, but a ping every 20 ms brings
    // pongs well within it.
    settings.ReadTimeout = 500ms;
    settings.PingInterval = 20ms;
    BeastWebSocketClient client(Dispatcher, settings);
    SocketEvents events;
    events.Attach(client);

    client.Connect(WssUrl());
    ASSERT_TRUE(Dispatcher.RunUntil([&] { return !events.Messages.empty() || events.Ended(); }));

    EXPECT_THAT(events.Log, ElementsAre("open", "message")) << ::testing::PrintToString(events.Errors);
}

TEST_F(BeastWebSocketClientTest, ServerClosingMidStreamRaisesOnClosedOnce)
{
    BeastWebSocketClient client(Dispatcher, Settings());
    SocketEvents events;
    events.Attach(client);
    ASSERT_NO_FATAL_FAILURE(ConnectAndWaitForOpen(client, events));
    Server->SendFrame({1, 2, 3});

    Server->CloseSockets();
    ASSERT_TRUE(Dispatcher.RunUntil([&] { return events.Ended(); }));
    // Sending and closing after the end must do nothing; a second close in the log would make the
    // match below fail.
    client.Send(Pack({61}));
    client.Close();
    Dispatcher.RunPending();

    // 1000 is the protocol's normal closure, so no error comes before it.
    EXPECT_THAT(events.Log, ElementsAre("open", "message", "closed 1000"));
}

TEST_F(BeastWebSocketClientTest, CloseSendsTheFramesAlreadyQueuedAndEndsWithOneOnClosed)
{
    BeastWebSocketClient client(Dispatcher, Settings());
    SocketEvents events;
    events.Attach(client);
    ASSERT_NO_FATAL_FAILURE(ConnectAndWaitForOpen(client, events));

    // The frame [6] is queued before Close and must still go out, while [7] comes too late. The
    // server's single frame below proves both.
    client.Send(Pack({6}));
    client.Close();
    client.Send(Pack({7}));
    ASSERT_TRUE(Dispatcher.RunUntil([&] { return events.Ended(); }));
    Dispatcher.RunPending();

    EXPECT_THAT(events.Log, ElementsAre("open", "closed 1000"));
    const auto frames = Server->Frames();
    ASSERT_EQ(frames.size(), 1u) << "a frame sent after Close is dropped";
    EXPECT_EQ(frames[0].decoded, nlohmann::json({6}));
}

TEST_F(BeastWebSocketClientTest, CloseWhileConnectingEndsWithoutOpenOrError)
{
    BeastWebSocketClient client(Dispatcher, Settings());
    SocketEvents events;
    events.Attach(client);

    client.Connect(WssUrl());
    // Nothing has run the dispatcher yet, so the client has not reported an open. The caller's own
    // Close is not a failure, hence no error; 1006 is the protocol's code for an end without a
    // close frame.
    client.Close();
    ASSERT_TRUE(Dispatcher.RunUntil([&] { return events.Ended(); }));
    Dispatcher.RunPending();

    EXPECT_THAT(events.Log, ElementsAre("closed 1006"));
}

TEST_F(BeastWebSocketClientTest, AThrowingMessageHandlerLosesOnlyItsFrame)
{
    BeastWebSocketClient client(Dispatcher, Settings());
    SocketEvents events;
    events.Attach(client);
    ASSERT_NO_FATAL_FAILURE(ConnectAndWaitForOpen(client, events));
    // Keeps the recording handler so that the wrapper logs the frame first and throws afterwards;
    // the failing frame therefore still counts in Messages.
    auto record = client.OnMessage;
    client.OnMessage = [&](const Bytes& bytes) {
        record(bytes);
        if (events.Messages.size() == 1) throw std::runtime_error("cannot decode");
    };

    Server->SendFrame({1});
    Server->SendFrame({2});
    ASSERT_TRUE(Dispatcher.RunUntil([&] { return events.Messages.size() == 2 || events.Ended(); }));
    // The throw must not end the connection, so after the second frame has arrived the sending
    // direction is tried as well.
    client.Send(Pack({3}));
    ASSERT_TRUE(Server->WaitForFrames(1, 5s));

    EXPECT_THAT(events.Log, ElementsAre("open", "message", "message"));
    EXPECT_EQ(nlohmann::json::from_msgpack(events.Messages.at(1)), nlohmann::json({2}));
    EXPECT_EQ(Server->Frames().at(0).decoded, nlohmann::json({3}));
}

TEST_F(BeastWebSocketClientTest, AFailedConnectionRaisesOnErrorThenOnClosed)
{
    struct Case
    {
        const char* Name;
        std::string CaFile;
        std::string Url;
        const char* Why;
    };
    // The cases fail at different stages: the first two when the certificate is checked, the third
    // when connecting, and the last two on the URL itself. Whatever the stage, the sequence of
    // events must be the same.
    const std::array<Case, 5> cases = {{
        {"system store", "", WssUrl(), "certificate not trusted"},
        {"another CA", ForeignCaFile(), WssUrl(), "certificate not trusted"},
        {"port not listening", Settings().CaFile, "wss://" + RefusingHost(), "connecting to"},
        {"not wss", Settings().CaFile, "ws://" + Server->Host(), "wss://"},
        {"no host", Settings().CaFile, "wss:///socket", "no host"},
    }};
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.Name);
        ExpectConnectFails(item.CaFile, item.Url, item.Why);
    }
    // Not one attempt may get as far as an HTTP request on the server.
    EXPECT_TRUE(Server->Requests().empty());
}

TEST_F(BeastWebSocketClientTest, ACertificateThatDoesNotNameTheHostFailsTheConnection)
{
    // The CA is the right one here, so only the check of the host name can refuse the connection.
    // That needs a second name for this machine, which not every system has.
    const std::optional<std::string> misnamed = MisnamedHost();
    if (!misnamed)
        GTEST_SKIP() << "this machine has no name besides localhost that resolves only to 127.0.0.1";

    ExpectConnectFails(Settings().CaFile, "wss://" + *misnamed, "certificate not trusted");

    EXPECT_TRUE(Server->Requests().empty());
}

TEST_F(BeastWebSocketClientTest, AFrameOverTheLimitEndsTheConnectionAsTooBig)
{
    constexpr std::size_t Limit = 1024;
    NetSettings settings = Settings();
    settings.MaxFrameBytes = Limit;
    BeastWebSocketClient client(Dispatcher, settings);
    SocketEvents events;
    events.Attach(client);
    ASSERT_NO_FATAL_FAILURE(ConnectAndWaitForOpen(client, events));
    // An array of one text: one byte for the array and three for the text's header.
    const auto frameOf = [](std::size_t bytes) {
        // The three-byte text header holds for lengths from 256 to 65535; shorter texts have
        // smaller headers. With 1024 bytes wanted, 1020 characters plus 4 bytes fit exactly, and
        // the assertion below confirms it.
        return nlohmann::json::array({std::string(bytes - 4, 'x')});
    };
    ASSERT_EQ(Pack(frameOf(Limit)).size(), Limit);

    // A frame of exactly the limit must still arrive, and it is awaited first so that its message
    // is logged before the larger one ends the connection.
    Server->SendFrame(frameOf(Limit));
    ASSERT_TRUE(Dispatcher.RunUntil([&] { return !events.Messages.empty() || events.Ended(); }));
    Server->SendFrame(frameOf(Limit + 1));
    ASSERT_TRUE(Dispatcher.RunUntil([&] { return events.Ended(); }));

    EXPECT_THAT(events.Log, ElementsAre("open", "message", "error", "closed 1006"));
    ASSERT_EQ(events.Errors.size(), 1u);
    EXPECT_THAT(events.Errors[0], HasSubstr("frame too big"));
}

TEST_F(BeastWebSocketClientTest, APeerThatFallsSilentIsGivenUpAsTimedOut)
{
    struct Case
    {
        const char* Name;
        bool SilentFromTheStart;
        std::chrono::milliseconds ConnectTimeout;
        std::chrono::milliseconds ReadTimeout;
        std::chrono::milliseconds PingTimeout;
        // Part of the error text that tells which wait ran out.
        const char* Step;
    };
    // Each limit but the one under test is far beyond the wait, so only that one can end the connection.
    const std::array<Case, 3> cases = {{
        {"no answer to the TLS handshake", true, 500ms, 60s, 60s, "TLS handshake"},
        {"no pong", false, 5s, 60s, 500ms, "ping"},
        {"no message and no pong", false, 5s, 500ms, 60s, "reading"},
    }};
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.Name);
        // The proxy stands between client and server and can stop passing data while its
        // connection stays open, so the client sees silence rather than a close. Each case needs a
        // fresh one, as the last was left stalled.
        StallingProxy proxy(Server->Port());
        NetSettings settings = Settings();
        settings.ConnectTimeout = item.ConnectTimeout;
        settings.ReadTimeout = item.ReadTimeout;
        settings.PingTimeout = item.PingTimeout;
        settings.PingInterval = 20ms;
        BeastWebSocketClient client(Dispatcher, settings);
        SocketEvents events;
        events.Attach(client);
        // Stalling before Connect keeps the TLS handshake from being answered; the other cases
        // stall only after the open, so that the handshake is not what times out.
        if (item.SilentFromTheStart) proxy.Stall();

        client.Connect("wss://" + proxy.Host());
        if (!item.SilentFromTheStart)
        {
            ASSERT_TRUE(Dispatcher.RunUntil([&] { return !events.Log.empty(); }));
            ASSERT_THAT(events.Log, ElementsAre("open")) << ::testing::PrintToString(events.Errors);
            proxy.Stall();
        }
        // Five seconds leave ample time for the 500 ms limit but would run out long before a 60 s
        // one.
        ASSERT_TRUE(Dispatcher.RunUntil([&] { return events.Ended(); }, 5s));

        // Only the last entry is compared, because the log begins with "open" in two of the cases
        // and with "error" in the first.
        EXPECT_EQ(events.Log.back(), "closed 1006");
        ASSERT_EQ(events.Errors.size(), 1u);
        EXPECT_THAT(events.Errors[0], HasSubstr(item.Step));
        EXPECT_THAT(events.Errors[0], HasSubstr("timed out"));
    }
}

TEST_F(BeastWebSocketClientTest, ConnectAgainReplacesTheConnectionWithoutEventsFromTheOldOne)
{
    BeastWebSocketClient client(Dispatcher, Settings());
    SocketEvents events;
    events.Attach(client);
    ASSERT_NO_FATAL_FAILURE(ConnectAndWaitForOpen(client, events));

    ASSERT_NO_FATAL_FAILURE(ConnectAndWaitForOpen(client, events));
    // Makes sure the server has seen both handshakes before it closes its sockets.
    ASSERT_TRUE(Server->WaitForRequests(2, 5s));
    Server->CloseSockets();
    ASSERT_TRUE(Dispatcher.RunUntil([&] { return events.Ended(); }));
    Dispatcher.RunPending();

    // There is one close for two opens: the replaced connection ends silently, and the close
    // belongs to the new one.
    EXPECT_THAT(events.Log, ElementsAre("open", "open", "closed 1000"));
}

TEST_F(BeastWebSocketClientTest, DestroyingTheClientDropsEventsNotYetRun)
{
    SocketEvents events;
    {
        BeastWebSocketClient client(Dispatcher, Settings());
        events.Attach(client);
        ASSERT_NO_FATAL_FAILURE(ConnectAndWaitForOpen(client, events));
        Server->SendFrame({1});
        // Waits without running anything, so the message event is still in the queue when the
        // client is destroyed.
        ASSERT_TRUE(Dispatcher.WaitUntilQueued(1));
    }
    // The queued event now outlives its client and must be dropped, not delivered.
    Dispatcher.RunPending();

    EXPECT_THAT(events.Log, ElementsAre("open"));
}

}  // namespace
}  // namespace vexa::platform::test
