#include "runner/GameClient.h"

#include "platform/ioc/Injector.h"
#include "race/logic/track/RaceSetupModel.h"
#include "race/view/RaceResultMediator.h"
#include "race/view/RaceSounds.h"

#include "runner/ClientScenes.h"
#include "app/main/MainBootstrap.h"
#include "app/main/MainConstants.h"
#include "home/garage/GarageSounds.h"
#include "home/progression/ProgressionSounds.h"
#include "home/shop/ShopSounds.h"
#include "home/shell/HomeConstants.h"
#include "home/shell/HomeHeaderView.h"
#include "data/api/IRemoteService.h"
#include "framework/assets/CarVisualAssets.h"
#include "framework/assets/SignalHornClips.h"
#include "framework/NLog.h"
#include "framework/Scenes.h"
#include "framework/localisation/Translator.h"
#include "platform/audio/SoundManager.h"
#include "platform/core/Engine.h"
#include "platform/device/AnalyticsStandIn.h"
#include "platform/device/ApplicationPaths.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/GameServiceSignInStandIn.h"
#include "platform/device/LocalNotificationsStandIn.h"
#include "platform/device/NativeAlertStandIn.h"
#include "platform/device/Preferences.h"
#include "platform/device/ProtectedStorage.h"
#include "platform/device/RewardedVideoAdsStandIn.h"
#include "platform/device/ShareSheetStandIn.h"
#include "platform/device/SocialNetworkStandIn.h"
#include "platform/device/StoreBillingStandIn.h"
#include "platform/device/UrlOpenerStandIn.h"
#include "platform/ioc/Context.h"
#include "platform/net/BeastWebSocketClientFactory.h"
#include "platform/net/CurlHttpClient.h"

#include <algorithm>
#include <thread>

