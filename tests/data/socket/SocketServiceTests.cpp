/*
 * Checks the socket service together with the socket-state controller, first over fake clients and
 * at the end over a real connection to a local test server. A frame enters through a client's
 * message event, is decoded by the service and goes to the OnUpdate listeners, the controller
 * first; it answers a running race and leaves the race on another state. The journal records
 * events in the order they are heard, so a test can compare whole sequences. The fixtures bind
 * everything, then fetch the controller, and only then add listeners to the socket, and the
 * expected journals depend on that order.
 */
#include "data/RemoteTestFixture.h"

#include "data/socket/SocketFrame.h"
#include "data/socket/SocketMessageVo.h"
#include "data/socket/SocketService.h"
#include "data/socket/SocketStateController.h"
#include "platform/net/BeastWebSocketClientFactory.h"
#include "platform/net/FakeWebSocketClientFactory.h"
#include "platform/net/TestDispatcher.h"
#include "testserver/TestServer.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <stdexcept>
#include <utility>
#include <vector>

namespace vexa::game::testing
{
namespace
{
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using json = nlohmann::json;
using Bytes = ISocketService::Bytes;
using vexa::platform::FakeWebSocketClient;
using vexa::platform::FakeWebSocketClientFactory;

// Encodes a JSON value as the MessagePack bytes a frame carries, with the message type as the
// array's first element. For example [61] becomes 0x91, 0x3d: an array of one element, then 61. A
// map can be passed too, which one test does to get a frame that is no message.
Bytes Frame(const json& array) { return json::to_msgpack(array); }

// [15, time]: the race's clock message, read as a listener reads it.
struct TimeSync : SocketMessageVo
{
    double time = 0;

    VEXA_SOCKET_MEMBERS(SocketMessageVo, time)
};

// Gives the socket its host and offers no working calls: Call returns -1 and runs neither
// callback, so a test that waited for a reply would never get one.
class HostOnlyRemoteService final : public IRemoteService
{
public:
    explicit HostOnlyRemoteService(std::string host)
        : _host(std::move(host))
    {
    }
    const std::string& Host() const override { return _host; }
    bool SetHost(std::string_view host) override
    {
        _host = host;
        return true;
    }
    std::int32_t Call(std::string_view, CallCompleted, CallFailed, const CallParameters&) override
    {
        return -1;
    }
    void AbortAll() override {}

private:
    std::string _host;
};

// The socket service and the socket-state controller as the Main context binds them, over fake clients; the
// journal hears the socket's events, the restart, the context switch and the floating info.
class SocketServiceTest : public MainContextFixture
{
protected:
    void SetUp() override
    {
        MainContextFixture::SetUp();
        Injector().Bind<IRemoteService>().ToValue(
            std::make_shared<HostOnlyRemoteService>("game.example.com:8443"));
        Injector().Bind<vexa::platform::IWebSocketClientFactory>().ToValue(factory);
        Injector().Bind<SwitchContextSignal>().ToSingleton();
        connections.push_back(Injector().Get<SwitchContextSignal>()->AddListener(
            [this](std::int32_t scene) { journal.push_back("switch " + std::to_string(scene)); }));
        Injector().Bind<ISocketService>().To<SocketService>().ToSingleton();
        Injector().Bind<SocketStateController>().ToSingleton();
        // Fetched before the listeners below are added, so the controller hears each event ahead
        // of the journal. That is why "switch" and "floating" stand before the "update" that
        // caused them.
        controller = Injector().Get<SocketStateController>();
        socket = Injector().Get<ISocketService>();
        connections.push_back(socket->OnOpen().AddListener([this] { journal.push_back("open"); }));
        connections.push_back(socket->OnClosed().AddListener([this] { journal.push_back("closed"); }));
        connections.push_back(socket->OnError().AddListener([this] { journal.push_back("error"); }));
        connections.push_back(socket->OnUpdate().AddListener([this](const SocketFrame& frame) {
            journal.push_back("update " + std::to_string(static_cast<std::int32_t>(frame.Type())));
        }));
    }

