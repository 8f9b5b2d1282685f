#include "app/login/InitCommand.h"

#include "app/login/LoginSignals.h"
#include "app/login/LoginTokenStore.h"
#include "app/main/RestartAppCommand.h"
#include "data/rows/AccountRows.h"
#include "data/api/ApiCalls.h"
#include "data/ApplicationState.h"
#include "data/services/CryptoService.h"
#include "data/rows/CardRows.h"
#include "data/api/EntityParamKeys.h"
#include "data/services/INotificationService.h"
#include "data/MainValueObjects.h"
#include "data/rows/RaceRows.h"
#include "data/rows/ServerConfigRows.h"
#include "data/rows/TeamRows.h"
#include "data/rows/ToolboxQuestRows.h"
#include "framework/NLog.h"
#include "framework/Scenes.h"
#include "framework/localisation/StringUtils.h"
#include "framework/localisation/Translator.h"
#include "framework/views/ValueConstants.h"
#include "platform/core/Engine.h"
#include "platform/device/IAnalytics.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/SignalBase.h"

#include <string_view>

namespace vexa::game::login
{
namespace
{
constexpr std::int32_t FirstTutorialTrackId = 0;

// The signal, unless nobody hears it: a build without its command has nothing that would act on it.
template <typename TSignal>
std::shared_ptr<TSignal> HeardSignal(vexa::platform::Injector* injector)
{
    std::shared_ptr<TSignal> signal = injector != nullptr ? injector->TryGet<TSignal>() : nullptr;
    return signal != nullptr && signal->ListenerCount() > 0 ? signal : nullptr;
}

// Between a failed login and the next frame: whatever takes the client over instead of the connection-lost
// dialog. The remote service's own handling of a failed request, a restart and maintenance all follow the
// failure callback within the same reply; a refused reply, a call never sent and a restart that the restart
// command ignored leave the player alone.
struct LoginFailureNotice
{
    std::shared_ptr<IDialogManager> Dialogs;
    std::weak_ptr<vexa::game::RestartAppSignal> Restart;
    vexa::platform::SignalConnection OnSwitch;
    bool TakenOver = false;

