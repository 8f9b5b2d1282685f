#include "runner/StartupHarness.h"

#include "app/contexts/ContextController.h"
#include "app/main/MainConstants.h"
#include "app/settings/SettingsFile.h"
#include "platform/core/EngineTime.h"
#include "platform/ioc/Context.h"
#include "platform/ui/UiDriver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace vexa::game
{
namespace
{
using ::testing::ElementsAre;
using testing::ErrorLines;
using ::testing::Pair;
using testing::ProgressProbeView;
using testing::StartupHarness;
using vexa::platform::GameServiceStatus;
using vexa::platform::HttpError;
using vexa::platform::HttpResponse;

std::string DefaultUrl(std::string_view path)
{
    return "https://" + std::string(StartupHarness::DefaultHost) + std::string(path) + "/";
}

TEST(StartupTest, LaunchReportsTheLoadingBarThenCallsTheGatewayOnceAndSwitchesToLogin)
{
    StartupHarness run;
    run.LaunchUntilStartup();
    ASSERT_GE(run.startupAt, 0.0) << run.startupError;

    // 0.3 at launch, then one step of 0.015 per bundle but the last, summed in single precision.
    std::vector<float> expected{0.3f};
    // Adds step by step, as the comparison is exact: 0.3f + step * 0.015f could differ in the last
    // bit. The 21 additions give 22 values with the launch value, ending near 0.615.
    float value = 0.3f;
    for (int step = 0; step < 21; ++step) expected.push_back(value += 0.015f);
    EXPECT_EQ(ProgressProbeView::Values, expected);
    EXPECT_THAT(ProgressProbeView::OverlayShown, ElementsAre(true));
    EXPECT_EQ(main::MainConstants::MajorVersion, 2);
    EXPECT_EQ(main::MainConstants::MinorVersion, 7);
    EXPECT_EQ(main::MainConstants::HotfixVersion, 1);

    // The stand-in reports the sign-in at once.
    const auto& requests = run.http->Requests();
    // The list is held by reference, so the same name also shows the calls posted after the login
    // further down.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Url, DefaultUrl("/gateway"));
    // The whole text is compared, so the order of the keys and a null body for a call without
    // arguments are part of the check.
    EXPECT_EQ(requests[0].Body, R"({"body":null,"meta":{"clientVersion":"2.7.1"}})");
    EXPECT_THAT(requests[0].Headers, ElementsAre(Pair("Content-Type", "application/json"),
                                                 Pair("OS", "Android"), Pair("version", "2.7.1")));

    run.AnswerGateway(StartupHarness::GatewayReply("api2.example.com:9443"));
    ASSERT_TRUE(run.RunUntilLogin());
    EXPECT_EQ(run.RemoteService()->Host(), "api2.example.com:9443");
    EXPECT_THAT(run.switches, ElementsAre(Scenes::Login));
    EXPECT_THAT(run.LoadedSceneNames(), ElementsAre("Main", "Login"));
    EXPECT_EQ(run.engine.Scenes().GetActiveScene()->Name(), "Login");
    // Entering Login brings the loading overlay up again.
    EXPECT_GE(
        std::count(ProgressProbeView::OverlayShown.begin(), ProgressProbeView::OverlayShown.end(), true), 2);
    // The switch signal is one instance for every context, so a dispatch from Login runs Main's command.
    EXPECT_EQ(vexa::platform::Context::Newest()->GetInjector().Get<SwitchContextSignal>(),
              run.root->GetInjector().Get<SwitchContextSignal>());
    // Every later call goes to the gateway's host.
    for (std::size_t index = 1; index < requests.size(); ++index)
        EXPECT_EQ(requests[index].Url.rfind("https://api2.example.com:9443/", 0), 0u) << requests[index].Url;

    // The start-up runs once per run.
    run.root->GetInjector().Get<StartupSignal>()->Dispatch();
    // A second start-up would post its gateway call within these frames and raise the count to 2.
    run.engine.StepFrames(3);
    EXPECT_EQ(run.RequestsTo("/gateway").size(), 1u);
}

TEST(StartupTest, GatewayHostIsTakenOnlyWhenItIsAPlainHostWithAnOptionalPort)
{
    struct Case
    {
        std::string host;
        bool accepted;
    };
    // Accepted are a name or an address, with or without a port. A scheme, path, user part, query,
    // fragment, white space or empty text turns the host down, even where a valid host name is
    // contained in it.
    const std::vector<Case> cases = {
        {"api2.example.com", true},
        {"api2.example.com:8443", true},
        {"10.1.2.3:443", true},
        {"localhost", true},
        {"https://evil.example", false},
        {"evil.example/path", false},
        {"user@evil.example", false},
        {"evil.example?x=1", false},
        {"evil.example#top", false},
        {"evil example", false},
        {"evil.example\n", false},
        {"\tevil.example", false},
        {"", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE("host \"" + c.host + "\"");
        StartupHarness run;
        run.LaunchUntilStartup();
        // Created after the launch, so that it gathers just the lines caused by the gateway's
        // answer.
        ErrorLines errors;
        run.AnswerGateway(StartupHarness::GatewayReply(c.host));
        ASSERT_TRUE(run.RunUntilLogin());
        // A refused host doesn't stop the login: the client stays on the default host, port
        // included, and still switches once.
        EXPECT_EQ(run.RemoteService()->Host(),
                  c.accepted ? c.host : std::string(StartupHarness::DefaultHost));
        // Checks both directions: a refused host must be reported and an accepted one must not.
        EXPECT_EQ(errors.Contains("host"), !c.accepted);
        EXPECT_THAT(run.switches, ElementsAre(Scenes::Login));
    }
}

TEST(StartupTest, EveryGatewayOutcomeEndsInExactlyOneSwitchToLoginOnTheDefaultHost)
{
    struct Case
    {
        const char* name;
        HttpResponse response;
        // The connection-lost dialog: the switch waits for its retry.
        bool asksThePlayer;
        // Maintenance takes over from the switch to Login that the failed start-up would make.
        bool endsInMaintenance = false;
    };
    const auto status = [](long code) {
        HttpResponse response;
        response.Status = code;
        response.Body = "{}";
        return response;
    };
    const auto body = [](std::string text) {
        HttpResponse response;
        response.Status = 200;
        response.Body = std::move(text);
        return response;
    };
    const auto transport = [](HttpError error) {
        HttpResponse response;
        response.Error = error;
        return response;
    };
    // A well-formed reply that refuses the call, or lacks the row, goes on to Login without
    // asking. A failed transport, a 500 or a body of the wrong shape brings up the dialog, even
    // when the status is 200, as with the HTML page.
    const std::vector<Case> cases = {
        {"a reply without a Gateway row", StartupHarness::Reply(nlohmann::json::object()), false},
        {"a refused call", body(R"({"success":false,"payload":{}})"), false},
        {"maintenance (503)", status(503), false, true},
        {"a server error (500)", status(500), true},
        {"no connection", transport(HttpError::ConnectionFailed), true},
        {"a time-out", transport(HttpError::Timeout), true},
        {"a body that is not JSON", body("<html>oops</html>"), true},
        {"a body that is not a reply", body(R"([1,2,3])"), true},
        {"a Gateway table that is not a table", body(R"({"success":true,"payload":{"Gateway":5}})"), true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        StartupHarness run;
        run.LaunchUntilStartup();
        run.AnswerGateway(c.response);
        if (c.asksThePlayer)
        {
            // Five seconds without a switch show that the client is really waiting for the player
            // and not just slow.
            run.Advance(5.0);
            EXPECT_TRUE(run.switches.empty()) << "the login would close the dialog";
            vexa::platform::GameObject* retry = vexa::platform::GameObject::Find("BtnConfirm");
            ASSERT_NE(retry, nullptr);
            vexa::platform::UiDriver driver(run.engine);
            ASSERT_TRUE(driver.Tap(retry->Path()));
            run.engine.StepFrames(3);
        }
        if (c.endsInMaintenance)
        {
            // Doesn't use RunUntilLogin, which waits for a context that must not appear here. One
            // full second of frames also leaves room for a wrong second switch to be recorded.
            run.engine.StepFrames(60);
            EXPECT_EQ(ApplicationState::ActiveContext, ContextType::Maintenance);
            EXPECT_THAT(run.switches, ElementsAre(Scenes::Maintenance));
        }
        else
        {
            ASSERT_TRUE(run.RunUntilLogin());
            // RunUntilLogin returns as soon as Login is active, so these frames are needed to
            // catch a second switch.
            run.engine.StepFrames(30);
            EXPECT_THAT(run.switches, ElementsAre(Scenes::Login));
        }
        EXPECT_EQ(run.RemoteService()->Host(), StartupHarness::DefaultHost);
        // Holds for the dialog cases too: tapping retry leads to the login on the default host and
        // doesn't ask the gateway again.
        EXPECT_EQ(run.RequestsTo("/gateway").size(), 1u);
    }
}

// The sign-in rules, on the manual clock; the stand-in reports synchronously.
TEST(StartupTest, GameServiceSignInWaitsForAFinalAnswerOrTenSecondsAndCallsTheGatewayOnce)
{
    struct Case
    {
        const char* name;
        // Runs before the launch and may be empty; it is tested before it is called.
        std::function<void(StartupHarness&)> before;
        // Runs after the start-up signal: drives the clock and the sign-in.
        std::function<void(StartupHarness&)> drive;
        // Seconds from the start-up signal to the first gateway request, not from the launch.
        double gatewayAfter;
        bool signInAsked;
        bool useGameServiceAfter;
    };
    const auto nothing = [](StartupHarness&) {};
    // Builds a step that lets the given time pass and then answers the sign-in. The inner lambda
    // copies its values, because it runs long after these parameters are gone.
    const auto answerAt = [](double seconds, GameServiceStatus status, std::string error = {}) {
        return [=](StartupHarness& run) {
            run.Advance(seconds);
            run.signIn->ResolvePendingSignIn(status, error);
            // The answer arrives between two frames and may post the gateway call at once. Without
            // this look the call would be noted a frame late.
            run.WatchGateway();
        };
    };
    const std::vector<Case> cases = {
        {"sign-in switched off in the settings",
         [](StartupHarness& run) {
             // The file has to exist before the launch, which is when the settings are read.
             SettingsVo settings;
             settings.UseGameService = false;
             settings::SettingsFile::Write(settings::SettingsFile::PathIn(run.persistent.Path()), settings);
         },
         nothing, 0.0, false, false},
        {"already signed in", [](StartupHarness& run) { run.signIn->SetSignedIn(true); }, nothing, 0.0, false,
         true},
        {"no game service on the device", [](StartupHarness& run) { run.signIn->SetAvailable(false); },
         nothing, 0.0, false, true},
        {"success after 4 s", nullptr, answerAt(4.0, GameServiceStatus::Authenticated), 4.0, true, true},
        {"success reported twice", nullptr,
         [&](StartupHarness& run) {
             answerAt(2.0, GameServiceStatus::Authenticated)(run);
             // Asks again so that a second success can be reported at 3 s. The expected time stays
             // 2.0 and the count 1, so the second report must not post another call.
             run.signIn->SignIn();
             answerAt(1.0, GameServiceStatus::Authenticated)(run);
         },
         2.0, true, true},
        {"no answer: the fallback at 10 s; a success at 12 s changes nothing", nullptr,
         answerAt(12.0, GameServiceStatus::Authenticated), 10.0, true, true},
        {"a failed sign-in turns it off for later starts and goes on at once", nullptr,
         answerAt(3.0, GameServiceStatus::NotAvailable, "sign-in failed"), 3.0, true, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        StartupHarness run;
        // Takes back the immediate success set by the harness's constructor; with it no case could
        // leave the sign-in open.
        run.signIn->SetAutomaticOutcome(std::nullopt);
        if (c.before) c.before(run);
        run.LaunchUntilStartup();
        ASSERT_GE(run.startupAt, 0.0) << run.startupError;
        int saves = 0;
        const vexa::platform::SignalConnection onSave =
            run.root->GetInjector().Get<SaveSettingsSignal>()->AddListener([&] { ++saves; });
        c.drive(run);
        // Carries every case well past the ten-second fallback. After a success at 4 s the clock
        // reaches 24 s, so a fallback that was not cancelled would show up as a second gateway
        // call.
        run.Advance(20.0);

        // The "authenticating" report alone neither calls the gateway nor stops the fallback.
        EXPECT_EQ(run.RequestsTo("/gateway").size(), 1u);
        // One frame of tolerance, since the times are taken at frame ends, plus a little for
        // rounding.
        EXPECT_NEAR(run.gatewayAt - run.startupAt, c.gatewayAfter, 1.0 / 60 + 1e-6);
        const auto& calls = run.signIn->Calls();
        // Asks for at least one call instead of exactly one, as the "reported twice" case makes a
        // call of its own.
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "SignIn()") > 0, c.signInAsked);
        EXPECT_EQ(run.root->GetInjector().Get<SettingsVo>()->UseGameService, c.useGameServiceAfter);
        // One save is expected when a sign-in that was asked for has failed. Settings that were
        // already off before the launch are not written again.
        EXPECT_EQ(saves, (c.signInAsked && !c.useGameServiceAfter) ? 1 : 0);
    }
}

TEST(StartupTest, SettingsFromTheFileReachTheSoundManagerAndAreSharedWithEveryContext)
{
    StartupHarness run;
    SettingsVo stored;
    stored.PlayMusic = false;
    stored.PlaySfx = false;
    settings::SettingsFile::Write(settings::SettingsFile::PathIn(run.persistent.Path()), stored);
    run.LaunchUntilStartup();
    EXPECT_FALSE(run.services->SoundManager->MusicEnabled());
    EXPECT_FALSE(run.services->SoundManager->EffectsEnabled());
    EXPECT_TRUE(run.services->SoundManager->IgnoresSceneLoads());
    run.AnswerGateway(StartupHarness::GatewayReply("api2.example.com"));
    ASSERT_TRUE(run.RunUntilLogin());
    auto settings = vexa::platform::Context::Newest()->GetInjector().Get<SettingsVo>();
    // Compares the pointers, not the contents: Login must see the very object Main holds, so that
    // a change in one is seen by the other.
    EXPECT_EQ(settings, run.root->GetInjector().Get<SettingsVo>());
    EXPECT_FALSE(settings->PlayMusic);
    EXPECT_TRUE(settings->UseGameService);
}

TEST(StartupTest, AppVersionPartsThatAreMissingOrNotNumbersCountAsZero)
{
    struct Case
    {
        const char* version;
        std::int32_t major, minor, hotfix;
        bool logged;
    };
    // A bad part becomes 0 and is logged without spoiling the others: "1.x.5" still gives 1, 0, 5.
    // A negative part and one too large for 32 bits count as bad as well, while a fourth part is
    // ignored without a log line.
    for (const Case& c : {Case{"2.7.1", 2, 7, 1, false}, Case{"10.20.30.40", 10, 20, 30, false},
                          Case{"3.0", 3, 0, 0, true}, Case{"1.x.5", 1, 0, 5, true}, Case{"", 0, 0, 0, true},
                          Case{"-1.2.3", 0, 2, 3, true}, Case{"99999999999.1.1", 0, 1, 1, true}})
    {
        SCOPED_TRACE(c.version);
        ErrorLines errors;
        main::MainConstants::SetVersion(c.version);
        EXPECT_EQ(main::MainConstants::MajorVersion, c.major);
        EXPECT_EQ(main::MainConstants::MinorVersion, c.minor);
        EXPECT_EQ(main::MainConstants::HotfixVersion, c.hotfix);
        EXPECT_EQ(!errors.Lines.empty(), c.logged);
    }
}

TEST(StartupTest, ABundleThatDoesNotOpenFailsTheStartUpWithAClearError)
{
    StartupHarness run;
    // Done after the constructor has written the data and before the launch opens it.
    std::filesystem::remove(run.readOnly.Path() / "AssetBundles/garage/horns");
    ErrorLines errors;
    run.LaunchUntilStartup();
    EXPECT_LT(run.startupAt, 0.0);
    EXPECT_NE(run.startupError.find("asset bundles"), std::string::npos) << run.startupError;
    EXPECT_TRUE(errors.Contains("start-up failed"));
    // Only the error's own report goes out.
    EXPECT_TRUE(run.RequestsTo("/gateway").empty());
    // Equal counts mean that no request went to any other path.
    EXPECT_EQ(run.RequestsTo("/general/logClientError").size(), run.http->Requests().size());
    run.RemoteService()->AbortAll();
}

// A switch on the login road that never completes ends in the connection-lost dialog, whose retry logs in
// again, instead of leaving the player on the loading screen.
TEST(StartupTest, ALoginSwitchThatIsGivenUpAsksThePlayerToRetry)
{
    StartupHarness run;
    run.LaunchUntilStartup();
    // A Login scene without its bootstrap: its context never starts.
    run.engine.Scenes().RegisterScene(Scenes::Login, std::string(Scenes::NameOf(Scenes::Login)), {});
    run.AnswerGateway(StartupHarness::GatewayReply("game.example"));
    // Goes one second beyond the client's own limit, so the switch has been given up and the
    // dialog is there to find.
    run.Advance(contexts::ContextController::SwitchTimeoutSeconds + 1.0);
    vexa::platform::GameObject* retry = vexa::platform::GameObject::Find("BtnConfirm");
    ASSERT_NE(retry, nullptr) << "the player is left on the loading screen";
    EXPECT_EQ(ApplicationState::CurrentLoginState, LoginState::LoginFailed);
    EXPECT_THAT(run.switches, ElementsAre(Scenes::Login));

    vexa::platform::UiDriver driver(run.engine);
    ASSERT_TRUE(driver.Tap(retry->Path()));
    run.Advance(1.0);
    // The second entry comes from the retry. The state is back at LoggingIn, which shows a new
    // attempt under way and not just a closed dialog.
    EXPECT_THAT(run.switches, ElementsAre(Scenes::Login, Scenes::Login));
    EXPECT_EQ(ApplicationState::CurrentLoginState, LoginState::LoggingIn);
}

}  // namespace
}  // namespace vexa::game