    // Connects and reports the connection open, which puts "open" into the journal; the fake does
    // not open by itself. The reference stays usable after a later Connect, and tests rely on that
    // to raise late events on a replaced client.
    FakeWebSocketClient& ConnectOpen()
    {
        socket->Connect();
        FakeWebSocketClient& client = *factory->Last();
        client.RaiseOpen();
        return client;
    }

    std::shared_ptr<FakeWebSocketClientFactory> factory = std::make_shared<FakeWebSocketClientFactory>();
    std::shared_ptr<SocketStateController> controller;
    std::shared_ptr<ISocketService> socket;
};

TEST_F(SocketServiceTest, ConnectOpensTheSchemeAndTheApiHostWithNothingAfterIt)
{
    socket->Connect();
    ASSERT_EQ(factory->Clients().size(), 1u);
    // The port is part of the host string, so only the scheme is put in front.
    EXPECT_THAT(factory->Last()->ConnectedUrls(), ElementsAre("wss://game.example.com:8443"));
}

TEST_F(SocketServiceTest, ASecondConnectClosesAndDetachesTheFirstWhoseLateEventsRaiseNothing)
{
    FakeWebSocketClient& first = ConnectOpen();
    socket->Connect();
    ASSERT_EQ(factory->Clients().size(), 2u);
    FakeWebSocketClient& second = *factory->Last();
    EXPECT_EQ(first.CloseCount(), 1u);
    // All five handlers of the replaced client are empty, so the late events raised below have
    // nothing to call.
    EXPECT_FALSE(first.OnOpen || first.OnClosed || first.OnError || first.OnErrorDescription ||
                 first.OnMessage);
    EXPECT_EQ(second.CloseCount(), 0u);

    first.RaiseClosed();
    first.RaiseMessage(Frame(json::array({15, 1.5})));
    EXPECT_THAT(journal, ElementsAre("open"));

    second.RaiseOpen();
    second.SetLatency(std::chrono::milliseconds(42));
    EXPECT_EQ(socket->Latency(), 42);
    // The bytes are the MessagePack array [3]. They must reach the current client unchanged and
    // the replaced one not at all.
    socket->Send({0x91, 0x03});
    EXPECT_THAT(second.Sent(), ElementsAre(Bytes{0x91, 0x03}));
    EXPECT_THAT(first.Sent(), IsEmpty());
    second.RaiseClosed();
    EXPECT_THAT(journal, ElementsAre("open", "open", "closed"));
}

TEST_F(SocketServiceTest, WithoutAConnectionSendAndDisconnectDoNothingAndTheLatencyIsZero)
{
    socket->Disconnect();
    socket->Send({0x91, 0x03});
    EXPECT_EQ(socket->Latency(), 0);

    FakeWebSocketClient& client = ConnectOpen();
    client.SetLatency(std::chrono::milliseconds(80));
    socket->Disconnect();
    EXPECT_EQ(client.CloseCount(), 1u) << "Disconnect only asks to close";
    // The client is held until its closed event, so a mere request to close leaves the latency
    // readable. After RaiseClosed the service has no client and gives 0.
    EXPECT_EQ(socket->Latency(), 80);
    client.RaiseClosed();
    EXPECT_EQ(socket->Latency(), 0);
    socket->Send({0x91, 0x03});
    socket->Disconnect();
    EXPECT_THAT(client.Sent(), IsEmpty());
    // Still one: the second Disconnect came after the closed event and had no client left to pass
    // the request to.
    EXPECT_EQ(client.CloseCount(), 1u);
    EXPECT_THAT(journal, ElementsAre("open", "closed"));
}

TEST_F(SocketServiceTest, ARunningRaceIsConfirmedWithClientReadyEveryTimeTheServerSaysSo)
{
    FakeWebSocketClient& client = ConnectOpen();
    // 60 is the socket-state message, 2 the running race, and [61] the answer. The second frame
    // repeats a state that is already current and is answered again, so a repeat must not be
    // skipped as no change.
    client.RaiseMessage(Frame(json::array({60, 2, "race"})));
    client.RaiseMessage(Frame(json::array({60, 2, "race"})));
    EXPECT_THAT(client.Sent(), ElementsAre(Bytes{0x91, 61}, Bytes{0x91, 61}));
    EXPECT_EQ(client.CloseCount(), 0u);
    EXPECT_EQ(controller->CurrentState(), SocketState::Race);
    EXPECT_THAT(journal, ElementsAre("open", "update 60", "update 60"));
}

TEST_F(SocketServiceTest, AnyOtherSocketStateDisconnectsGoesHomeAndShowsTheConnectionLostText)
{
    // Each state gets a connection of its own and follows a race frame, so the change away from
    // Race is what is tested.
    for (const std::int32_t state : {1, 0, 7})
    {
        SCOPED_TRACE(state);
        journal.clear();
        FakeWebSocketClient& client = ConnectOpen();
        client.RaiseMessage(Frame(json::array({60, 2, "race"})));
        client.RaiseMessage(Frame(json::array({60, state, "matchmaking"})));
        // One answer, to the race frame. The other state sends nothing and asks for the close
        // instead.
        EXPECT_THAT(client.Sent(), ElementsAre(Bytes{0x91, 61}));
        EXPECT_EQ(client.CloseCount(), 1u);
        // The new state stays readable while the close is pending and falls back to None only with
        // the closed event.
        EXPECT_EQ(controller->CurrentState(), static_cast<SocketState>(state));
        // The controller listens from start-up, before anyone else.
        EXPECT_THAT(journal, ElementsAre("open", "update 60", "switch 1", "floating The connection was lost.",
                                         "update 60"));
        // Also needed for the next round: opening while a state is still known is logged as an
        // error.
        client.RaiseClosed();
        EXPECT_EQ(controller->CurrentState(), SocketState::None);
    }
}

TEST_F(SocketServiceTest, AnErrorRestartsTheAppAndTheDeadConnectionStaysUntilClosed)
{
    FakeWebSocketClient& client = ConnectOpen();
    client.RaiseMessage(Frame(json::array({60, 2, "race"})));
    // A broken connection, as the transport reports it: the error, then its description.
    client.RaiseError("reading failed: timed out");
    // The restart comes ahead of the fixture's own error listener, and the state is forgotten
    // without waiting for a closed event.
    EXPECT_THAT(journal, ElementsAre("open", "update 60", "restart", "error"));
    EXPECT_EQ(controller->CurrentState(), SocketState::None);
    EXPECT_THAT(Errors, IsEmpty()) << "the error itself is not logged";
    // The description is a second, separate event. It adds the log line but leaves the journal as
    // it was, so one failure does not restart the app twice. Only the reason is set here, and both
    // codes print as -1.
    client.RaiseErrorDescription({"reading failed: timed out"});
    EXPECT_EQ(
        ErrorsContaining("Socket error - Reason: reading failed: timed out; Http Response Status Code: -1; "
                         "Proxy Response Status Code: -1"),
        1u);
    EXPECT_THAT(journal, ElementsAre("open", "update 60", "restart", "error"));
    // The restart's Disconnect still reaches the dead client.
    socket->Disconnect();
    EXPECT_EQ(client.CloseCount(), 1u);
}

TEST_F(SocketServiceTest, ADescribedErrorIsLoggedWithItsStatusCodesAndRaisesNoEvent)
{
    struct Case
    {
        // Filled in the order reason, HTTP status, proxy status: 403 in second place shows up as
        // the HTTP code, 407 in third place as the proxy code.
        vexa::platform::WebSocketErrorDescription Error;
        const char* Line;
    };
    const std::vector<Case> cases{
        {{"WebSocket handshake failed: declined", 403, -1},
         "Socket error - Reason: WebSocket handshake failed: declined; Http Response Status Code: 403; "
         "Proxy Response Status Code: -1"},
        {{"connecting failed", -1, 407},
         "Socket error - Reason: connecting failed; Http Response Status Code: -1; "
         "Proxy Response Status Code: 407"},
    };
    FakeWebSocketClient& client = ConnectOpen();
    client.RaiseMessage(Frame(json::array({60, 2, "race"})));
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.Line);
        Errors.clear();
        client.RaiseErrorDescription(item.Error);
        EXPECT_THAT(Errors, ElementsAre(item.Line));
    }
    // A description alone changes nothing but the log: there is no restart, no error event, and
    // the race goes on.
    EXPECT_THAT(journal, ElementsAre("open", "update 60"));
    EXPECT_EQ(controller->CurrentState(), SocketState::Race);

