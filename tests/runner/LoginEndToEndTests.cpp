#include "runner/LoopbackClientTest.h"

#include "runner/GameClient.h"
#include "app/modals/LoadingOverlay.h"
#include "app/tick/TickController.h"
#include "app/tick/TimerController.h"
#include "home/shell/ViewController.h"
#include "data/rows/AccountRows.h"
#include "data/ApplicationState.h"
#include "data/api/GameRemoteService.h"
#include "data/stores/IEntityModel.h"
#include "data/MainSignals.h"
#include "data/api/RemoteCommand.h"
#include "data/rows/ServerConfigRows.h"
#include "framework/NLog.h"
#include "framework/localisation/Translator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/device/AtomicFile.h"
#include "platform/device/Preferences.h"
#include "platform/device/ProtectedStorage.h"
#include "platform/ioc/Context.h"
#include "platform/ui/UiDriver.h"
#include "testserver/TestServer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#define VEXA_LEAK_CHECK 1
#endif

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace vexa::game
{
namespace
{
// One frame of the engine's manual clock, and a little for rounding.
constexpr double LoginFrameTolerance = 1.0 / 60.0 + 1e-3;

// The client as a player starts it, twice on one device: real HTTPS against the local game server on
// loopback, real preferences and protected storage in a data folder; only the outside services are
// stand-ins. Time is the engine's manual clock, so a 4 s heartbeat takes a fraction of that in real time.
class LoginEndToEndTest : public testing::LoopbackClientTest
{
protected:
    void SetUp() override
    {
        LoopbackClientTest::SetUp();
        LoadScenario("login_home.json");
    }

    void StartClient()
    {
        LoopbackClientTest::StartClient({.Narrator = false, .Options = {}, .BeforeStart = {}});
        if (HasFatalFailure()) return;
        client->Step(1);
        root = vexa::platform::Context::Root();
        ASSERT_NE(root, nullptr);
        // The Main timers follow the engine's clock too, so that a timed return of the heartbeat interval
        // is measured on the same clock as the heartbeat.
        auto* timers = engine->FindObjectOfType<tick::TimerController>();
        ASSERT_NE(timers, nullptr);
        timers->SetClock([this] { return engine->GetTimeState().time * 1000.0; });
        tickTimes.clear();
        connections.push_back(
            root->GetInjector().Get<TickSignal>()->AddListener([this](bool) { tickTimes.push_back(Now()); }));
    }

    void StopClient() override
    {
        driver.reset();
        client.reset();
        root.reset();
        LoopbackClientTest::StopClient();
    }

    bool RunUntilHome()
    {
        return RunUntil([this] {
            vexa::platform::Scene* active = engine->Scenes().GetActiveScene();
            return ApplicationState::ActiveContext == ContextType::Home && active != nullptr &&
                   active->Name() == "Home";
        });
    }

    nlohmann::json InitParameters(std::size_t index) const
    {
        const auto init = RequestsTo("/account/init/");
        if (index >= init.size()) return nullptr;
        return nlohmann::json::parse(init[index].body).at("body").at("params");
    }

    std::shared_ptr<tick::TickController> Tick() { return root->GetInjector().Get<tick::TickController>(); }

    // The retry button of the connection-lost dialog, once the dialog is on screen.
    vexa::platform::GameObject* RetryButton() const { return vexa::platform::GameObject::Find("BtnConfirm"); }
    bool TapRetry() { return Tap(RetryButton()); }
    vexa::platform::ProtectedStorage Credentials() const
    {
        return vexa::platform::ProtectedStorage(data.Path() / "credentials");
    }

    // Every file of the data folder outside the protected storage's own folder.
    std::string PlainFilesText() const
    {
        std::string text;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(data.Path()))
            if (entry.is_regular_file() && entry.path().parent_path().filename() != "credentials")
                text += vexa::platform::AtomicFile::ReadAll(entry.path()).value_or("") + "\n";
        return text;
    }

    std::shared_ptr<vexa::platform::Context> root;
    std::vector<double> tickTimes;
    std::vector<vexa::platform::SignalConnection> connections;
};

TEST_F(LoginEndToEndTest, FirstAndLaterStartLogInReachHomeAndKeepTheHeartbeat)
{
    // First start on the device: the device id goes to the server, the token comes back.
    StartClient();
    auto* loadingOverlay = engine->FindObjectOfType<modals::LoadingOverlay>();
    ASSERT_NE(loadingOverlay, nullptr);
    ASSERT_TRUE(
        RunUntil([&] { return loadingOverlay->IsVisible() && !RequestsTo("/account/init/").empty(); }));
    ASSERT_TRUE(RunUntilHome());
    // The main screen is there: the loading overlay goes.
    ASSERT_TRUE(RunUntil([&] { return !loadingOverlay->IsVisible(); }));
    EXPECT_LT(loadingOverlay->CanvasGroup().Alpha(), 0.01f);
    // An overlay that hides the Home main view, and its end.
    auto* mainView = engine->FindObjectOfType<home::shell::ViewController>();
    ASSERT_NE(mainView, nullptr);
    auto mainViewVisibility = root->GetInjector().Get<SetMainViewVisibilitySignal>();
    mainViewVisibility->Dispatch(false);
    EXPECT_FALSE(mainView->IsVisible());
    mainViewVisibility->Dispatch(true);
    EXPECT_TRUE(mainView->IsVisible());
    ASSERT_EQ(RequestsTo("/gateway/").size(), 1u);
    const nlohmann::json first = InitParameters(0);
    ASSERT_TRUE(first.is_object());
    EXPECT_FALSE(first.contains("login_token"));
    EXPECT_TRUE(std::regex_match(
        first.value("device_id", ""),
        std::regex("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$")));
    EXPECT_EQ(first.value("platform", ""), "Android");
    for (const char* key : {"device_model", "reg_code", "lang_code", "app_version", "build_number"})
        EXPECT_TRUE(first.contains(key)) << key;
    EXPECT_EQ(ApplicationState::CurrentLoginState, LoginState::LoggedIn);
    EXPECT_EQ(LogLinesContaining("logging in with the device id"), 1u);
    EXPECT_EQ(LogLinesContaining("logging in with the stored login token"), 0u);

    const std::filesystem::path credentials =
        data.Path() / "credentials" / vexa::platform::ProtectedStorage::FileName;
    ASSERT_TRUE(std::filesystem::exists(credentials));
    EXPECT_EQ(std::filesystem::status(credentials).permissions() & std::filesystem::perms::all,
              vexa::platform::ProtectedStorage::FileMode);
    EXPECT_EQ(vexa::platform::ProtectedStorage(credentials.parent_path()).Get("ltok"), "e2e-token-first");
    EXPECT_EQ(PlainFilesText().find("e2e-token"), std::string::npos)
        << "the token is only in the protected file";
    auto gameData = root->GetInjector().Get<IEntityModel>(ModelTypes::GameData);
    ASSERT_NE(gameData->GetElement<UnreadTeamStreamEntity>(), nullptr);
    EXPECT_EQ(gameData->GetElement<UnreadTeamStreamEntity>()->amount, 2);

    // The heartbeat: every 4 s on the engine's clock, whatever the replies take.
    ASSERT_TRUE(RunUntil([this] { return tickTimes.size() >= 3; }));
    EXPECT_NEAR(tickTimes[1] - tickTimes[0], 4.0, LoginFrameTolerance);
    EXPECT_NEAR(tickTimes[2] - tickTimes[1], 4.0, LoginFrameTolerance);
    ASSERT_TRUE(RunUntil([this] { return RequestsTo("/general/tick/").size() >= 3; }));

    // The server asks for one tick a second for 2.5 s, then every 4 s again.
    server.QueueNotification(
        {{"VirtualObject", {{{"id", 1}, {"type", "TickConfig"}, {"parameters", {"1", "2.5", "4"}}}}}});
    ASSERT_TRUE(RunUntil([this] { return Tick()->TickIntervalInSeconds() == 1; }));
    const double configured = Now();
    const std::size_t ticksBefore = tickTimes.size();
    ASSERT_TRUE(RunUntil([&] { return Now() >= configured + 3.0; }));
    EXPECT_EQ(Tick()->TickIntervalInSeconds(), 4);
    const std::vector<double> fast(tickTimes.begin() + static_cast<std::ptrdiff_t>(ticksBefore),
                                   tickTimes.end());
    ASSERT_EQ(fast.size(), 2u) << "one tick a second until the return";
    EXPECT_NEAR(fast[0] - configured, 1.0, 2 * LoginFrameTolerance);
    EXPECT_NEAR(fast[1] - fast[0], 1.0, LoginFrameTolerance);
    const std::size_t ticksAtReturn = tickTimes.size();
    ASSERT_TRUE(RunUntil([&] { return tickTimes.size() >= ticksAtReturn + 2; }));
    EXPECT_NEAR(tickTimes[ticksAtReturn] - configured, 2.5 + 4.0, 2 * LoginFrameTolerance);
    EXPECT_NEAR(tickTimes[ticksAtReturn + 1] - tickTimes[ticksAtReturn], 4.0, LoginFrameTolerance);

    // A row of a tick reply reaches its store and its listeners.
    std::shared_ptr<BankEntity> heard;
    const vexa::platform::SignalConnection onBank =
        root->GetInjector().Get<BankNotificationSignal>()->AddListener(
            [&](const std::shared_ptr<BankEntity>& bank) { heard = bank; });
    server.QueueNotification({{"Bank", {{{"id", 42}, {"soft", 777}, {"hard", 9}}}}});
    ASSERT_TRUE(RunUntil([&] { return heard != nullptr; }));
    EXPECT_EQ(heard->soft, 777);
    auto account = root->GetInjector().Get<IEntityModel>(ModelTypes::Account);
    EXPECT_EQ(account->GetElement<BankEntity>(), heard);

    // A later start on the same device: the stored token alone identifies the player.
    StartClient();
    ASSERT_TRUE(RunUntilHome());
    const nlohmann::json later = InitParameters(1);
    ASSERT_TRUE(later.is_object());
    EXPECT_EQ(later.value("login_token", ""), "e2e-token-first");
    EXPECT_FALSE(later.contains("device_id"));
    EXPECT_FALSE(later.contains("device_model"));
    EXPECT_TRUE(later.at("platform").is_null());
    EXPECT_EQ(vexa::platform::ProtectedStorage(credentials.parent_path()).Get("ltok"), "e2e-token-second");
    EXPECT_EQ(std::filesystem::status(credentials).permissions() & std::filesystem::perms::all,
              vexa::platform::ProtectedStorage::FileMode);
    EXPECT_EQ(PlainFilesText().find("e2e-token"), std::string::npos);
    EXPECT_EQ(LogLinesContaining("e2e-token"), 0u) << "the token never reaches the log";
    EXPECT_EQ(LogLinesContaining("logging in with the stored login token"), 1u);
    EXPECT_EQ(LogLinesContaining("logging in with the device id"), 1u) << "only the first start";
    vexa::platform::Preferences stored(data.Path());
    EXPECT_EQ(static_cast<vexa::platform::IPreferences&>(stored).GetString("uid"),
              first.value("device_id", ""))
        << "the device id stays the one made at the first start";
}

// A refused login is not repeated on its own: the player sees the connection-lost dialog, and its retry logs
// in again with what the device holds, the stored token included.
TEST_F(LoginEndToEndTest, AnUnauthorizedLoginWaitsForThePlayersRetryAndKeepsTheToken)
{
    for (const bool withStoredToken : {false, true})
    {
        SCOPED_TRACE(withStoredToken ? "with a stored token" : "without a stored token");
        LoadScenario("login_unauthorized.json");
        server.ClearRecords();
        if (withStoredToken)
        {
            ASSERT_TRUE(Credentials().Set("ltok", "e2e-token-kept"));
        }
        StartClient();
        ASSERT_TRUE(RunUntil([this] { return RetryButton() != nullptr; })) << "no connection-lost dialog";
        EXPECT_EQ(ApplicationState::CurrentLoginState, LoginState::LoginFailed);

        // Nothing happens until the player answers.
        ASSERT_TRUE(RunFor(10.0));
        ASSERT_EQ(RequestsTo("/account/init/").size(), 1u);
        EXPECT_EQ(RequestsTo("/account/init/")[0].status, 401);
        ASSERT_NE(RetryButton(), nullptr) << "the dialog stays until it is answered";
        EXPECT_EQ(Credentials().Get("ltok"),
                  withStoredToken ? std::optional<std::string>("e2e-token-kept") : std::nullopt);

        ASSERT_TRUE(TapRetry());
        ASSERT_TRUE(RunUntil([this] { return RequestsTo("/account/init/").size() == 2; }));
        const nlohmann::json retried = InitParameters(1);
        ASSERT_TRUE(retried.is_object());
        EXPECT_EQ(retried.contains("login_token"), withStoredToken);
        EXPECT_EQ(retried.contains("device_id"), !withStoredToken);
        ASSERT_TRUE(RunUntil([this] { return RetryButton() != nullptr; })) << "the retry failed as well";
        ASSERT_TRUE(RunFor(5.0));
        EXPECT_EQ(RequestsTo("/account/init/").size(), 2u);
    }
}

// A well-formed reply that refuses the login opens no dialog of the remote service; the login's own failure
// brings the connection-lost dialog, and its retry logs in.
TEST_F(LoginEndToEndTest, ARefusingLoginReplyWaitsForThePlayersRetry)
{
    LoadScenario("login_refused.json");
    StartClient();
    ASSERT_TRUE(RunUntil([this] { return RetryButton() != nullptr; })) << "left on the loading overlay";
    EXPECT_EQ(ApplicationState::CurrentLoginState, LoginState::LoginFailed);
    ASSERT_TRUE(RunFor(5.0));
    EXPECT_EQ(CountOf("/account/init/"), 1u) << "no login again before the player asks";

    ASSERT_TRUE(TapRetry());
    ASSERT_TRUE(RunUntilHome());
    EXPECT_EQ(CountOf("/account/init/"), 2u);
    EXPECT_EQ(ApplicationState::CurrentLoginState, LoginState::LoggedIn);
}

// A 401 on a call beside the login (an error report, here) raises a restart while the login is under way.
// The restart is ignored, yet it ends the waiting "/account/init" like every other waiting call, so its
// held reply would reach nobody: the login fails at once instead, and the retry logs in.
TEST_F(LoginEndToEndTest, ARestartRaisedBesideTheLoginFailsItAndTheRetryLogsIn)
{
    LoadScenario("login_restart_beside.json");
    StartClient();
    ASSERT_TRUE(RunUntil([this] { return CountOf("/account/init/") == 1; }));
    NLog::LogError("an error reported while the login waits");
    ASSERT_TRUE(RunUntil([this] { return CountOf("/general/logClientError/") == 1; }));
    ASSERT_TRUE(RunUntil([this] { return RetryButton() != nullptr; })) << "left on the loading overlay";
    EXPECT_EQ(RequestsTo("/general/logClientError/")[0].status, 401);
    EXPECT_EQ(ApplicationState::CurrentLoginState, LoginState::LoginFailed);
    EXPECT_EQ(CountOf("/account/init/"), 1u);

    ASSERT_TRUE(TapRetry());
    ASSERT_TRUE(RunUntilHome());
    EXPECT_EQ(CountOf("/account/init/"), 2u);
    EXPECT_EQ(ApplicationState::CurrentLoginState, LoginState::LoggedIn);
}

// Restarts leave nothing behind: a client stopped in the middle of the exit of a restart frees everything
// that exit holds.
TEST_F(LoginEndToEndTest, AClientStoppedAfterRestartsLeaksNothing)
{
#ifndef VEXA_LEAK_CHECK
    GTEST_SKIP() << "needs the leak checker of the sanitizer build";
#else
    LoadScenario("login_unauthorized.json");
    StartClient();
    for (std::size_t logins = 1; logins <= 3; ++logins)
    {
        ASSERT_TRUE(RunUntil([this] { return RetryButton() != nullptr; }));
        ASSERT_EQ(RequestsTo("/account/init/").size(), logins);
        ASSERT_TRUE(TapRetry());
        if (logins < 3)
        {
            ASSERT_TRUE(RunUntil([&] { return RequestsTo("/account/init/").size() == logins + 1; }));
        }
    }
    // The last retry has begun the exit of the Login context; the client stops before it ends.
    ASSERT_TRUE(RunUntil([] { return ApplicationState::CurrentLoginState == LoginState::LoggingIn; }));
    client->Step(2);
    StopClient();
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0) << "the leak report above lists what stayed behind";
#endif
}

}  // namespace
}  // namespace vexa::game