namespace vexa::runner
{

using namespace vexa::game;
namespace
{
constexpr const char* CredentialsFolderName = "credentials";
constexpr const char* LanguageBundlePath = "AssetBundles/language";
// Long enough for a network thread to post, short enough to keep frames coming.
constexpr std::chrono::milliseconds NetworkPause{1};

// A reference the contexts may share without owning: the client destroys the object itself.
template <typename T>
std::shared_ptr<T> Unowned(T& object)
{
    // Uses the aliasing constructor with an empty owner: the result points at the object but
    // counts no references and deletes nothing. The object must outlive every copy, and a weak_ptr
    // made from one counts as expired from the start.
    return std::shared_ptr<T>(std::shared_ptr<T>(), &object);
}
}  // namespace

GameClient::GameClient(vexa::platform::Engine& engine, GameClientOptions options)
    : _engine(engine)
    , _options(std::move(options))
    , _services(std::make_shared<game::main::ClientServices>())
{
    using namespace vexa::platform;
    // A copy, so the options stay as given. The separate CaFile option overwrites the one inside
    // Net, and both the HTTP and the web socket transport use the result.
    NetSettings net = _options.Net;
    net.CaFile = _options.CaFile.string();
    _httpClient = std::make_unique<CurlHttpClient>(engine.Dispatcher(), net);

    game::main::ClientServices& services = *_services;
    services.HttpClient = Unowned<IHttpClient>(*_httpClient);
    // The socket service owns the clients this makes and ends them with the Main context.
    services.WebSocketClientFactory = std::make_shared<BeastWebSocketClientFactory>(engine.Dispatcher(), net);
    services.Preferences = std::make_shared<Preferences>(_options.DataFolder);
    // Kept in its own folder below the data folder: "/data/run" gives "/data/run/credentials".
    services.ProtectedStorage =
        std::make_shared<ProtectedStorage>(_options.DataFolder / CredentialsFolderName);

    // The game's device id is the "uid" preference the login makes; the engine's own identifier is not used.
    services.Device = std::make_shared<DeviceInfo>(DeviceInfo::FromEnvironment());
    services.Paths = std::make_shared<ApplicationPaths>(
        ApplicationPaths{_options.DataFolder, _options.ReadOnlyDataFolder});
    auto sound = std::make_shared<SoundManager>(engine);
    // The clips the run plays; a name that is not registered plays nothing and warns.
    sound->RegisterClip(std::string(game::main::MainConstants::SplashScreenSound),
                        game::main::MainConstants::SplashScreenSoundSeconds);
    using game::home::shell::HomeConstants;
    sound->RegisterClip(std::string(HomeConstants::SwipeSound), HomeConstants::SwipeSoundSeconds);
    sound->RegisterClip(std::string(HomeConstants::RaceStartButtonSound),
                        HomeConstants::RaceStartButtonSoundSeconds);
    sound->RegisterClip(std::string(HomeConstants::LookingForOpponentSound),
                        HomeConstants::LookingForOpponentSoundSeconds);
    // Accepts any table whose entries have a Name and Seconds, so the areas can each keep their
    // own clip type. Only the name and length are registered here.
    const auto registerClips = [&sound](const auto& clips) {
        for (const auto& clip : clips) sound->RegisterClip(std::string(clip.Name), clip.Seconds);
    };
    registerClips(game::race::view::RaceSoundClips);
    registerClips(game::race::view::RaceCameraSoundClips);
    registerClips(game::race::view::ProjectileSoundClips);
    registerClips(game::race::view::RaceResultSounds::Clips);
    registerClips(game::home::shell::HomeHeaderView::SoundClips);
    registerClips(game::home::garage::GarageSoundClips);
    registerClips(game::SignalHornClips);
    registerClips(game::home::progression::ProgressionSoundClips);
    registerClips(game::home::shop::ShopSoundClips);
    services.SoundManager = sound;

    // The outside services answer on their own, one frame later, as an SDK would.
    IMainThreadDispatcher* dispatcher = &engine.Dispatcher();
    auto signIn = std::make_shared<GameServiceSignInStandIn>(dispatcher);
    // Outcomes are set in advance for this and the following services, so a run does not stop to
    // wait for a person to sign in, pay or choose.
    signIn->SetAutomaticOutcome(GameServiceStatus::Authenticated);
    services.GameServiceSignIn = signIn;
    auto notifications = std::make_shared<LocalNotificationsStandIn>(dispatcher);
    notifications->SetAutomaticAuthorization(NotificationAuthorizationStatus::Authorized);
    services.LocalNotifications = notifications;
    services.Analytics = std::make_shared<AnalyticsStandIn>();
    auto ads = std::make_shared<RewardedVideoAdsStandIn>(dispatcher);
    ads->SetAutomaticOutcome(AdResult::Completed);
    services.RewardedVideoAds = ads;
    auto social = std::make_shared<SocialNetworkStandIn>(dispatcher);
    social->SetAutomaticLoginOutcome(SocialLoginStatus::Success);
    services.SocialNetwork = social;
    auto store = std::make_shared<StoreBillingStandIn>(dispatcher);
    store->SetAutomaticOutcome(PurchaseOutcome::Succeeded);
    services.StoreBilling = store;
    auto alert = std::make_shared<NativeAlertStandIn>(dispatcher);
    alert->SetAutomaticChoice(0);
    services.NativeAlert = alert;
    auto share = std::make_shared<ShareSheetStandIn>(dispatcher);
    share->SetAutomaticResult(ShareResult::Shared);
    services.ShareSheet = share;
    services.UrlOpener = std::make_shared<UrlOpenerStandIn>();

    auto remote = std::make_shared<game::RemoteServiceSettings>();
    // An empty option keeps the default address of the settings object. The graph host below has
    // no such test and is passed on as it is.
    if (!_options.GatewayHost.empty()) remote->DefaultGameUrl = _options.GatewayHost;
    services.RemoteSettings = remote;
    services.SocialNetworkOptions =
        std::make_shared<game::SocialNetworkSettings>(game::SocialNetworkSettings{_options.GraphHost});

    // Bound as a cross-context singleton so that the contexts work with the same setup model: what
    // one writes before a race, the Race context can read.
    services.BindSharedAreas = [](vexa::platform::Injector& injector) {
        injector.Bind<game::race::logic::IRaceSetupModel>()
            .To<game::race::logic::RaceSetupModel>()
            .ToSingleton()
            .CrossContext();
    };
    // Captures this, so it may only be called while the client exists. It records the reason and
    // asks the engine to quit, but it does not end a RunUntil in progress, which looks only at its
    // own condition and the clock.
    services.OnStartupFailed = [this](const std::string& reason) {
        _startupError = reason;
        _engine.Quit();
    };
}

GameClient::~GameClient()
{
    // Requests still awaited fail now, so that the commands waiting for them end with the run. Then the
    // contexts end with their scenes and let go of the services; the transports stop last, while the
    // engine that receives their completions still exists.
    if (auto* bootstrap = _engine.FindObjectOfType<game::main::MainBootstrap>())
        if (vexa::platform::Context* main = bootstrap->GetContext(); main != nullptr && !main->HasEnded())
            if (auto remote = main->GetInjector().TryGet<game::IRemoteService>()) remote->AbortAll();
    // Has to come before the two resets below, because objects in the scenes may still use the
    // services and the HTTP client while they end.
    _engine.Scenes().UnloadAllNow();
    // Gives up the client's own share. Once no other owner is left, the weak pointer kept in the
    // registration of the Main scene yields null.
    _services.reset();
    // Last, since the services pointed to this client without owning it.
    _httpClient.reset();
}

bool GameClient::Start()
{
    // A repeated call sets nothing up again and only reports whether start-up has failed so far.
    if (_started) return !StartupFailed();
    _started = true;

    const vexa::platform::DeviceInfo& device = *_services->Device;
    Translator::Sources texts;
    texts.languageBundle = _options.ReadOnlyDataFolder / LanguageBundlePath;
    texts.preferences = _services->Preferences.get();
    texts.deviceRegion = device.RegionCode;
    // Language and region are joined to a culture name: "de" and "AT" give "de-AT".
    texts.deviceCulture = device.LanguageCode + "-" + device.RegionCode;
    Translator::Configure(std::move(texts));
    // The car visuals find their shaders by name.
    RacerAsset::RegisterShaders();
    // Checked before any scene is registered, so a run without texts ends here with the reason
    // stored and no scene loaded.
    if (const std::string& error = Translator::Instance().LoadError(); !error.empty())
    {
        _startupError = "the texts cannot be loaded: " + error;
        NLog::LogErrorFormat("start-up failed: {0}", _startupError);
        return false;
    }

    // Registration must precede the load, which looks the Main scene up by its build index.
    ClientScenes::Register(_engine.Scenes(), _services, _options.ExtendMainScene);
    _engine.Scenes().LoadScene(game::Scenes::Main);
    return true;
}

void GameClient::Step(int frames)
{
    for (int i = 0; i < frames; ++i) StepOnce();
}

void GameClient::StepOnce()
{
    // Each frame advances game time by a fixed step, however long it really took: 60 frames per
    // second gives about 0.0167 s. The lower bound of 1 avoids dividing by zero and turns a zero
    // or negative rate into a step of one second.
    _engine.StepApplication(1.0 / std::max(1, _engine.GetTimeState().targetFrameRate));
}

// Returns true as soon as the condition holds and false once the time is up. The condition comes
// first, so one that already holds succeeds even with a limit of zero. It can be called twice per
// frame and should therefore be cheap and free of side effects.
bool GameClient::RunUntil(const std::function<bool()>& condition, std::chrono::milliseconds wallClockLimit)
{
    // Measured in real time, not game time, on a clock that system time changes do not move. It is
    // read only between frames, so one long frame can overrun the limit.
    const auto deadline = std::chrono::steady_clock::now() + wallClockLimit;
    while (!condition())
    {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        // Frames follow each other without a pause while the dispatcher has work, so game time can
        // run ahead of real time: 120 frames at a rate of 60 are two seconds of game time, however
        // quickly they pass.
        StepOnce();
        // While paused the completions wait for the next frame, so there is nothing to hurry for.
        if (!condition() && (_engine.IsPaused() || _engine.Dispatcher().Empty()))
            std::this_thread::sleep_for(NetworkPause);
    }
    return true;
}

}  // namespace vexa::runner