    // A replaced connection's description is not this socket's any more.
    socket->Connect();
    // Emptied after the reconnect, so a line found below could only come from the replaced client.
    Errors.clear();
    client.RaiseErrorDescription({"late"});
    EXPECT_THAT(Errors, IsEmpty());
}

// Without a transport there is no connection to wait for: the socket fails as a connection that cannot be
// opened does, in a later frame, and the app restarts.
TEST_F(SocketServiceTest, ConnectWithoutAClientFactoryFailsInTheNextFrame)
{
    // The instances from SetUp were built while the fake factory was bound. Three bindings go and
    // two come back, so the next Get builds a new pair that finds no factory. The fixture's own
    // pointers still name the old pair, hence the local ones below.
    Injector().Unbind<SocketStateController>();
    Injector().Unbind<ISocketService>();
    Injector().Unbind<vexa::platform::IWebSocketClientFactory>();
    Injector().Bind<ISocketService>().To<SocketService>().ToSingleton();
    Injector().Bind<SocketStateController>().ToSingleton();
    const auto bare = Injector().Get<ISocketService>();
    const auto bareController = Injector().Get<SocketStateController>();
    connections.push_back(bare->OnError().AddListener([this] { journal.push_back("error"); }));

    bare->Connect();
    EXPECT_THAT(journal, IsEmpty()) << "never inside Connect";
    // The failure is held back until the engine's next frame, so a caller can finish its work
    // after Connect before any listener runs.
    engine.StepFrames(1);
    EXPECT_THAT(journal, ElementsAre("restart", "error"));
    EXPECT_EQ(ErrorsContaining("Socket error - Reason: no WebSocket client is available; Http Response "
                               "Status Code: -1; Proxy Response Status Code: -1"),
              1u);
    // After the failure the service acts as one that never connected, and a further frame must not
    // report the same failure again.
    bare->Send({0x91, 0x03});
    bare->Disconnect();
    EXPECT_EQ(bare->Latency(), 0);
    engine.StepFrames(1);
    EXPECT_THAT(journal, ElementsAre("restart", "error"));
}

