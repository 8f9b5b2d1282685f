#include "app/main/StartupCommand.h"

#include "app/main/MainConstants.h"
#include "data/api/ApiCalls.h"
#include "data/rows/ServerConfigRows.h"
#include "framework/NLog.h"
#include "framework/behaviours/RoutineRunner.h"
#include "framework/Scenes.h"
#include "framework/views/OwnerLife.h"
#include "platform/ioc/CommandOptions.h"
#include "platform/ioc/DeclarationRegistry.h"
#include "platform/ioc/Declarations.h"
#include "platform/tween/Tweens.h"

#include <memory>

namespace vexa::game::main
{

void StartupCommand::Execute()
{
    Retain();
    _authenticated = false;

    MainConstants::SetVersion(DeviceInfo ? std::string_view(DeviceInfo->AppVersion) : std::string_view{});
    // Multi-touch: the headless input has a single pointer, so there is nothing to switch off.
    vexa::platform::Tweens::CancelAll();
    vexa::platform::Tweens::Init(TweenCapacity);
    if (auto notifications = Injector ? Injector->TryGet<INotificationService>() : nullptr)
        notifications->DiscardReceivedNotifications();

    const bool useGameService = SettingsVo && SettingsVo->UseGameService;
    if (!useGameService || !GameServiceSignIn || !GameServiceSignIn->IsAvailable() ||
        GameServiceSignIn->IsSignedIn())
    {
        CallGateway();
        return;
    }
    WaitForSignIn();
}

void StartupCommand::WaitForSignIn()
{
    _fallbackDelayCalled = false;
    authTweenId = vexa::platform::Tweens::DelayedCall(SignInFallbackSeconds,
                                                      WhileAlive(this, [this] { OnFallbackDelay(); }))
                      .Id();
    _signInListener = GameServiceSignIn->AddStatusListener(WhileAlive(
        this,
        [this](const vexa::platform::GameServiceStatusEvent& statusEvent) { OnSignInStatus(statusEvent); }));
    GameServiceSignIn->SignIn();
}

void StartupCommand::OnFallbackDelay()
{
    _fallbackDelayCalled = true;
    CallGateway();
}

void StartupCommand::OnSignInStatus(const vexa::platform::GameServiceStatusEvent& statusEvent)
{
    using vexa::platform::GameServiceStatus;
    const bool failed = !statusEvent.Error.empty();
    // "Authenticating" comes before the final answer: it must neither stop the fallback nor turn the
    // sign-in off for later starts.
    if (statusEvent.Status == GameServiceStatus::Authenticating && !failed) return;
    vexa::platform::Tweens::Cancel(authTweenId);
    if (_fallbackDelayCalled || _authenticated || _gatewayCalled) return;
    if (statusEvent.Status == GameServiceStatus::Authenticated && !failed)
    {
        _authenticated = true;
        CallGateway();
        return;
    }
    if (SettingsVo) SettingsVo->UseGameService = false;
    if (SaveSettingsSignal) SaveSettingsSignal->Dispatch();
    CallGateway();
}

void StartupCommand::CallGateway()
{
    // Aborted (a restart during the sign-in wait) or asked already.
    if (_gatewayCalled || HasEnded()) return;
    _gatewayCalled = true;
    BlockInput = false;
    Call(ApiCalls::Gateway);
}

void StartupCommand::OnCompleted(const EntityList& entities)
{
    if (auto gateway = entities.GetElement<GatewayEntity>())
    {
        // The remote service refuses anything but a plain host (and logs it); the default host then stays.
        if (RemoteService) RemoteService->SetHost(gateway->host);
    }
    else
    {
        NLog::LogWarning("the gateway reply holds no Gateway row; the default API host stays");
    }
    SwitchToLogin();
    RemoteCommand::OnCompleted(entities);
}

void StartupCommand::OnFailed(const EntityList* entities)
{
    NLog::LogWarning("the gateway call failed; logging in against the default API host");
    StopListeningToSignIn();
    // The remote service opens its dialog only after this callback: the routine looks from the next frame.
    const auto dialogs = Injector ? Injector->TryGet<IDialogManager>() : nullptr;
    const auto runner = Injector ? Injector->TryGet<IRoutineRunner>() : nullptr;
    if (!_switched && dialogs != nullptr && runner != nullptr && SwitchContextSignal)
    {
        _switched = true;
        // A maintenance answer, whose handling comes right after this callback, switches to the Maintenance
        // scene instead: the late switch to Login must not override it.
        auto maintenance = std::make_shared<bool>(false);
        vexa::platform::SignalConnection onMaintenance;
        if (TriggerMaintenanceSignal)
            onMaintenance = TriggerMaintenanceSignal->AddListener([maintenance] { *maintenance = true; });
        runner->StartRoutine(SwitchToLoginOnceAnswered(dialogs, SwitchContextSignal.Shared(), maintenance,
                                                       std::move(onMaintenance)));
    }
    else
        SwitchToLogin();
    RemoteCommand::OnFailed(entities);
}

vexa::platform::Routine StartupCommand::SwitchToLoginOnceAnswered(
    std::weak_ptr<IDialogManager> dialogs, std::weak_ptr<::vexa::game::SwitchContextSignal> switchContext,
    std::shared_ptr<const bool> maintenance, vexa::platform::SignalConnection onMaintenance)
{
    // Logging in would close the dialog before the player could answer it.
    co_await vexa::platform::WaitUntil{[&dialogs] {
        const std::shared_ptr<IDialogManager> manager = dialogs.lock();
        return manager == nullptr || manager->Count() == 0;
    }};
    onMaintenance.Disconnect();
    if (*maintenance) co_return;
    if (const auto signal = switchContext.lock()) signal->Dispatch(Scenes::Login);
}

void StartupCommand::SwitchToLogin()
{
    StopListeningToSignIn();
    if (_switched) return;
    _switched = true;
    SwitchContextSignal->Dispatch(Scenes::Login);
}

void StartupCommand::StopListeningToSignIn()
{
    // Later status changes have nothing left to decide.
    if (_signInListener && GameServiceSignIn) GameServiceSignIn->RemoveStatusListener(*_signInListener);
    _signInListener.reset();
}

}  // namespace vexa::game::main

VEXA_IOC_DECLARE("VEXA.Game.Main.Config")
{
    using namespace vexa::game;
    declare.Fires<StartupSignal, main::StartupCommand>(vexa::platform::CommandOptions::Once);
}
