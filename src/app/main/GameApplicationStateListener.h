#pragma once

#include "app/tick/TickController.h"
#include "data/stores/IEntityModel.h"
#include "data/api/IRemoteService.h"
#include "data/MainSignals.h"
#include "framework/behaviours/ApplicationStateListener.h"
#include "platform/device/DeviceInfo.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injector.h"

#include <string_view>

namespace vexa::game::main
{

// Keeps the client consistent with the server across the app's trips to the background. Pausing while
// logged in stops the heartbeat, fails the open requests, closes the game socket, tells the server
// ("/general/suspend") unless a store purchase or a rewarded video holds the foreground, and sets up the
// missed-unlock reminder. Resuming discards the delivered notifications, then either logs in again (a race
// scene is loaded: its stream was closed by the pause) or, when logged in, ticks at once and goes on
// ticking. One instance, made by the Main context at start-up.
class GameApplicationStateListener : public ApplicationStateListener
{
public:
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<IRemoteService> RemoteService{this};
    vexa::platform::Inject<vexa::game::RestartAppSignal> RestartAppSignal{this};
    vexa::platform::Inject<vexa::game::SuspendSignal> SuspendSignal{this};
    vexa::platform::Inject<tick::TickController> TickController{this};
    vexa::platform::Inject<vexa::game::TickSignal> TickSignal{this};
    vexa::platform::Inject<vexa::platform::DeviceInfo> DeviceInfo{this};
    // The socket, notification and ad services are looked up when needed: a run may bind none of them.
    vexa::platform::Inject<vexa::platform::Injector> Injector{this};

    void OnPause() override;
    void OnResume() override;

private:
    void ScheduleMissedUnlockReminder();
    bool IsRaceSceneLoaded() const;
};

}  // namespace vexa::game::main