TEST_F(SocketServiceTest, AnOpenWhileAStateIsKnownIsLogged)
{
    FakeWebSocketClient& client = ConnectOpen();
    EXPECT_EQ(ErrorsContaining("Socket open. current state"), 0u);
    client.RaiseMessage(Frame(json::array({60, 2, "race"})));
    // No closed event came in between, so the race state from the frame above is still known at
    // this second open. The first open found no state and logged nothing.
    client.RaiseOpen();
    EXPECT_EQ(ErrorsContaining("Socket open. current state: Race"), 1u);
}

TEST_F(SocketServiceTest, AFrameThatIsNotOneKnownMessageIsLoggedOnceAndReachesNoListener)
{
    FakeWebSocketClient& client = ConnectOpen();
    // 0xdd starts a MessagePack array with a 32-bit count, here 4294967295, but only one element,
    // 0x3c = 60, follows. It begins like a socket-state message, and its count must not be
    // believed.
    const Bytes forged{0xdd, 0xff, 0xff, 0xff, 0xff, 0x3c};
    Bytes trailing = Frame(json::array({60, 2, "race"}));
    // Adds a nil after a complete message: a frame has to end where its message ends.
    trailing.push_back(0xc0);
    // In turn: a false element count, a leftover byte, a type the service does not know, a map in
    // place of an array, and an empty frame.
    for (const Bytes& frame : {forged, trailing, Frame(json::array({65, 1})), Frame(json{{"a", 1}}), Bytes{}})
        client.RaiseMessage(frame);
    EXPECT_THAT(journal, ElementsAre("open"));
    EXPECT_THAT(client.Sent(), IsEmpty());
    EXPECT_EQ(ErrorsContaining("Socket frame dropped: "), 5u);
    // Both counts are five, so each frame gives one line and nothing else is logged.
    EXPECT_EQ(Errors.size(), 5u);
}

