/*
 * Assembles the root context in three phases that build on each other. MapBindings fills the
 * injector: first what the scan finds, then the fixed table, then the host's services and its
 * optional hook. PostBindings reads the settings, applies them to the sound and creates the
 * singletons that must exist early, so it needs complete bindings and the tick controller made in
 * the first phase. Launch shows the loading overlay and opens the asset bundles; success
 * dispatches StartupSignal, while failure ends in FailStartup.
 */
#include "app/main/MainContext.h"

#include "app/contexts/ContextController.h"
#include "app/modals/DialogManager.h"
#include "app/tick/ITimerController.h"
#include "app/main/GameApplicationStateListener.h"
#include "app/main/GameLogger.h"
#include "app/main/MainConstants.h"
#include "app/main/StartTrainingRaceFailedSignal.h"
#include "app/modals/OverlayManager.h"
#include "app/modals/PopupManager.h"
#include "app/contexts/SceneLoader.h"
#include "app/settings/SettingsFile.h"
#include "app/tick/TickController.h"
#include "app/tick/TimerController.h"
#include "app/main/UiAnimationController.h"
#include "data/services/AdService.h"
#include "data/api/ApiResponse.h"
#include "data/services/FacebookService.h"
#include "data/api/GameRemoteService.h"
#include "data/stores/IEntityModel.h"
#include "data/api/IRemoteService.h"
#include "data/services/IServiceLocator.h"
#include "data/stores/ITeamModel.h"
#include "data/services/ILatencyTrackingService.h"
#include "data/ITickController.h"
#include "data/IUiAnimationController.h"
#include "data/services/LatencyTrackingService.h"
#include "data/services/NotificationService.h"
#include "data/MainSignals.h"
#include "data/MainValueObjects.h"
#include "data/stores/ServerModel.h"
#include "data/services/ServiceLocator.h"
#include "data/socket/SocketService.h"
#include "data/socket/SocketStateController.h"
#include "data/stores/TeamModel.h"
#include "data/services/TrackingService.h"
#include "framework/assets/AssetManager.h"
#include "framework/assets/IAssetManager.h"
#include "framework/NLog.h"
#include "framework/behaviours/RoutineRunner.h"
#include "platform/audio/ISoundManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/device/ApplicationPaths.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/IAnalytics.h"
#include "platform/device/IGameServiceSignIn.h"
#include "platform/device/ILocalNotifications.h"
#include "platform/device/INativeAlert.h"
#include "platform/device/IPreferences.h"
#include "platform/device/IProtectedStorage.h"
#include "platform/device/IRewardedVideoAds.h"
#include "platform/device/IShareSheet.h"
#include "platform/device/ISocialNetwork.h"
#include "platform/device/IStoreBilling.h"
#include "platform/device/IUrlOpener.h"
#include "platform/ioc/SignalBindings.h"
#include "platform/net/IHttpClient.h"
#include "platform/net/IWebSocketClientFactory.h"

