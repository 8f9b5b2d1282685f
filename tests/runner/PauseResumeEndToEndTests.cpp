// The client as shipped against the local game server when it leaves and regains the foreground, when the
// server restarts its login, holds an outdated client, goes into maintenance and comes back, and when the
// client reports its own errors.

#include "runner/LoopbackClientTest.h"

#include "app/main/GameLogger.h"
#include "app/maintenance/MaintenanceView.h"
#include "app/tick/TickController.h"
#include "data/ApplicationState.h"
#include "data/api/GameRemoteService.h"
#include "app/RecordingSocketService.h"
#include "data/MainSignals.h"
#include "data/api/RemoteCommand.h"
#include "framework/NLog.h"
#include "framework/Scenes.h"
#include "framework/localisation/Translator.h"
#include "home/shell/HomeBootstrap.h"
#include "home/shell/HomeView.h"
#include "home/shell/HomeSignals.h"
#include "platform/core/ApplicationPauseSignals.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/device/StoreBillingStandIn.h"
#include "platform/device/UrlOpenerStandIn.h"
#include "platform/ioc/Context.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/InputScript.h"
#include "platform/ui/UiDriver.h"
#include "runner/ClientNarrator.h"
#include "runner/GameClient.h"
#include "testserver/TestServer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace vexa::game
{
namespace
{
using ::testing::HasSubstr;
using ::testing::Not;

// Throws once from its Update after being armed: an exception of a frame step.
class FaultyStep : public vexa::platform::Component
{
public:
    // Static, so a test can arm the step without holding the component. For the same reason it
    // outlives the client and has to be cleared between tests.
    static inline bool Armed = false;

protected:
    void Update() override
    {
        // Disarmed before the throw, so one arming gives one exception; otherwise the step would
        // throw again in each following frame.
        if (!Armed) return;
        Armed = false;
        throw std::runtime_error("the race camera lost its target");
    }
};

// Fixture that starts the client with three hooks for the tests: the faulty step in the main
// scene, a store whose purchases stay open, and a socket service that records. It also collects
// the scene ids the client switches to, so that a test can count how often a scene was asked for.
class PauseResumeEndToEndTest : public testing::LoopbackClientTest
{
protected:
    void TearDown() override
    {
        LoopbackClientTest::TearDown();
        // A test can end between arming the step and the next Update; the flag would then make the
        // first frame of the following test throw.
        FaultyStep::Armed = false;
    }

    // Hides the base method of the same name, hence the qualified call below. The order matters:
    // the scenario is loaded first, the store is replaced before the client starts, and the root
    // context is read after one frame has run.
    void StartClient(const std::string& scenario)
    {
        LoadScenario(scenario);
        LoopbackClientTest::StartClient(
            {.Options =
                 [](runner::GameClientOptions& options) {
                     options.ExtendMainScene = [](vexa::platform::GameObject& main) {
                         main.AddComponent<FaultyStep>();
                     };
                 },
             .BeforeStart =
                 [this](runner::GameClient& made) {
                     // A purchase stays open until the test answers it.
                     store = std::make_shared<vexa::platform::StoreBillingStandIn>(&engine->Dispatcher());
                     // The fixture keeps its own reference, because the test later resolves the
                     // pending purchase through it.
                     made.Services().StoreBilling = store;
                 }});
        // A fatal assertion inside the base call returns from that call alone, so the failure is
        // looked for here before the client is used.
        if (HasFatalFailure()) return;
        client->Step(1);
        root = vexa::platform::Context::Root();
        ASSERT_NE(root, nullptr);
        // Bound across contexts, so that contexts other than the root resolve the recorder too;
        // the pause tests read its Disconnects count.
        root->GetInjector().Bind<ISocketService>().ToValue(socket).CrossContext();
        // The listener is added after the first frame and still hears the start-up's switch to the
        // login scene, which the restart test counts as one of its two.
        connections.push_back(root->GetInjector().Get<SwitchContextSignal>()->AddListener(
            [this](std::int32_t id) { switches.push_back(id); }));
    }

    // Waits for the view as well as for the context value, since the tests go on to use objects of
    // the home scene, which the value alone does not promise.
    bool RunUntilHome()
    {
        return RunUntil([this] {
            return ApplicationState::ActiveContext == ContextType::Home &&
                   engine->FindObjectOfType<home::shell::HomeView>() != nullptr;
        });
    }

    // Needs the root context, so it can be called once StartClient has succeeded.
    std::shared_ptr<tick::TickController> Tick() { return root->GetInjector().Get<tick::TickController>(); }
    // Follows the found bootstrap without a null check: call it after RunUntilHome has returned
    // true.
    vexa::platform::Injector& HomeInjector()
    {
        return engine->FindObjectOfType<home::shell::HomeBootstrap>()->GetContext()->GetInjector();
    }
    // Null is a meaningful answer here: the dialog test waits for the button to appear, to go and
    // to appear again.
    static vexa::platform::GameObject* ConfirmButton()
    {
        return vexa::platform::GameObject::Find("BtnConfirm");
    }

    std::shared_ptr<vexa::platform::StoreBillingStandIn> store;
    std::shared_ptr<testing::RecordingSocketService> socket =
        std::make_shared<testing::RecordingSocketService>();
    std::shared_ptr<vexa::platform::Context> root;
    std::vector<std::int32_t> switches;
    std::vector<vexa::platform::SignalConnection> connections;
};

TEST_F(PauseResumeEndToEndTest, PauseAtHomeSuspendsAndStopsTheHeartbeatAndResumeTicksAtOnce)
{
    StartClient("home_shell.json");
    ASSERT_TRUE(RunUntilHome());
    ASSERT_TRUE(Tick()->IsTicking());
    // The heartbeat as the client dispatches it: true for a tick with the activity indicator.
    std::vector<bool> ticks;
    // Connected before the pause, so a heartbeat sent in the background would be recorded ahead of
    // the resume's. That is why the checks below look at the first entry and at the size.
    const vexa::platform::SignalConnection onTick = root->GetInjector().Get<TickSignal>()->AddListener(
        [&](bool exclusive) { ticks.push_back(exclusive); });
    vexa::platform::InputScript script("pause\nwait 10\nresume\n");
    script.Start(*engine);
    ASSERT_TRUE(RunUntil([this] { return CountOf("/general/suspend/") == 1; }));
    // The suspend request has reached the server by now, so the heartbeat and the socket are
    // checked while the client is still in the background.
    EXPECT_FALSE(Tick()->IsTicking());
    EXPECT_EQ(socket->Disconnects, 1);
    ASSERT_TRUE(RunUntil([&] { return !engine->IsPaused(); }));
    ASSERT_FALSE(ticks.empty());
    EXPECT_TRUE(ticks.front()) << "no heartbeat in the background, and a tick with the indicator at once";
    EXPECT_EQ(ticks.size(), 1u);
    EXPECT_TRUE(Tick()->IsTicking());
    EXPECT_EQ(script.Status(), vexa::platform::InputScriptStatus::Finished);
    // Taken after the resume, because the request of the resume's own tick may or may not have
    // arrived yet. The wait below therefore asks for a second dispatch and for one request more
    // than this count.
    const std::size_t ticksAfterResume = CountOf("/general/tick/");
    ASSERT_TRUE(RunUntil([&] { return ticks.size() == 2 && CountOf("/general/tick/") > ticksAfterResume; }))
        << "the heartbeat goes on";
    EXPECT_FALSE(ticks.back());
    EXPECT_EQ(LogLinesContaining("app      paused"), 1u);
    EXPECT_EQ(LogLinesContaining("app      resumed"), 1u);
    EXPECT_EQ(CountOf("/general/suspend/"), 1u);
}

// In the background the client runs no frame, as a phone runs none, and still hears the resume: the input
// script's and the process signal's.
TEST_F(PauseResumeEndToEndTest, APausedClientRunsNoFrameUntilItResumes)
{
    StartClient("home_shell.json");
    ASSERT_TRUE(RunUntilHome());
    vexa::platform::ApplicationPauseSignals signals(*engine);
    // Checked before the first raise: a signal without a handler takes its default action, which
    // for many signals ends the process.
    ASSERT_TRUE(signals.Installed());
    // Declared outside the cases because the script has to live on after resume() returns, through
    // the steps in which it waits and then resumes. Each pass drops it at its end.
    std::unique_ptr<vexa::platform::InputScript> script;
    struct Case
    {
        const char* name;
        std::function<void()> resume;
    };
    const std::vector<Case> cases = {
        {"the script's resume",
         [&] {
             script = std::make_unique<vexa::platform::InputScript>("wait 0.5\nresume\n");
             script->Start(*engine);
         }},
        {"the resume signal", [] { std::raise(vexa::platform::ApplicationPauseSignals::ResumeSignal); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Raising the signal does not pause by itself as far as the test relies on it; the step
        // that follows gives the client the chance to act on it.
        std::raise(vexa::platform::ApplicationPauseSignals::PauseSignal);
        client->Step(1);
        ASSERT_TRUE(engine->IsPaused());
        const long long frames = engine->GetTimeState().frameCount;
        const double pausedAt = engine->GetTimeState().unscaledTime;
        // Sixty steps add one second of unscaled time, a sixtieth each, while the frame count
        // stands still. Time has to go on, or the script's wait of 0.5 could not run out.
        client->Step(60);
        EXPECT_EQ(engine->GetTimeState().frameCount, frames) << "a paused second runs no frame";
        EXPECT_NEAR(engine->GetTimeState().unscaledTime - pausedAt, 1.0, 1e-6);

        c.resume();
        ASSERT_TRUE(RunUntil([this] { return !engine->IsPaused(); }));
        EXPECT_EQ(engine->GetTimeState().frameCount, frames) << "the resume is heard without a frame";
        // The first step after the resume runs exactly one frame, so the paused steps are not
        // caught up on.
        client->Step(1);
        EXPECT_EQ(engine->GetTimeState().frameCount, frames + 1);
        script.reset();
    }
    // One pause and one resume for each of the two cases.
    EXPECT_EQ(LogLinesContaining("app      paused"), 2u);
    EXPECT_EQ(LogLinesContaining("app      resumed"), 2u);
}

TEST_F(PauseResumeEndToEndTest, PauseDuringAStorePurchaseSendsNoSuspendUntilTheStoreHasAnswered)
{
    StartClient("home_shell.json");
    ASSERT_TRUE(RunUntilHome());
    vexa::platform::StoreProduct product;
    product.Id = "antimatter_pack_1";
    product.PlatformId = "com.vexa.client.antimatter_pack_1";
    store->SetCatalog({product});
    store->Initialize({{product.Id, product.PlatformId, vexa::platform::StoreProductType::Consumable}},
                      [](const vexa::platform::StoreInitResult&) {});
    // Gives answers queued on the dispatcher time to arrive before the purchase begins; the init
    // callback itself ignores its result.
    ASSERT_TRUE(RunFor(0.1));
    HomeInjector().Get<home::shell::PurchasePremiumOfferSignal>()->Dispatch(product);
    // The first check is the client's own flag, the second the store's open request. Both must
    // hold, or the pause below would not fall into a purchase.
    ASSERT_TRUE(ApplicationState::IsPurchasing);
    ASSERT_TRUE(store->HasPendingPurchase());

    // The heartbeat and the socket stop as in any other pause; the suspend request alone is held
    // back. Its absence can only be shown by waiting, here for one second.
    engine->SetApplicationPaused(true);
    ASSERT_TRUE(RunFor(1.0));
    EXPECT_FALSE(Tick()->IsTicking());
    EXPECT_EQ(socket->Disconnects, 1);
    EXPECT_EQ(CountOf("/general/suspend/"), 0u) << "the store's screen is not the player leaving";
    engine->SetApplicationPaused(false);
    ASSERT_TRUE(store->ResolvePendingPurchase(vexa::platform::PurchaseOutcome::Cancelled));
    ASSERT_TRUE(RunUntil([] { return !ApplicationState::IsPurchasing; }));

    // With the purchase cancelled, an ordinary pause sends the request. The total of one also
    // shows that the first pause did not send its own belatedly.
    engine->SetApplicationPaused(true);
    ASSERT_TRUE(RunUntil([this] { return CountOf("/general/suspend/") == 1; }));
}

TEST_F(PauseResumeEndToEndTest, AMaintenanceRowSwitchesToMaintenanceOnceAndALiveRowLogsInAgain)
{
    StartClient("home_maintenance.json");
    ASSERT_TRUE(RunUntilHome());
    ASSERT_TRUE(RunUntil([] { return ApplicationState::ActiveContext == ContextType::Maintenance; }));
    auto* view = engine->FindObjectOfType<maintenance::MaintenanceView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->InfoText(), Translator::GetTranslation("text_maintenance"))
        << "no end announced before the maintenance started";
    ASSERT_TRUE(RunUntil([this] { return CountOf("/general/tick/") >= 3; }));
    // Index 2 is the third heartbeat, answered while the client is already in maintenance. It
    // shows that the heartbeat goes on there and that a 503 does not move the client elsewhere.
    EXPECT_EQ(RequestsTo("/general/tick/")[2].status, 503);
    EXPECT_EQ(ApplicationState::ActiveContext, ContextType::Maintenance);

    // The first init request is the one of the start-up, so a count of two means one new login.
    ASSERT_TRUE(RunUntil([this] { return CountOf("/account/init/") == 2; })) << "the live row logs in again";
    ASSERT_TRUE(RunUntilHome());
    EXPECT_EQ(LogLinesContaining("scene    loaded Maintenance (3)"), 1u)
        << "the 503 replies did not reload it";
    // The log line counts loaded scenes and this counts requested switches, so a repeated request
    // that loaded nothing would show up too.
    EXPECT_EQ(std::count(switches.begin(), switches.end(), Scenes::Maintenance), 1);
}

TEST_F(PauseResumeEndToEndTest, AnOutdatedClientIsHeldOnTheUpdateDialogThatOpensTheStorePage)
{
    StartClient("home_outdated_client.json");
    ASSERT_TRUE(RunUntilHome());
    ASSERT_TRUE(RunUntil([] { return ConfirmButton() != nullptr; })) << "the update dialog did not open";
    EXPECT_FALSE(Tick()->IsTicking());
    // The one heartbeat is the one sent before the dialog stopped them; the same count at the end
    // shows that closing the dialog does not start them again.
    EXPECT_EQ(CountOf("/general/tick/"), 1u);
    auto opener = std::dynamic_pointer_cast<vexa::platform::UrlOpenerStandIn>(client->Services().UrlOpener);
    ASSERT_NE(opener, nullptr);

    // Two rounds, because a dialog that came back a single time would pass one.
    for (int close = 1; close <= 2; ++close)
    {
        SCOPED_TRACE(close);
        ASSERT_TRUE(Tap(ConfirmButton()));
        ASSERT_TRUE(RunUntil([] { return ConfirmButton() == nullptr; }));
        // Start-up, login and leaving Home cancel every tween: the dialog's return must not be one.
        vexa::platform::Tweens::CancelAll();
        // Each tap opens the store page once: one address after the first round, two after the
        // second.
        ASSERT_EQ(opener->Opened().size(), static_cast<std::size_t>(close));
        EXPECT_EQ(opener->Opened().back(), "market://details?id=com.vexa.client");
        ASSERT_TRUE(RunUntil([] { return ConfirmButton() != nullptr; })) << "the dialog comes back";
    }
    EXPECT_EQ(CountOf("/general/tick/"), 1u);
}

TEST_F(PauseResumeEndToEndTest, TwoRestartsInARowLogInOnce)
{
    StartClient("home_shell.json");
    ASSERT_TRUE(RunUntilHome());
    auto restart = root->GetInjector().Get<RestartAppSignal>();
    // Both dispatches happen without a frame between them, so the second arrives before the first
    // restart can have run its course.
    restart->Dispatch();
    restart->Dispatch();
    ASSERT_TRUE(RunUntil([this] { return CountOf("/account/init/") == 2; }));
    ASSERT_TRUE(RunUntilHome());
    // The wait leaves a second login time to show up; without it the counts below could be read
    // too early.
    ASSERT_TRUE(RunFor(2.0));
    EXPECT_EQ(CountOf("/account/init/"), 2u);
    EXPECT_EQ(std::count(switches.begin(), switches.end(), Scenes::Login), 2) << "start-up and one restart";
}

TEST_F(PauseResumeEndToEndTest, AFrameExceptionAndAnErrorLineAreEachReportedOnceWithTheDevice)
{
    StartClient("home_shell.json");
    ASSERT_TRUE(RunUntilHome());
    ASSERT_EQ(CountOf("/general/logClientError/"), 0u) << "a clean run reports nothing";

    // Both in one frame: the second waits for the first report.
    FaultyStep::Armed = true;
    // The text carries the login token on purpose: the last check of this test searches the
    // request bodies for it.
    NLog::LogError("the garage lost car e2e-token-first");
    ASSERT_TRUE(RunUntil([this] { return CountOf("/general/logClientError/") == 2; }));
    // The same again changes nothing.
    ASSERT_TRUE(RunFor(1.0));
    // Same exception and same line as before, so the count has to stay at two after another two
    // seconds.
    FaultyStep::Armed = true;
    NLog::LogError("the garage lost car e2e-token-first");
    ASSERT_TRUE(RunFor(2.0));
    ASSERT_EQ(CountOf("/general/logClientError/"), 2u);

    std::vector<nlohmann::json> reports;
    for (const auto& request : RequestsTo("/general/logClientError/"))
        reports.push_back(nlohmann::json::parse(request.body).at("body").at("params"));
    // Looked up by its message, as the test does not depend on which of the two reports arrives
    // first.
    const auto exception = std::find_if(reports.begin(), reports.end(), [](const nlohmann::json& report) {
        return report.at("message") == "the race camera lost its target";
    });
    ASSERT_NE(exception, reports.end());
    EXPECT_THAT(exception->at("stack_trace").get<std::string>(), HasSubstr("FaultyStep.Update()"));
    for (const nlohmann::json& report : reports)
    {
        SCOPED_TRACE(report.dump());
        EXPECT_EQ(report.at("app_version"), "1.0.0 (b0)");
        EXPECT_EQ(report.at("platform"), "Android");
        EXPECT_EQ(report.at("device_language"), "English");
        EXPECT_EQ(report.at("device_model"), "Headless");
        EXPECT_TRUE(report.contains("unity_version"));
    }
    // Searches the whole request body and not just the report's parameters, so the token would be
    // found in any field.
    for (const auto& request : RequestsTo("/general/logClientError/"))
        EXPECT_THAT(request.body, Not(HasSubstr("e2e-token-first")))
            << "the login token never leaves in a report";
}

}  // namespace
}  // namespace vexa::game