TEST_F(SocketServiceTest, AListenerThatThrowsIsLoggedAndTheFramesAfterItCarryOn)
{
    bool broken = true;
    // Added last, so the controller and the journal have already heard message 15 when this
    // throws, and "update 15" is still recorded.
    auto throwing = socket->OnUpdate().AddListener([&broken](const SocketFrame&) {
        if (broken) throw std::runtime_error("listener broke");
    });
    FakeWebSocketClient& client = ConnectOpen();
    client.RaiseMessage(Frame(json::array({15, 1.5})));
    broken = false;
    // A socket-state frame whose state is not a number fails in the controller's reading.
    client.RaiseMessage(Frame(json::array({60, "race", "race"})));
    client.RaiseMessage(Frame(json::array({60, 2, "race"})));
    // The controller, subscribed first, threw on the second frame: the listeners after it missed that one.
    EXPECT_THAT(journal, ElementsAre("open", "update 15", "update 60"));
    EXPECT_EQ(ErrorsContaining("Socket message 15 not handled: listener broke"), 1u);
    // Elements are counted from 0, with the type at 0, so element 1 is the state that holds text
    // here.
    EXPECT_EQ(ErrorsContaining("Socket message 60 not handled: element 1 of the frame"), 1u);
    EXPECT_EQ(Errors.size(), 2u);
    EXPECT_THAT(client.Sent(), ElementsAre(Bytes{0x91, 61}));
    EXPECT_EQ(client.CloseCount(), 0u);
}

// Every listener reads the frame as the service decoded it once, also after a listener had the transport
// deliver another frame during the dispatch.
TEST_F(SocketServiceTest, ListenersReadTheDecodedFrameAlsoAcrossAFrameDeliveredDuringItsDispatch)
{
    FakeWebSocketClient& client = ConnectOpen();
    bool delivered = false;
    // Added before the reading listener. The nested frame therefore runs through the whole list
    // before the outer frame gets to that listener, which is why 2.5 is read ahead of 1.5.
    auto nesting = socket->OnUpdate().AddListener([&](const SocketFrame&) {
        // The flag is set before the nested delivery, so the nested call returns at once. Set
        // afterwards, it would let the listener call itself without end.
        if (std::exchange(delivered, true)) return;
        client.RaiseMessage(Frame(json::array({15, 2.5})));
    });
    std::vector<double> times;
    auto reading = socket->OnUpdate().AddListener(
        [&](const SocketFrame& frame) { times.push_back(frame.Decode<TimeSync>().time); });
    client.RaiseMessage(Frame(json::array({15, 1.5})));
    // The outer frame must still read 1.5 after the inner one was decoded, so decoding a nested
    // frame may not overwrite elements that are still being dispatched.
    EXPECT_THAT(times, ElementsAre(2.5, 1.5));
    EXPECT_THAT(journal, ElementsAre("open", "update 15", "update 15"));
    EXPECT_THAT(Errors, IsEmpty());
}

