#include "app/AppTestSupport.h"

#include "app/main/RewardAdSaleVideoSignal.h"
#include "app/main/ShowAdSaleVideoCommand.h"
#include "data/api/ApiCalls.h"
#include "data/ApplicationState.h"
#include "data/api/GameRemoteService.h"
#include "data/services/IFacebookService.h"
#include "data/MainSignals.h"
#include "data/api/RemoteCommand.h"
#include "framework/localisation/Translator.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/device/Preferences.h"
#include "platform/device/RewardedVideoAdsStandIn.h"
#include "platform/ioc/Context.h"
#include "platform/ioc/Payload.h"
#include "platform/ui/UiDriver.h"
#include "runner/GameClient.h"
#include "testserver/TestServer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace vexa::game
{
namespace
{
using testing::TemporaryFolder;

// Applies to each wait separately, not to a whole test: three waits in a row may take up to 60
// seconds between them.
constexpr std::chrono::seconds ServicesWallClockLimit{20};
// The id the social-network stand-in logs in with, and its hash under the configuration bundle's asset.
constexpr const char* SocialUserId = "100000000000001";
// Must change together with SocialUserId or the asset it is hashed with, as the link test compares
// it literally.
constexpr const char* SocialUserHash = "4A6E1+xVfDbjcd0KBkiXD/B0M1U=";
// A 50 x 50 PNG.
constexpr const char* ProfilePicture =
    "iVBORw0KGgoAAAANSUhEUgAAADIAAAAyCAIAAACRXR/mAAAAQ0lEQVR4nO3OMQ0AMAwDsPAnvRHonxyWDMB5yaD+QEtLS0tLa0N/"
    "oKWlpaWltaE/0NLS0tLS2tAfaGlpaWlpbegPTh97K7rEaOcNTQAAAABJRU5ErkJggg==";

// Plays an ad-sale video from the test, as the Home screens' reward button would.
class PlayAdSaleVideoSignal : public vexa::platform::Signal<std::uint32_t, std::string>
{
};

// What the reward command of the Home screens sends once the video was watched.
class RewardAdSaleVideoProbeCommand final : public RemoteCommand
{
public:
    // After a dispatch of 3 and "time" these hold 3 and "time", and the request carries them as
    // toolbox_slot_id and boost_type.
    vexa::platform::Payload<std::uint32_t> ToolboxSlotId{this};
    vexa::platform::Payload<std::string> BoostType{this};

    void Execute() override
    {
        CallParameters parameters = CallParameters::object();
        parameters["toolbox_slot_id"] = *ToolboxSlotId;
        parameters["boost_type"] = *BoostType;
        // The server records this under /misc/rewardAdSaleVideo/, which is the path the video test
        // counts.
        Call(ApiCalls::RewardAdSaleVideo, parameters);
    }
};

// The client against the local game server on loopback, logged in to Home, with the social network's
// graph host played by the same server. The outside SDKs are the run's own stand-ins.
class ServicesEndToEndTest : public ::testing::Test
{
protected:
    // The order matters: the options need the host and CA file of a started server, and static
    // state is cleared before an engine or client exists that could use what an earlier test left.
    // If an ASSERT fails here, the test body is skipped but TearDown still runs.
    void SetUp() override
    {
        server.Start();
        std::ifstream file(testing::SourceFolder() / "testserver/scenarios/login_home.json");
        std::stringstream text;
        text << file.rdbuf();
        // A missing file leaves the text empty, and parse throws on empty input, so the setup
        // stops here and not later with an empty scenario.
        nlohmann::ordered_json scenario = nlohmann::ordered_json::parse(text.str());
        // The first link needs the player's consent to override another account; the resend is accepted.
        scenario["replies"]["/account/setFacebookId"] = nlohmann::ordered_json::array(
            {{{"success", false}, {"payload", {{"AccountingException", {{{"id", 1}, {"code", 1}}}}}}},
             {{"notification", {{"Accounting", {{{"id", 42}, {"v_facebook", true}}}}}}}});
        // Keyed by the plain id, because the graph host is asked for the picture by id while the
        // game server is only told the hash.
        scenario["pictures"] = {{SocialUserId, ProfilePicture}};
        server.LoadScenarioText(scenario.dump());

        ApplicationState::ResetForTests();
        RemoteCommand::ResetForTests();
        GameRemoteService::ResetRequestCounterForTests();
        engine = std::make_unique<vexa::platform::Engine>();
        runner::GameClientOptions options;
        options.GatewayHost = server.Host();
        // The same server as the gateway, so requests to both end up in one list in the order they
        // arrive.
        options.GraphHost = server.Host();
        options.CaFile = server.CaFile();
        options.DataFolder = data.Path();
        options.ReadOnlyDataFolder = testing::SourceFolder() / "assets";
        client = std::make_unique<runner::GameClient>(*engine, options);
        ads = std::dynamic_pointer_cast<vexa::platform::RewardedVideoAdsStandIn>(
            client->Services().RewardedVideoAds);
        ASSERT_NE(ads, nullptr);
        ASSERT_TRUE(client->Start()) << client->StartupError();
        client->Step(1);
        root = vexa::platform::Context::Root();
        ASSERT_NE(root, nullptr);
        // Waits for the context and the scene to agree on Home. There may be no active scene for a
        // while, so the pointer is checked before its name is read.
        ASSERT_TRUE(RunUntil([this] {
            vexa::platform::Scene* active = engine->Scenes().GetActiveScene();
            return ApplicationState::ActiveContext == ContextType::Home && active != nullptr &&
                   active->Name() == "Home";
        }));
        // Counts shows minus hides from this point on: 0 means every show was matched by a hide, 1
        // that one is still open. Showing during login is not counted.
        connections.push_back(root->GetInjector().Get<ShowActivityIndicatorSignal>()->AddListener(
            [this](bool shown) { indicator += shown ? 1 : -1; }));
    }

    // The driver and the client were built on the engine and go before it; the server stops last,
    // when no client is left to call it. The translator's state is static and would otherwise
    // carry over into the next test. After a failed SetUp some pointers are still null, and
    // resetting those does nothing.
    void TearDown() override
    {
        driver.reset();
        client.reset();
        root.reset();
        engine.reset();
        Translator::ResetForTests();
        server.Stop();
    }

    bool RunUntil(const std::function<bool()>& condition)
    {
        return client->RunUntil(condition, ServicesWallClockLimit);
    }

    // Goes through the recorded requests afresh on each call, so it can be polled inside RunUntil.
    // The path must match exactly, with its trailing slash. A request without params still counts
    // and yields an empty object.
    std::vector<nlohmann::json> ParametersSentTo(const std::string& path) const
    {
        std::vector<nlohmann::json> sent;
        for (const auto& request : server.Requests())
            if (request.path == path)
                sent.push_back(
                    nlohmann::json::parse(request.body)["body"].value("params", nlohmann::json::object()));
        return sent;
    }

    // Returns false at once if no object has that name yet, so callers first wait for the button
    // to appear. The driver is made on the first tap, since it needs the engine that SetUp
    // creates.
    bool Tap(const char* name)
    {
        vexa::platform::GameObject* button = vexa::platform::GameObject::Find(name);
        if (button == nullptr) return false;
        if (driver == nullptr) driver = std::make_unique<vexa::platform::UiDriver>(*engine);
        return driver->Tap(button->Path());
    }

    // The folders stand before the server because its initialiser reads the certificates path, and
    // because members are destroyed in reverse order, which keeps both folders until the server
    // and client are gone.
    TemporaryFolder certificates{"services-certificates"};
    TemporaryFolder data{"services-data"};
    vexa::testserver::TestServer server{{certificates.Path(), {}, 0}};
    std::unique_ptr<vexa::platform::Engine> engine;
    std::unique_ptr<runner::GameClient> client;
    std::shared_ptr<vexa::platform::Context> root;
    std::unique_ptr<vexa::platform::UiDriver> driver;
    std::shared_ptr<vexa::platform::RewardedVideoAdsStandIn> ads;
    std::vector<vexa::platform::SignalConnection> connections;
    int indicator = 0;
};

TEST_F(ServicesEndToEndTest, LinkingTheSocialNetworkSendsTheHashAndResendsWithConsent)
{
    std::vector<bool> linked;
    // Connected before the dispatch, so that no status change can be missed.
    connections.push_back(root->GetInjector().Get<FacebookStatusChanged>()->AddListener(
        [&](bool value) { linked.push_back(value); }));
    root->GetInjector().Get<ConnectToFacebookSignal>()->Dispatch();

    const std::string path = "/account/setFacebookId/";
    ASSERT_TRUE(RunUntil([&] { return ParametersSentTo(path).size() == 1; }));
    const nlohmann::json first = ParametersSentTo(path)[0];
    EXPECT_EQ(first, (nlohmann::json{{"facebook_id", SocialUserHash}, {"display_name", ""}}));

    // The override question; its positive button resends with the device id.
    ASSERT_TRUE(RunUntil([&] { return vexa::platform::GameObject::Find("BtnConfirm") != nullptr; }));
    ASSERT_TRUE(Tap("BtnConfirm"));
    // Waits for the signal as well as the second request, as the server records a request before
    // the client has handled its reply.
    ASSERT_TRUE(RunUntil([&] { return ParametersSentTo(path).size() == 2 && !linked.empty(); }));
    // Reads the id back from the preferences the client wrote in its data folder. The assert below
    // keeps an empty id from matching an empty parameter.
    const std::string deviceId = vexa::platform::Preferences(data.Path()).GetString("uid", "");
    ASSERT_FALSE(deviceId.empty());
    EXPECT_EQ(
        ParametersSentTo(path)[1],
        (nlohmann::json{{"facebook_id", SocialUserHash}, {"display_name", ""}, {"device_id", deviceId}}));
    // One entry in all: a status raised for the refused first request would have made it two.
    EXPECT_EQ(linked, std::vector<bool>{true});
    // Covers every request so far, not just the two link calls. Only bodies are searched.
    for (const auto& request : server.Requests())
        EXPECT_EQ(request.body.find(SocialUserId), std::string::npos) << request.path;
}

TEST_F(ServicesEndToEndTest, ARewardedVideoIsRewardedOnlyWhenWatchedAndTheIndicatorAlwaysGoes)
{
    // The two bindings form a chain: the test's signal starts the show command, a completed video
    // raises the reward signal, and the probe turns that into a request the server can count.
    root->Commands().Bind<PlayAdSaleVideoSignal, main::ShowAdSaleVideoCommand>();
    root->Commands().Bind<main::RewardAdSaleVideoSignal, RewardAdSaleVideoProbeCommand>();
    const std::string path = "/misc/rewardAdSaleVideo/";

    ads->SetAutomaticOutcome(vexa::platform::AdResult::Completed);
    root->GetInjector().Get<PlayAdSaleVideoSignal>()->Dispatch(3, "time");
    // The indicator is also 0 before anything has happened, so the request count is what keeps
    // this wait from ending too early.
    ASSERT_TRUE(RunUntil([&] { return ParametersSentTo(path).size() == 1 && indicator == 0; }));
    EXPECT_EQ(ParametersSentTo(path)[0], (nlohmann::json{{"toolbox_slot_id", 3}, {"boost_type", "time"}}));
    EXPECT_FALSE(ApplicationState::IsWatchingAd);

    // Closed before the reward: the requester hears of it, hides the indicator and asks for nothing.
    ads->SetAutomaticOutcome(vexa::platform::AdResult::Skipped);
    root->GetInjector().Get<PlayAdSaleVideoSignal>()->Dispatch(3, "time");
    // Read right after the dispatch without a step in between, so the command must set the flag
    // and show the indicator synchronously. The wait for 0 below therefore starts from 1 and
    // proves a real hide.
    EXPECT_TRUE(ApplicationState::IsWatchingAd);
    EXPECT_EQ(indicator, 1);
    ASSERT_TRUE(RunUntil([&] { return indicator == 0; }));
    EXPECT_FALSE(ApplicationState::IsWatchingAd);
    // Further steps give an unwanted reward request time to go out; the count must remain the 1 of
    // the completed video.
    client->Step(5);
    EXPECT_EQ(ParametersSentTo(path).size(), 1u);
}

TEST_F(ServicesEndToEndTest, AProfilePictureComesFromTheGraphHost)
{
    const auto facebook = root->GetInjector().Get<IFacebookService>();
    ASSERT_NE(facebook, nullptr);
    facebook->Connect();
    ASSERT_TRUE(RunUntil([&] { return facebook->IsLoggedIn(); }));

    // The handle is pending until the answer arrives while the client is being run, and then has
    // either a value or an error.
    const auto picture = facebook->GetOwnProfilePicture();
    ASSERT_TRUE(RunUntil([&] { return !picture->IsPending(); }));
    ASSERT_TRUE(picture->Value().has_value()) << picture->Error();
    EXPECT_EQ(picture->Value()->Size.x, 50.0f);
    EXPECT_EQ(picture->Value()->Size.y, 50.0f);
    // Holds only while the picture is the last thing requested, so no other call may be made
    // between the fetch and this check.
    EXPECT_EQ(server.Requests().back().method, "GET");
    EXPECT_EQ(server.Requests().back().path, std::string("/") + SocialUserId + "/picture?type=small");
}

}  // namespace
}  // namespace vexa::game
