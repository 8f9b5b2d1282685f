/*
 * Builds a complete client in one process, launches it, and records what its start-up does and
 * when. The constructor resets the process-wide state and fills the services; LaunchUntilStartup
 * then loads scene 0, finds the root context and hooks listeners to its signals. From there a test
 * moves time with Advance or RunUntilLogin and plays the server with AnswerGateway. The recorded
 * times come from the engine's clock, which moves as frames are stepped, so they are exact to
 * about one frame. The accessors that go through the root context need a launch that found one.
 */
#pragma once

#include "app/AppTestSupport.h"
#include "runner/ProgressProbe.h"

#include "runner/ClientScenes.h"
#include "app/main/ClientServices.h"
#include "data/ApplicationState.h"
#include "data/api/GameRemoteService.h"
#include "data/api/IRemoteService.h"
#include "data/MainSignals.h"
#include "data/api/RemoteCommand.h"
#include "framework/Scenes.h"
#include "framework/localisation/Translator.h"
#include "platform/audio/SoundManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/EngineTime.h"
#include "platform/device/RewardedVideoAdsStandIn.h"
#include "platform/device/AnalyticsStandIn.h"
#include "platform/device/ApplicationPaths.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/GameServiceSignInStandIn.h"
#include "platform/device/LocalNotificationsStandIn.h"
#include "platform/device/MemoryPreferences.h"
#include "platform/device/MemoryProtectedStorage.h"
#include "platform/ioc/Context.h"
#include "platform/net/FakeHttpClient.h"
#include "platform/net/FakeWebSocketClientFactory.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vexa::game::testing
{

// One run of the real Main context from scene 0, with fakes for everything outside the process: the HTTP
// client answers when the test says so, the game service and the notifications are stand-ins that report
// at once, and the clock is the engine's manual one.
class StartupHarness
{
public:
    static constexpr const char* DefaultHost = "default.example:8443";
    static constexpr const char* AppVersion = "2.7.1";

    StartupHarness()
        : readOnly("readonly")
        , persistent("persistent")
    {
        // These statics outlive a harness. Were the active context still Login from an earlier
        // test, RunUntilLogin would return true at its first check without stepping a frame.
        ApplicationState::ResetForTests();
        RemoteCommand::ResetForTests();
        GameRemoteService::ResetRequestCounterForTests();
        WriteReadOnlyData(readOnly.Path());

        Translator::ResetForTests();
        Translator::Sources texts;
        texts.languageBundle = readOnly.Path() / "AssetBundles/language";
        // A raw pointer into the shared preferences. The member keeps them alive, and the
        // destructor resets the translator before the members are destroyed.
        texts.preferences = preferences.get();
        Translator::Configure(texts);

        auto device = std::make_shared<vexa::platform::DeviceInfo>();
        device->AppVersion = AppVersion;
        services->HttpClient = http;
        services->WebSocketClientFactory = std::make_shared<vexa::platform::FakeWebSocketClientFactory>();
        services->Preferences = preferences;
        services->ProtectedStorage = std::make_shared<vexa::platform::MemoryProtectedStorage>();
        services->Device = device;
        services->Paths = std::make_shared<vexa::platform::ApplicationPaths>(
            vexa::platform::ApplicationPaths{persistent.Path(), readOnly.Path()});
        services->SoundManager = std::make_shared<vexa::platform::SoundManager>(engine);
        // Signed in as soon as asked, unless a test answers the sign-in itself.
        signIn->SetAutomaticOutcome(vexa::platform::GameServiceStatus::Authenticated);
        services->GameServiceSignIn = signIn;
        services->LocalNotifications = std::make_shared<vexa::platform::LocalNotificationsStandIn>();
        services->Analytics = std::make_shared<vexa::platform::AnalyticsStandIn>();
        services->RewardedVideoAds = std::make_shared<vexa::platform::RewardedVideoAdsStandIn>();
        services->RemoteSettings = std::make_shared<RemoteServiceSettings>();
        services->RemoteSettings->DefaultGameUrl = DefaultHost;
        // The callback captures this harness by address, one reason why the class can't be copied.
        // A non-empty reason also ends the wait in LaunchUntilStartup.
        services->OnStartupFailed = [this](const std::string& reason) { startupError = reason; };
    }
    ~StartupHarness()
    {
        // Commands still waiting for a reply end now instead of outliving the run.
        if (root != nullptr && !root->HasEnded())
            if (auto remote = root->GetInjector().TryGet<IRemoteService>()) remote->AbortAll();
        // The scenes go while the fakes and services are still alive, since members are destroyed
        // after this body. The pending calls are aborted first, as the injector that finds them
        // belongs to the root context.
        engine.Scenes().UnloadAllNow();
        Translator::ResetForTests();
    }
    StartupHarness(const StartupHarness&) = delete;
    StartupHarness& operator=(const StartupHarness&) = delete;

    // Loads scene 0 and steps until the start-up signal has fired (the asset bundles are open).
    void LaunchUntilStartup()
    {
        // Scene 0 as the client builds it, with a probe where the loading overlay will be.
        runner::ClientScenes::Register(engine.Scenes(), services, [](vexa::platform::GameObject& main) {
            vexa::platform::GameObject::Create("LoadingOverlay", &main)->AddComponent<ProgressProbeView>();
        });
        // The probe's lists are static, so values of an earlier run would otherwise stand in front
        // of this one's.
        ProgressProbeView::Values.clear();
        ProgressProbeView::OverlayShown.clear();
        engine.Scenes().LoadScene(Scenes::Main);
        engine.StepFrames(1);
        root = vexa::platform::Context::Root();
        // Without a root context the launch stops here: startupAt keeps -1 and a test's check for
        // a value of at least 0 fails.
        if (root == nullptr) return;
        auto& injector = root->GetInjector();
        connections.push_back(injector.Get<SwitchContextSignal>()->AddListener(
            [this](std::int32_t id) { switches.push_back(id); }));
        connections.push_back(injector.Get<StartupSignal>()->AddListener(
            [this] { startupAt = vexa::platform::EngineTime::UnscaledTime(); }));
        // Ends at the signal, at a reported failure, or after 60 frames, so a start-up that hangs
        // fails the test instead of blocking it.
        for (int frame = 0; frame < 60 && startupAt < 0.0 && startupError.empty(); ++frame)
            engine.StepFrames(1);
        // The gateway call may go out in the same frame as the signal. Looking now gives it that
        // frame's time, not the next one's.
        WatchGateway();
    }

    // Notes the time of the first "/gateway" request; call after anything that may have posted it.
    void WatchGateway()
    {
        // The negative start value means "not seen yet", so a later request never moves the noted
        // time.
        if (gatewayAt < 0.0 && !RequestsTo("/gateway").empty())
            gatewayAt = vexa::platform::EngineTime::UnscaledTime();
    }
    // Frames at the target rate for `seconds`, watching for the gateway request after each.
    void Advance(double seconds)
    {
        // The small allowance absorbs rounding: 60 steps of 1/60 s can add up to a hair under 1.0,
        // which would otherwise cost a 61st frame.
        const double until = vexa::platform::EngineTime::UnscaledTime() + seconds - 1e-9;
        while (vexa::platform::EngineTime::UnscaledTime() < until)
        {
            engine.StepFrames(1);
            WatchGateway();
        }
    }

    std::shared_ptr<IRemoteService> RemoteService() const
    {
        return root->GetInjector().Get<IRemoteService>();
    }

    std::vector<const vexa::platform::FakeHttpClient::PostedRequest*> RequestsTo(std::string_view path) const
    {
        std::vector<const vexa::platform::FakeHttpClient::PostedRequest*> found;
        for (const auto& request : http->Requests())
            if (request.Url.find(std::string(path) + "/") != std::string::npos) found.push_back(&request);
        return found;
    }

    void AnswerGateway(vexa::platform::HttpResponse response)
    {
        auto gateway = RequestsTo("/gateway");
        // Answers the oldest gateway request. If none was posted, the response is dropped without
        // an error.
        if (!gateway.empty()) http->Complete(gateway.front()->Id, std::move(response));
    }

    static vexa::platform::HttpResponse Reply(const nlohmann::json& payload)
    {
        vexa::platform::HttpResponse response;
        response.Status = 200;
        response.Body = nlohmann::json{{"success", true},
                                       {"meta", {{"timestamp", "2024-05-01T12:00:00Z"}}},
                                       {"payload", payload},
                                       {"notification", nlohmann::json::object()}}
                            .dump();
        return response;
    }
    static vexa::platform::HttpResponse GatewayReply(const std::string& host)
    {
        // The third brace before "id" makes "rows" an array holding one object. With one pair of
        // braces fewer it would be a plain object.
        return Reply({{"Gateway", {{"rows", {{{"id", 1}, {"host", host}}}}}}});
    }

    // Steps until the Login context has launched, within a bound.
    bool RunUntilLogin()
    {
        for (int frame = 0; frame < 120; ++frame)
        {
            if (ApplicationState::ActiveContext == ContextType::Login) return true;
            engine.StepFrames(1);
        }
        // The loop checks before it steps, so this last look covers the 120th frame.
        return ApplicationState::ActiveContext == ContextType::Login;
    }

    std::vector<std::string> LoadedSceneNames()
    {
        std::vector<std::string> names;
        for (vexa::platform::Scene* scene : engine.Scenes().LoadedScenes()) names.push_back(scene->Name());
        return names;
    }

    // Declared first, so it is built before the other members and destroyed after them; the sound
    // manager is constructed with a reference to it.
    vexa::platform::Engine engine;
    TemporaryFolder readOnly;
    TemporaryFolder persistent;
    std::shared_ptr<vexa::platform::FakeHttpClient> http = std::make_shared<vexa::platform::FakeHttpClient>();
    std::shared_ptr<vexa::platform::MemoryPreferences> preferences =
        std::make_shared<vexa::platform::MemoryPreferences>();
    std::shared_ptr<vexa::platform::GameServiceSignInStandIn> signIn =
        std::make_shared<vexa::platform::GameServiceSignInStandIn>();
    std::shared_ptr<main::ClientServices> services = std::make_shared<main::ClientServices>();
    std::shared_ptr<vexa::platform::Context> root;
    // Scene ids in the order the switch signal was dispatched, repeats included, which lets tests
    // count the switches.
    std::vector<std::int32_t> switches;
    double startupAt = -1.0;
    double gatewayAt = -1.0;
    std::string startupError;
    std::vector<vexa::platform::SignalConnection> connections;
};

}  // namespace vexa::game::testing
