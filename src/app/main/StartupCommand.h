#pragma once

#include "data/services/INotificationService.h"
#include "platform/ioc/Injector.h"
#include "data/MainSignals.h"
#include "data/MainValueObjects.h"
#include "data/api/RemoteCommand.h"
#include "framework/views/ModalManagers.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/IGameServiceSignIn.h"
#include "platform/core/Routine.h"
#include "platform/ioc/Inject.h"
#include "platform/tween/TweenRecord.h"

#include <memory>
#include <optional>

namespace vexa::game::main
{

// Runs once, after the asset bundles are open: fixes the app version, resets the tweening library, signs
// the player in to the game service when wanted (waiting for a final answer or 10 s), asks the gateway for
// the API host and hands over to the Login context, on success and on failure alike. After a failure that
// asks the player (the connection-lost dialog), the hand-over waits for the answer.
class StartupCommand : public RemoteCommand
{
public:
    static constexpr float SignInFallbackSeconds = 10.0f;
    static constexpr std::size_t TweenCapacity = 256;

    // The notification service is looked up when it is needed: a run without one skips the step.
    vexa::platform::Inject<vexa::platform::Injector> Injector{this};
    vexa::platform::Inject<vexa::platform::IGameServiceSignIn> GameServiceSignIn{this};
    vexa::platform::Inject<vexa::platform::DeviceInfo> DeviceInfo{this};
    vexa::platform::Inject<::vexa::game::SaveSettingsSignal> SaveSettingsSignal{this};
    vexa::platform::Inject<::vexa::game::SettingsVo> SettingsVo{this};
    vexa::platform::Inject<::vexa::game::SwitchContextSignal> SwitchContextSignal{this};

    void Execute() override;

protected:
    void OnCompleted(const EntityList& entities) override;
    void OnFailed(const EntityList* entities) override;

private:
    void WaitForSignIn();
    void OnFallbackDelay();
    void OnSignInStatus(const vexa::platform::GameServiceStatusEvent& statusEvent);
    void CallGateway();
    void SwitchToLogin();
    // Switches to Login once no dialog waits for the player's answer, unless maintenance took over in the
    // meantime. Independent of the command, which the dialog's retry ends.
    static vexa::platform::Routine SwitchToLoginOnceAnswered(
        std::weak_ptr<IDialogManager> dialogs, std::weak_ptr<::vexa::game::SwitchContextSignal> switchContext,
        std::shared_ptr<const bool> maintenance, vexa::platform::SignalConnection onMaintenance);
    void StopListeningToSignIn();

    bool _authenticated = false;
    vexa::platform::TweenId authTweenId = 0;
    bool _fallbackDelayCalled = false;
    // "/gateway" is asked once and the Login switch made once, whatever the sign-in and the reply do.
    bool _gatewayCalled = false;
    bool _switched = false;
    std::optional<vexa::platform::IGameServiceSignIn::ListenerId> _signInListener;
};

}  // namespace vexa::game::main