// The real transport against the local test server, verified TLS included.
class SocketServiceEndToEndTest : public MainContextFixture
{
protected:
    void SetUp() override
    {
        MainContextFixture::SetUp();
        _certificates =
            std::filesystem::temp_directory_path() /
            ("vexa_socket_e2e_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
        server = std::make_unique<vexa::testserver::TestServer>(
            vexa::testserver::TestServerOptions{_certificates, {}, 0});
        server->Start();
        vexa::platform::NetSettings settings;
        // The client verifies against the server's own CA, so the handshake can succeed with
        // verification left on.
        settings.CaFile = server->CaFile().string();
        settings.ConnectTimeout = std::chrono::seconds(10);
        Injector().Bind<IRemoteService>().ToValue(std::make_shared<HostOnlyRemoteService>(server->Host()));
        Injector().Bind<vexa::platform::IWebSocketClientFactory>().ToValue(
            std::make_shared<vexa::platform::BeastWebSocketClientFactory>(dispatcher, settings));
        Injector().Bind<SwitchContextSignal>().ToSingleton();
        connections.push_back(Injector().Get<SwitchContextSignal>()->AddListener(
            [this](std::int32_t scene) { journal.push_back("switch " + std::to_string(scene)); }));
        Injector().Bind<ISocketService>().To<SocketService>().ToSingleton();
        Injector().Bind<SocketStateController>().ToSingleton();
        controller = Injector().Get<SocketStateController>();
        socket = Injector().Get<ISocketService>();
        // Open and update events are not recorded in this fixture, so its expected journal is
        // shorter than those above.
        connections.push_back(socket->OnClosed().AddListener([this] { journal.push_back("closed"); }));
    }

    void TearDown() override
    {
        // The listeners capture the fixture, so they go first. The pointers and the bindings below
        // both keep the two singletons alive, and these end only when both are gone.
        connections.clear();
        controller.reset();
        socket.reset();
        // The transport's clients post to the dispatcher: they end before it does.
        Injector().Unbind<SocketStateController>();
        Injector().Unbind<ISocketService>();
        server.reset();
        // The server was given this directory, so it ends before the files are removed.
        std::filesystem::remove_all(_certificates);
        MainContextFixture::TearDown();
    }

    // Declared ahead of the other members, so it is destroyed after them.
    vexa::platform::test::TestDispatcher dispatcher;
    std::unique_ptr<vexa::testserver::TestServer> server;
    std::shared_ptr<SocketStateController> controller;
    std::shared_ptr<ISocketService> socket;

private:
    std::filesystem::path _certificates;
};

TEST_F(SocketServiceEndToEndTest, TheServersRaceStateIsAnsweredAndALaterOtherStateEndsTheRace)
{
    // The server sends the race state on open, and state 0 once a message 61 arrives. The second
    // step depends on the client's answer: without it the connection would not close and the wait
    // below would run out.
    server->LoadScenarioText(R"({"socket": [
        {"on": "open", "frame": [60, 2, "race"]},
        {"on": 61, "frame": [60, 0, "none"]}]})");
    socket->Connect();

    ASSERT_TRUE(dispatcher.RunUntil(
        [&] { return std::find(journal.begin(), journal.end(), "closed") != journal.end(); },
        std::chrono::seconds(20)));
    // The server keeps its own record of frames, so the test waits for that and does not take the
    // client's closed event as proof.
    ASSERT_TRUE(server->WaitForFrames(1, std::chrono::seconds(5)));
    ASSERT_EQ(server->Frames().size(), 1u);
    EXPECT_EQ(server->Frames()[0].decoded, json::array({61}));
    // 101 is HTTP's Switching Protocols, the status of a completed WebSocket handshake.
    EXPECT_EQ(server->Requests().at(0).status, 101);
    EXPECT_THAT(journal, ElementsAre("switch 1", "floating The connection was lost.", "closed"));
    EXPECT_EQ(controller->CurrentState(), SocketState::None);
    EXPECT_THAT(Errors, IsEmpty());
}

}  // namespace
}  // namespace vexa::game::testing