namespace vexa::game::main
{
namespace
{
// The first progress value Launch dispatches, before the asset manager has reported anything of
// its own.
constexpr float LaunchProgress = 0.3f;
constexpr vexa::platform::SignalScope CrossContext = vexa::platform::SignalScope::CrossContext;
using vexa::platform::BindSignals;
using vexa::platform::BindUnbound;

// The key is the exact pointer type of the ClientServices field, so changing a field's type
// changes what has to be injected. A service the host left null gets no binding at all, instead of
// a binding that holds null.
template <typename T>
void BindShared(vexa::platform::Injector& injector, const std::shared_ptr<T>& value)
{
    if (value != nullptr) injector.Bind<T>().ToValue(value).CrossContext();
}
}  // namespace

// A null argument becomes an empty ClientServices, so _services is never null and the methods
// below dereference it unchecked. Only its single members have to be tested.
MainContext::MainContext(vexa::platform::ContextView& contextView,
                         std::shared_ptr<const ClientServices> services)
    : Context(contextView)
    , _services(services ? std::move(services) : std::make_shared<const ClientServices>())
{
}

void MainContext::MapBindings()
{
    // Has to come before the BindUnbound calls below: they fill in just the signals that no
    // command declaration has bound, and that is settled only after the scan.
    Scan("VEXA.Game.Main");
    auto& injector = GetInjector();

    // The table of the Main bindings, in its order. The race setup model, whose area lies above this one, is
    // bound by the assembly.
    if (vexa::platform::GameObject* view = ContextViewObject())
    {
        // The timers are a component of the context view's object and so share its life; the
        // injector is given a reference under the interface key. When there is no view object,
        // ITimerController stays unbound, which is why OutdatedClientCommand tests its timer
        // controller before using it.
        auto& timers = view->AddComponent<tick::TimerController>();
        injector.Bind<tick::ITimerController>()
            .ToValue(static_cast<tick::ITimerController&>(timers))
            .CrossContext();
    }
    BindSignals<EnterContextSignal, ExitContextSignal, FinishedExitContextSignal>(injector, CrossContext);
    // Bindings without CrossContext belong to this context alone. Those marked with it are shared
    // with the other contexts, so dropping the mark from a service that a sub-context injects
    // would break that context.
    injector.Bind<GameLogger>().ToSingleton();
    injector.Bind<GameApplicationStateListener>().ToSingleton();
    injector.Bind<ApiResponse>();
    injector.Bind<contexts::ContextController>().ToSingleton();
    injector.Bind<SocketStateController>().ToSingleton();
    injector.Bind<IAssetManager>().To<AssetManager>().ToSingleton().CrossContext();
    injector.Bind<IDialogManager>().To<modals::DialogManager>().ToSingleton().CrossContext();
    injector.Bind<IOverlayManager>().To<modals::OverlayManager>().ToSingleton().CrossContext();
    injector.Bind<IPopupManager>().To<modals::PopupManager>().ToSingleton().CrossContext();
    injector.Bind<IServiceLocator>().To<ServiceLocator>().ToSingleton().CrossContext();
    // The remote service and the notification handling stop the tick through its interface: one instance
    // under both keys, injected once the bindings are complete.
    _tickController = std::make_shared<tick::TickController>();
    injector.Bind<tick::TickController>().ToValue(_tickController).CrossContext();
    injector.Bind<ITickController>().ToValue(_tickController).CrossContext();
    injector.Bind<IRoutineRunner>().To<RoutineRunner>().ToSingleton().CrossContext();
    injector.Bind<contexts::ISceneLoader>().To<contexts::SceneLoader>().ToSingleton().CrossContext();
    injector.Bind<IFacebookService>().To<FacebookService>().ToSingleton().CrossContext();
    injector.Bind<IAdService>().To<AdService>().ToSingleton().CrossContext();
    injector.Bind<IRemoteService>().To<GameRemoteService>().ToSingleton().CrossContext();
    injector.Bind<INotificationService>().To<NotificationService>().ToSingleton().CrossContext();
    injector.Bind<ITrackingService>().To<TrackingService>().ToSingleton().CrossContext();
    injector.Bind<ILatencyTrackingService>().To<LatencyTrackingService>().ToSingleton().CrossContext();
    // Three models share the IEntityModel key, and only the name tells them apart. An injection
    // has to ask for the same ModelTypes name that is used here.
    injector.Bind<IEntityModel>().To<AccountModel>().ToSingleton().ToName(ModelTypes::Account).CrossContext();
    injector.Bind<IEntityModel>()
        .To<GameDataModel>()
        .ToSingleton()
        .ToName(ModelTypes::GameData)
        .CrossContext();
    injector.Bind<IEntityModel>().To<ShopModel>().ToSingleton().ToName(ModelTypes::Shop).CrossContext();
    injector.Bind<ITeamModel>().To<TeamModel>().ToSingleton().ToName(ModelTypes::Team).CrossContext();
    injector.Bind<IServerModel>().To<ServerModel>().ToSingleton().CrossContext();
    injector.Bind<ISocketService>().To<SocketService>().ToSingleton().CrossContext();
    injector.Bind<IUiAnimationController>().To<UiAnimationController>().ToSingleton().CrossContext();
    BindSharedSignals();
    BindSignals<StartTrainingRaceFailedSignal>(injector, CrossContext);
    // Signals that fire a command are bound by the scan from their command's declaration. Until a command
    // of this build declares one, the signal is bound here as it would be, so that dispatching it is
    // harmless.
    BindUnbound<StartupSignal, SuspendSignal, HandleNotificationSignal, AskForAccountOverrideSignal,
                AskForFacebookAccountOverrideSignal, AskForNotificationsSignal, AskForReviewSignal>(injector);
    // This group gets the cross-context scope, unlike the one above. LogClientErrorSignal,
    // RestartAppSignal and OutdatedClientSignal already have commands declared under
    // "VEXA.Game.Main.Config", with CommandOptions::CrossContext as the matching scope, so their
    // entries here are only the fallback.
    BindUnbound<TickSignal, LogClientErrorSignal, RestartAppSignal, TriggerMaintenanceSignal,
                OutdatedClientSignal, SwitchContextSignal, ConnectToGameServiceSignal,
                DisconnectFromGameServiceSignal, ConnectToFacebookSignal, DisconnectFromFacebookSignal,
                SetGameServicePlayerIdSignal, SetFacebookEmailSignal, SetFacebookIdSignal, StartRaceSignal,
                StartTrainingRaceSignal, GetRaceRewardSignal, LogLatenciesSignal, CollectRaceRewardSignal,
                RequestRematchSignal, ReadyForRematchSignal, ShowFloatingInfoSignal, SaveSettingsSignal>(
        injector, CrossContext);
    // The host's services must be bound in this phase, because PostBindings creates objects that
    // inject them: GameLogger, for one, asks for DeviceInfo and IProtectedStorage.
    BindHostServices();
    // The host's hook comes last, so it finds all the bindings above in place. It is optional, and
    // an empty function is skipped.
    if (_services->BindSharedAreas) _services->BindSharedAreas(injector);
}

// These signals are bound directly, with no command expected behind them, and reach their
// listeners across contexts. Launch dereferences SceneLoadingProgressSignal and
// ShowLoadingOverlaySignal without a null test, so those two must stay in the list.
void MainContext::BindSharedSignals()
{
    BindSignals<DeliverRaceRewardSignal, GameServiceStatusChanged, FacebookStatusChanged, GoBackSignal,
                InputSubmitSignal, SceneLoadingProgressSignal, RaceRewardCollectedSignal,
                OpponentRematchRequestSignal, StartedRaceSignal, AccountingNotificationSignal,
                AchievementNotificationSignal, AdSalesNotificationSignal, BankNotificationSignal,
                CardOfferSlotNotificationSignal, OfferSlotNotificationSignal,
                CollectionCardNotificationSignal, FoundCollectionCardsNotificationSignal,
                InboxNotificationSignal, ProgressionNotificationSignal, LeftTeamNotificationSignal,
                JoinedTeamNotificationSignal, SetMainViewVisibilitySignal, ShowActivityIndicatorSignal,
                ShowLoadingOverlaySignal, SpecialShopOfferSlotNotificationSignal,
                ServerStatusNotificationSignal, TeamNotificationSignal, TeamMemberNotificationSignal,
                TeamStreamItemAddedSignal, TeamStreamItemRemovedSignal, TeamStreamItemUpdatedSignal,
                TeamStreamDonationLimitReachedSignal, TeamTokensToolboxNotificationSignal,
                ToolboxSlotNotificationSignal, TrophiesNotificationSignal, TutorialNotificationSignal,
                UserConfigNotificationSignal, QuestSlotNotificationSignal, DecreaseChatBadgeCounterSignal,
                UiAnimationSignal, SeasonParticipationNotificationSignal, ChallengeSlotNotificationSignal,
                ActiveBoosterNotificationSignal, RoleChangedSignal>(GetInjector(), CrossContext);
}

// Each service is optional on its own: BindShared passes over the null ones, so a host may provide
// any subset. A new ClientServices member becomes injectable only once it has a line here.
void MainContext::BindHostServices()
{
    auto& injector = GetInjector();
    const ClientServices& services = *_services;
    BindShared(injector, services.HttpClient);
    BindShared(injector, services.WebSocketClientFactory);
    BindShared(injector, services.Preferences);
    BindShared(injector, services.ProtectedStorage);
    BindShared(injector, services.Device);
    BindShared(injector, services.Paths);
    BindShared(injector, services.SoundManager);
    BindShared(injector, services.GameServiceSignIn);
    BindShared(injector, services.LocalNotifications);
    BindShared(injector, services.Analytics);
    BindShared(injector, services.RewardedVideoAds);
    BindShared(injector, services.SocialNetwork);
    BindShared(injector, services.StoreBilling);
    BindShared(injector, services.NativeAlert);
    BindShared(injector, services.ShareSheet);
    BindShared(injector, services.UrlOpener);
    BindShared(injector, services.RemoteSettings);
    BindShared(injector, services.SocialNetworkOptions);
}

// The order matters: settings first, then the sound that depends on them, then the tick
// controller's injections, and only then the early singletons.
void MainContext::PostBindings()
{
    auto& injector = GetInjector();

    // Without Paths the file is not read and the defaults of SettingsVo are bound. The object is
    // shared, so whoever injects SettingsVo works on the same values that are applied to the sound
    // below.
    auto settings = std::make_shared<SettingsVo>();
    if (_services->Paths != nullptr)
        *settings = settings::SettingsFile::Read(
            settings::SettingsFile::PathIn(_services->Paths->PersistentDataPath));
    injector.Bind<SettingsVo>().ToValue(settings).CrossContext();

    // A raw pointer is enough, since _services keeps the sound manager alive as long as this
    // context.
    vexa::platform::ISoundManager* sound = _services->SoundManager.get();
    if (sound != nullptr)
    {
        sound->SetIgnoreSceneLoads(true);
        sound->SetDebugOutput(false);
        // Settings only switch things off here. With PlayMusic false and PlaySfx true,
        // SetMusicEnabled(false) is the single call made, and the effects keep whatever state the
        // manager started with.
        if (!settings->PlayMusic) sound->SetMusicEnabled(false);
        if (!settings->PlaySfx) sound->SetEffectsEnabled(false);
    }

    // This object was created by hand in MapBindings, so its injections are filled explicitly.
    // That waits until the bindings are complete, and it comes before the remote service is
    // created, which stops the tick through this same instance.
    injector.InjectInto(*_tickController);
    // Created now so that their own set-up runs before anything else happens: the logger hears the log from
    // here on, the listener hears the application's pauses.
    injector.Get<GameLogger>();
    injector.Get<GameApplicationStateListener>();
    // Get is called for its effect of creating the object. The results can be dropped because the
    // bindings are singletons: later injections receive these same instances.
    injector.Get<IRemoteService>();
    injector.Get<IDialogManager>();
    injector.Get<IOverlayManager>();
    injector.Get<IPopupManager>();
    injector.Get<SocketStateController>();

    // Requested after the settings have reached the manager, so a player who turned effects off
    // has them disabled before this one is asked for.
    if (sound != nullptr) sound->PlayEffect(MainConstants::SplashScreenSound);
    Context::PostBindings();
}

// Loading is asynchronous: this method returns once the callbacks are attached, and the start-up
// goes on from whichever of them is called.
void MainContext::Launch()
{
    auto& injector = GetInjector();
    auto progress = injector.Get<SceneLoadingProgressSignal>();
    progress->Dispatch(LaunchProgress);
    injector.Get<ShowLoadingOverlaySignal>()->Dispatch(true);

    auto assets = injector.Get<IAssetManager>();
    auto startup = injector.Get<StartupSignal>();
    // Checked before loading begins, because without either one the start-up could never be
    // completed. The overlay is already showing by then, so FailStartup has to end the attempt.
    if (assets == nullptr || startup == nullptr)
    {
        FailStartup("the asset manager or the start-up signal is not bound");
        return;
    }
    // Progress set through this sink and progress of the bundle loading go to the same signal,
    // with their values unchanged. The lambdas hold the signal itself and not this context.
    assets->SetLoadingProgressSink([progress](float value) { progress->Dispatch(value); });
    // The failure callback may outlive the context. A weak pointer neither keeps the context alive
    // nor lets the callback touch a destroyed one; if the lock fails, the error is dropped.
    std::weak_ptr<Context> weakSelf = weak_from_this();
    assets->LoadAssetBundles()
        ->Progress([progress](float value) { progress->Dispatch(value); })
        .Then([startup] { startup->Dispatch(); })
        .Fail([weakSelf](const std::string& error) {
            if (auto self = std::static_pointer_cast<MainContext>(weakSelf.lock()))
                self->FailStartup("the asset bundles did not open: " + error);
        });
}

// The error is logged first, so the reason is recorded whichever way the run ends. A host callback
// replaces the engine's Quit, which means a host that sets one decides itself what happens next.
// With neither a callback nor a current engine, the log entry is all that remains.
void MainContext::FailStartup(const std::string& reason)
{
    NLog::LogErrorFormat("start-up failed: {0}", reason);
    if (_services->OnStartupFailed)
        _services->OnStartupFailed(reason);
    else if (auto* engine = vexa::platform::Engine::TryCurrent())
        engine->Quit();
}

}  // namespace vexa::game::main