    void Decide()
    {
        OnSwitch.Disconnect();
        if (TakenOver || ApplicationState::CurrentLoginState != LoginState::LoginFailed) return;
        if (Dialogs == nullptr)
        {
            NLog::LogError("The connection-lost dialog was due, but no dialog manager is bound.");
            return;
        }
        // A dialog of the remote service, the restart's retry or the update dialog: the player answers it.
        if (Dialogs->Count() > 0) return;
        NLog::Log("the login failed: waiting for the player's retry");
        main::RestartAppCommand::ShowRetryDialog(*Dialogs, Restart);
    }
};

template <typename T>
void RequireRow(const EntityList& rows, std::vector<std::string>& missing)
{
    if (rows.GetElement<T>() == nullptr) missing.emplace_back(T::TableName);
}

template <typename T>
void StoreFirst(IEntityModel& model, const EntityList& payload)
{
    if (auto row = payload.GetElement<T>()) model.AddOrUpdate<T>(std::move(row));
}

template <typename T>
void StoreAll(IEntityModel& model, const EntityList& payload)
{
    model.AddOrUpdate<T>(payload.OfType<T>());
}
}  // namespace

void InitCommand::Execute()
{
    if (SceneLoadingProgressSignal) SceneLoadingProgressSignal->Dispatch(InitProgress);
    BlockInput = false;
    const std::shared_ptr<::vexa::game::login::InitVo>& initVo = *InitVo;
    Call(ApiCalls::Init, BuildParameters(initVo ? *initVo : ::vexa::game::login::InitVo{}));
}

CallParameters InitCommand::BuildParameters(const ::vexa::game::login::InitVo& initVo) const
{
    CallParameters parameters = CallParameters::object();
    const auto key = [](std::string_view name) { return std::string(name); };
    if (!initVo.LoginToken.empty()) parameters[key(EntityParamKeys::LoginToken)] = initVo.LoginToken;
    if (!initVo.DisplayName.empty()) parameters[key(EntityParamKeys::DisplayName)] = initVo.DisplayName;
    // The game-service player id leaves the device only hashed; without a usable hash it stays on the device.
    if (!initVo.PlayerIdentifier.empty())
    {
        const auto crypto = ServiceLocator ? ServiceLocator->Get<CryptoService>() : nullptr;
        const std::optional<std::string> hash = crypto ? crypto->Hash(initVo.PlayerIdentifier) : std::nullopt;
        if (hash)
            parameters[key(EntityParamKeys::GooglePlayPlayerId)] = *hash;
        else
            NLog::LogError("The login goes without the game-service player id: it cannot be hashed.");
    }
    if (!initVo.DeviceIdentifier.empty())
    {
        parameters[key(EntityParamKeys::DeviceId)] = initVo.DeviceIdentifier;
        parameters[key(EntityParamKeys::DeviceModel)] = initVo.DeviceModel;
    }
    const vexa::platform::DeviceInfo device = DeviceInfo ? *DeviceInfo : vexa::platform::DeviceInfo{};
    parameters[key(EntityParamKeys::RegCode)] = device.RegionCode;
    parameters[key(EntityParamKeys::LangCode)] = device.LanguageCode;
    if (initVo.Platform.empty())
        parameters[key(EntityParamKeys::Platform)] = nullptr;
    else
        parameters[key(EntityParamKeys::Platform)] = initVo.Platform;
    parameters[key(EntityParamKeys::AppVersion)] = device.AppVersion;
    parameters[key(EntityParamKeys::BuildNumber)] = std::to_string(VersionNumber::GetBuildNumber());
    return parameters;
}

std::vector<std::string> InitCommand::MissingRows(const EntityList& payload) const
{
    std::vector<std::string> missing;
    RequireRow<AccountingConfigEntity>(payload, missing);
    RequireRow<GeneralConfigEntity>(payload, missing);
    RequireRow<MarketingConfigEntity>(payload, missing);
    RequireRow<RaceConfigEntity>(payload, missing);
    RequireRow<SeasonConfigEntity>(payload, missing);
    RequireRow<TeamConfigEntity>(payload, missing);
    RequireRow<ToolboxConfigEntity>(payload, missing);
    RequireRow<UrlConfigEntity>(payload, missing);
    const EntityList noAccount;
    const EntityList& account = AccountModel ? AccountModel->Entities() : noAccount;
    RequireRow<AccountingEntity>(account, missing);
    RequireRow<ZentravoxEntity>(account, missing);
    RequireRow<ProgressionEntity>(account, missing);
    RequireRow<UserEntity>(account, missing);
    return missing;
}

void InitCommand::OnCompleted(const EntityList& entities)
{
    const std::vector<std::string> missing = MissingRows(entities);
    if (!missing.empty() || !GameDataModel)
    {
        NLog::LogErrorFormat("The login reply lacks rows the client needs ({0}); the login failed.",
                             missing.empty() ? std::string("no game-data store is bound")
                                             : StringUtils::Implode(", ", missing));
        ApplicationState::CurrentLoginState = LoginState::LoginFailed;
        ShowConnectionLost();
        RemoteCommand::OnCompleted(entities);
        return;
    }

    if (TickController) TickController->StartTicking();
    if (const auto loginToken = entities.GetElement<LoginTokenEntity>())
        LoginTokenStore(ProtectedStorage.Get(), Preferences.Get()).Write(loginToken->token);

    const auto accounting = AccountModel->GetElement<AccountingEntity>();
    const auto serverStatus = AccountModel->GetElement<ZentravoxEntity>();
    if (serverStatus->facebook_active && accounting->v_facebook)
    {
        if (auto connect = HeardSignal<ConnectToFacebookSignal>(Injector.Get()))
            connect->Dispatch();
        else
            NLog::LogWarning(
                "The account is linked to the social network, but this build cannot reconnect it.");
    }

    StoreConfiguration(entities);
    ScheduleReminders();
    StartTrackingAndAds(entities);
    ChooseDestination(entities);
    RemoteCommand::OnCompleted(entities);
}

void InitCommand::OnFailed(const EntityList* entities)
{
    FailLogin();
    RemoteCommand::OnFailed(entities);
}

void InitCommand::FailLogin()
{
    ApplicationState::CurrentLoginState = LoginState::LoginFailed;
    auto notice = std::make_shared<LoginFailureNotice>();
    notice->Dialogs = DialogManager ? DialogManager.Shared() : nullptr;
    if (RestartAppSignal) notice->Restart = RestartAppSignal.Shared();
    // A switch asked for meanwhile (maintenance, a restart carried out) takes the client elsewhere.
    if (SwitchContextSignal)
        notice->OnSwitch =
            SwitchContextSignal->AddListener([taken = &notice->TakenOver](std::int32_t) { *taken = true; });
    vexa::platform::Engine* engine = vexa::platform::Engine::TryCurrent();
    if (engine == nullptr)
    {
        notice->Decide();
        return;
    }
    engine->Dispatcher().Post([notice] { notice->Decide(); });
}

void InitCommand::StoreConfiguration(const EntityList& payload)
{
    IEntityModel& gameData = *GameDataModel;
    StoreFirst<AccountingConfigEntity>(gameData, payload);
    StoreAll<CardDonateAmountEntity>(gameData, payload);
    StoreAll<CustomizationEntity>(gameData, payload);
    StoreFirst<GeneralConfigEntity>(gameData, payload);
    StoreFirst<MarketingConfigEntity>(gameData, payload);
    StoreFirst<RaceConfigEntity>(gameData, payload);
    StoreFirst<SeasonConfigEntity>(gameData, payload);
    StoreFirst<TeamConfigEntity>(gameData, payload);
    StoreFirst<ToolboxConfigEntity>(gameData, payload);
    StoreAll<ToolboxEntity>(gameData, payload);
    StoreAll<ChallengeEntity>(gameData, payload);
    StoreFirst<UrlConfigEntity>(gameData, payload);
    auto unread = payload.GetElement<UnreadTeamStreamEntity>();
    gameData.AddOrUpdate<UnreadTeamStreamEntity>(unread ? unread
                                                        : std::make_shared<UnreadTeamStreamEntity>());
}

void InitCommand::ScheduleReminders()
{
    const auto notifications = Injector ? Injector->TryGet<INotificationService>() : nullptr;
    if (notifications == nullptr) return;
    const std::string title = DeviceInfo ? DeviceInfo->ProductName : std::string();
    const std::string message = Translator::GetTranslation("text_notification_login_reminder");
    notifications->ScheduleLocalNotification(title, message, LoginReminderTag, TimeSpan::FromHours(3 * 24));
    notifications->ScheduleLocalNotification(title, message, ThirdLoginReminderTag,
                                             TimeSpan::FromHours(7 * 24));
    notifications->CancelLocalNotification(SecondLoginReminderTag);
    // A player who has hardly started is reminded after one day already.
    if (AccountModel->GetElement<ProgressionEntity>()->reward_level <= 1)
        notifications->ScheduleLocalNotification(title, message, SecondLoginReminderTag,
                                                 TimeSpan::FromHours(24));
}

void InitCommand::StartTrackingAndAds(const EntityList& payload)
{
    if (TrackingService)
        TrackingService->Init(AccountModel->GetElement<UserEntity>()->id,
                              payload.GetElement<MarketingConfigEntity>());
    SendAnalyticsEvent("Login");
    if (AdService) AdService->Init();
}

void InitCommand::ChooseDestination(const EntityList& payload)
{
    const auto tutorial = AccountModel->GetElement<TutorialEntity>();
    const auto serverStatus = AccountModel->GetElement<ZentravoxEntity>();
    const bool raceRunning = payload.GetElement<RaceEntity>() != nullptr;

    if (tutorial != nullptr && !raceRunning && tutorial->races == 0 && serverStatus->races_active)
    {
        if (auto startTraining = HeardSignal<StartTrainingRaceSignal>(Injector.Get()))
        {
            SendAnalyticsEvent("TutorialStart");
            startTraining->Dispatch(FirstTutorialTrackId);
            return;
        }
        NLog::LogWarning("The first tutorial race is due, but this build has no race; going to Home.");
    }
    else if (raceRunning)
    {
        if (auto startRace = HeardSignal<StartRaceSignal>(Injector.Get()))
        {
            startRace->Dispatch(true);
            return;
        }
        NLog::LogWarning(
            "A race of this player is still running, but this build has no race; going to Home.");
    }
    if (SwitchContextSignal) SwitchContextSignal->Dispatch(Scenes::Home);
}

void InitCommand::SendAnalyticsEvent(std::string_view name)
{
    if (auto analytics = Injector ? Injector->TryGet<vexa::platform::IAnalytics>() : nullptr)
        analytics->CustomEvent(name, nlohmann::json::object());
}

void InitCommand::ShowConnectionLost()
{
    // As for a request that failed: the player confirms, and the app restarts its login.
    if (!DialogManager)
    {
        NLog::LogError("The connection-lost dialog was due, but no dialog manager is bound.");
        return;
    }
    DialogManager->CloseAll();
    main::RestartAppCommand::ShowRetryDialog(
        *DialogManager,
        RestartAppSignal ? RestartAppSignal.Shared() : std::shared_ptr<vexa::game::RestartAppSignal>());
}

VEXA_IOC_DECLARE("VEXA.Game.Login.Config") { declare.Fires<InitSignal, InitCommand>(); }

}  // namespace vexa::game::login
