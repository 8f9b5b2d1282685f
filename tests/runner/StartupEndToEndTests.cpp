/*
 * Runs the whole client against a game server on loopback and checks where each answer of the
 * gateway and the login leaves it. A test picks a scenario, the client is stepped until a context
 * or a dialog appears, and then the server's recorded requests, the context switches and the
 * loaded scenes are compared with what is expected. The client keeps state in statics, so the
 * fixture resets them around each test, and the server has to run before a client starts because
 * its port is part of the client's default host. The last test starts no client and checks the
 * delays in the scenario files.
 */
#include "app/AppTestSupport.h"
#include "runner/ProgressProbe.h"

#include "runner/GameClient.h"
#include "data/ApplicationState.h"
#include "data/api/GameRemoteService.h"
#include "data/api/IRemoteService.h"
#include "data/MainSignals.h"
#include "data/api/RemoteCommand.h"
#include "framework/assets/CarVisualAssets.h"
#include "framework/Scenes.h"
#include "framework/localisation/Translator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/device/DeviceInfo.h"
#include "platform/ioc/Context.h"
#include "platform/net/NetSettings.h"
#include "platform/render/Shader.h"
#include "platform/ui/UiDriver.h"
#include "testserver/TestServer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vexa::game
{
namespace
{
using ::testing::ElementsAre;
using testing::ProgressProbeView;
using testing::TemporaryFolder;

// Real time, as the requests go over a real connection. It bounds each single wait, not a whole
// test.
constexpr std::chrono::seconds StartupWallClockLimit{20};

// The client as a player starts it, with the real HTTPS transport, against the local game server on
// loopback; only the outside services are stand-ins.
class StartupEndToEndTest : public ::testing::Test
{
protected:
    // These statics outlive a test within one process; left alone, the context or login state
    // reached by the previous test would satisfy a wait at once.
    void SetUp() override
    {
        ApplicationState::ResetForTests();
        RemoteCommand::ResetForTests();
        GameRemoteService::ResetRequestCounterForTests();
        // The client configures the texts itself; a translator left by an earlier test would keep its own.
        Translator::ResetForTests();
        server.Start();
    }
    void TearDown() override
    {
        // The client goes first, while the server and the engine it was built on still exist.
        client.reset();
        server.Stop();
        Translator::ResetForTests();
    }

    // Starts a client whose default host is the server by address, so that the gateway's "localhost" host
    // can be told apart.
    void StartClient(const std::string& scenario,
                     std::chrono::milliseconds requestTimeout = std::chrono::seconds(15))
    {
        // Loaded before the client exists, so that its first request already meets the scenario.
        server.LoadScenarioFile(testing::SourceFolder() / "testserver/scenarios" / scenario);
        runner::GameClientOptions options;
        options.GatewayHost = AddressHost();
        // The server's certificate is made for the test, so the client has to be given the
        // authority that vouches for it or the TLS check would refuse the connection.
        options.CaFile = server.CaFile();
        options.DataFolder = data.Path();
        options.ReadOnlyDataFolder = testing::SourceFolder() / "assets";
        options.Net.RequestTimeout = requestTimeout;
        // Puts a probe into the main scene that records the loading progress as the client reports
        // it.
        options.ExtendMainScene = [](vexa::platform::GameObject& main) {
            vexa::platform::GameObject::Create("LoadingOverlay", &main)->AddComponent<ProgressProbeView>();
        };
        // The probe's lists are static and would still hold the values of an earlier client. They
        // are cleared before the start so that the first recorded value is this client's.
        ProgressProbeView::Values.clear();
        ProgressProbeView::OverlayShown.clear();
        client = std::make_unique<runner::GameClient>(engine, options);
        ASSERT_TRUE(client->Start()) << client->StartupError();
        // The root context is fetched after one step and the listener added then; `switches` holds
        // the switches dispatched from that point on.
        client->Step(1);
        root = vexa::platform::Context::Root();
        ASSERT_NE(root, nullptr);
        connections.push_back(root->GetInjector().Get<SwitchContextSignal>()->AddListener(
            [this](std::int32_t id) { switches.push_back(id); }));
    }

    // Looks the button up by name on each call and gives null when there is none, so it also tells
    // whether the dialog is open.
    static vexa::platform::GameObject* RetryButton()
    {
        return vexa::platform::GameObject::Find("BtnConfirm");
    }

    std::string AddressHost() const { return "127.0.0.1:" + std::to_string(server.Port()); }

    bool RunUntilLogin()
    {
        return client->RunUntil([] { return ApplicationState::ActiveContext == ContextType::Login; },
                                StartupWallClockLimit);
    }

    // Matches the whole path, trailing slash included, and keeps the order of arrival.
    std::vector<vexa::testserver::RecordedRequest> RequestsTo(const std::string& path) const
    {
        std::vector<vexa::testserver::RecordedRequest> found;
        for (const auto& request : server.Requests())
            if (request.path == path) found.push_back(request);
        return found;
    }

    // Names come in the order the engine lists the scenes, which the ElementsAre checks depend on.
    std::vector<std::string> LoadedSceneNames()
    {
        std::vector<std::string> names;
        for (vexa::platform::Scene* scene : engine.Scenes().LoadedScenes()) names.push_back(scene->Name());
        return names;
    }

    // Every outcome ends in one switch to Login on the default host, and nothing else happens afterwards.
    // An outcome that asks the player (the connection-lost dialog) switches once the player has answered.
    void ExpectOneSwitchToLoginOnTheDefaultHost(bool asksThePlayer = false)
    {
        if (asksThePlayer)
        {
            ASSERT_TRUE(client->RunUntil([] { return RetryButton() != nullptr; }, StartupWallClockLimit))
                << "the connection-lost dialog did not open";
            // The dialog has to wait for the player: after 120 steps it must still be there, with
            // no switch and no login request made meanwhile.
            client->Step(120);
            ASSERT_NE(RetryButton(), nullptr) << "the dialog went before the player answered it";
            EXPECT_TRUE(switches.empty());
            EXPECT_TRUE(RequestsTo("/account/init/").empty());
            vexa::platform::UiDriver driver(engine);
            ASSERT_TRUE(driver.Tap(RetryButton()->Path()));
            client->Step(3);
        }
        ASSERT_TRUE(RunUntilLogin()) << client->StartupError();
        // Sixty more steps let a second switch or a repeated gateway call show up before the
        // counts are checked.
        client->Step(60);
        EXPECT_THAT(switches, ElementsAre(Scenes::Login));
        // The address form shows that no host was taken over from the gateway; with a good reply
        // it would be the server's "localhost" form.
        EXPECT_EQ(root->GetInjector().Get<IRemoteService>()->Host(), AddressHost());
        EXPECT_EQ(RequestsTo("/gateway/").size(), 1u);
        EXPECT_THAT(LoadedSceneNames(), ElementsAre("Main", "Login"));
    }

    TemporaryFolder certificates{"certificates"};
    TemporaryFolder data{"data"};
    vexa::testserver::TestServer server{{certificates.Path(), {}, 0}};
    // Declared before the client, which is built on a reference to it, and so destroyed after it.
    vexa::platform::Engine engine;
    std::unique_ptr<runner::GameClient> client;
    std::shared_ptr<vexa::platform::Context> root;
    std::vector<std::int32_t> switches;
    // Declared after `switches`, which the listener writes to, so the connections are destroyed
    // first.
    std::vector<vexa::platform::SignalConnection> connections;
};

TEST_F(StartupEndToEndTest, StartsUpThroughTheGatewayOverVerifiedTlsAndEntersLogin)
{
    StartClient("startup_gateway.json");
    ASSERT_TRUE(RunUntilLogin()) << client->StartupError();
    // The login that follows posts to the gateway's host.
    ASSERT_TRUE(
        client->RunUntil([this] { return !RequestsTo("/account/init/").empty(); }, StartupWallClockLimit));

    // The first 22 values: 0.3 and then 21 steps of 0.015, ending near 0.615. The sum is built up
    // step by step because the floats are compared exactly, and 0.3 + 21 * 0.015 in one go could
    // round differently.
    std::vector<float> expected{0.3f};
    float value = 0.3f;
    for (int step = 0; step < 21; ++step) expected.push_back(value += 0.015f);
    // Guards the slice below, which would run past the end of a shorter list.
    ASSERT_GE(ProgressProbeView::Values.size(), expected.size());
    EXPECT_EQ(std::vector<float>(ProgressProbeView::Values.begin(), ProgressProbeView::Values.begin() + 22),
              expected);

    const auto gateway = RequestsTo("/gateway/");
    ASSERT_EQ(gateway.size(), 1u);
    EXPECT_EQ(gateway[0].method, "POST");
    const std::string version = client->Services().Device->AppVersion;
    // Both sides are parsed, so the order of keys and the spacing do not matter, while "body" has
    // to be present and null.
    EXPECT_EQ(nlohmann::json::parse(gateway[0].body),
              nlohmann::json::parse(R"({"body": null, "meta": {"clientVersion": ")" + version + R"("}})"));
    EXPECT_EQ(gateway[0].headers.at("Content-Type"), "application/json");
    EXPECT_EQ(gateway[0].headers.at("OS"), "Android");
    EXPECT_EQ(gateway[0].headers.at("version"), version);
    EXPECT_EQ(gateway[0].headers.at("Host"), AddressHost());

    // The gateway call above went to the address, this one goes to the host the gateway named: the
    // same server under two names.
    EXPECT_EQ(RequestsTo("/account/init/").front().headers.at("Host"), server.Host());
    EXPECT_EQ(root->GetInjector().Get<IRemoteService>()->Host(), server.Host());
    EXPECT_THAT(switches, ElementsAre(Scenes::Login));
    EXPECT_THAT(LoadedSceneNames(), ElementsAre("Main", "Login"));
    EXPECT_EQ(engine.Scenes().GetActiveScene()->Name(), "Login");
    // Every car built from here on finds its shaders by name.
    for (std::string_view shader :
         {RacerAsset::RacerShaderName, RacerAsset::ShadowShaderName, RacerAsset::TrailShaderName})
        EXPECT_NE(vexa::platform::Shader::Find(shader), nullptr) << shader;
}

// The maintenance answer takes over from the login that a failed gateway call leads to: the client waits in
// the Maintenance scene, on the default host.
TEST_F(StartupEndToEndTest, MaintenanceAnswerEndsInTheMaintenanceScene)
{
    StartClient("startup_maintenance.json");
    ASSERT_TRUE(client->RunUntil([] { return ApplicationState::ActiveContext == ContextType::Maintenance; },
                                 StartupWallClockLimit));
    // Time for the login switch of a failed gateway call to follow, if the maintenance answer did
    // not hold it back.
    client->Step(60);
    EXPECT_THAT(switches, ElementsAre(Scenes::Maintenance));
    EXPECT_EQ(root->GetInjector().Get<IRemoteService>()->Host(), AddressHost());
    EXPECT_EQ(RequestsTo("/gateway/").size(), 1u);
    EXPECT_EQ(RequestsTo("/gateway/").front().status, 503);
    EXPECT_TRUE(RequestsTo("/account/init/").empty());
    EXPECT_EQ(engine.Scenes().GetActiveScene()->Name(), "Maintenance");
}

TEST_F(StartupEndToEndTest, TimedOutGatewayEndsInOneSwitchToLogin)
{
    // 300 milliseconds instead of the fixture's 15 seconds, so the time-out comes quickly; the
    // scenario's reply is later than both.
    StartClient("startup_timeout.json", std::chrono::milliseconds(300));
    ExpectOneSwitchToLoginOnTheDefaultHost(true);
}

TEST_F(StartupEndToEndTest, MalformedGatewayReplyEndsInOneSwitchToLogin)
{
    // The reply arrives in time here but cannot be read. The outcome is the same as for a
    // time-out: the dialog first, then Login on the default host.
    StartClient("startup_malformed.json");
    ExpectOneSwitchToLoginOnTheDefaultHost(true);
}

// A login that times out shows the connection-lost dialog; its button restarts: the client logs in again.
TEST_F(StartupEndToEndTest, RetryOnTheConnectionLostDialogLogsInAgain)
{
    StartClient("startup_init_timeout.json", std::chrono::milliseconds(300));
    // Login is entered before its request has been answered, so the dialog is awaited separately.
    ASSERT_TRUE(RunUntilLogin()) << client->StartupError();
    ASSERT_TRUE(client->RunUntil([] { return vexa::platform::GameObject::Find("BtnConfirm") != nullptr; },
                                 StartupWallClockLimit))
        << "the connection-lost dialog did not open";
    EXPECT_EQ(ApplicationState::CurrentLoginState, LoginState::LoginFailed);
    // One request only: the client does not try again until the player taps the button.
    EXPECT_EQ(RequestsTo("/account/init/").size(), 1u);

    int restarts = 0;
    const vexa::platform::SignalConnection onRestart =
        root->GetInjector().Get<RestartAppSignal>()->AddListener([&restarts] { ++restarts; });
    vexa::platform::UiDriver driver(engine);
    ASSERT_TRUE(driver.Tap(vexa::platform::GameObject::Find("BtnConfirm")->Path()));
    ASSERT_TRUE(client->RunUntil([&restarts] { return restarts > 0; }, StartupWallClockLimit))
        << "the tap did not restart";
    // The three are the gateway call, the first login and the login after the restart. A second
    // gateway call in third place would end this wait early and fail the next check.
    ASSERT_TRUE(client->RunUntil([this] { return server.Requests().size() >= 3; }, StartupWallClockLimit))
        << "no second login after the retry";
    EXPECT_EQ(RequestsTo("/account/init/").size(), 2u);
    // The restart enters Login through a second switch, although that was already the context.
    EXPECT_THAT(switches, ElementsAre(Scenes::Login, Scenes::Login));
}

// The time-out scenarios are also played by hand with the client's own settings: their reply must come
// later than the client gives up, or the call ends in whatever the late reply holds instead of a time-out.
TEST(StartupScenarioTest, TimeOutScenariosOutlastTheClientsDefaultRequestTimeout)
{
    // The paths are the scenario's reply keys, which have no trailing slash.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"startup_timeout.json", "/gateway"},
        {"startup_init_timeout.json", "/account/init"},
    };
    // Read from default settings and not written out, so raising the default without lengthening
    // the delays fails here.
    const auto clientTimeout = vexa::platform::NetSettings{}.RequestTimeout;
    for (const auto& [scenario, path] : cases)
    {
        SCOPED_TRACE(scenario + " " + path);
        std::ifstream file(testing::SourceFolder() / "testserver/scenarios" / scenario);
        ASSERT_TRUE(file);
        const nlohmann::json replies = nlohmann::json::parse(file).at("replies").at(path);
        // A path holds either one reply or a list of them. A single reply is wrapped in an array
        // so that one loop checks both forms.
        for (const nlohmann::json& reply : replies.is_array() ? replies : nlohmann::json::array({replies}))
        {
            // A reply without a delay counts as 0 and fails. The delay must be strictly longer, as
            // with equal times either side could come first.
            EXPECT_GT(std::chrono::milliseconds(reply.value("delayMs", 0)), clientTimeout);
        }
    }
}

}  // namespace
}  // namespace vexa::game
