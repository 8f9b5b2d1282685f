/*
 * Stops the client's traffic when the app is paused and restores it on resume. ApplicationState
 * steers both ways: the login state decides whether there is anything to stop or restart, and the
 * purchase and ad flags hold back the suspend signal. Services looked up through the injector are
 * skipped when unbound.
 */
#include "app/main/GameApplicationStateListener.h"

#include "data/ApplicationState.h"
#include "data/services/IAdService.h"
#include "data/services/ITrackingService.h"
#include "data/services/MissedUnlockReminder.h"
#include "data/services/INotificationService.h"
#include "data/socket/ISocketService.h"
#include "data/rows/ToolboxQuestRows.h"
#include "framework/NLog.h"
#include "framework/Scenes.h"
#include "framework/localisation/Translator.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

#include <algorithm>

namespace vexa::game::main
{

void GameApplicationStateListener::OnPause()
{
    if (ApplicationState::CurrentLoginState != LoginState::LoggedIn) return;
    NLog::Log("paused: the heartbeat, the requests and the socket stop");
    // The heartbeat stops before the abort, so that no tick opens a new request after it. The
    // suspend signal follows the abort for the same reason: its own request would otherwise be
    // ended too.
    if (TickController) TickController->StopTicking();
    if (RemoteService) RemoteService->AbortAll();
    if (auto socket = Injector ? Injector->TryGet<ISocketService>() : nullptr) socket->Disconnect();
    if (auto tracking = Injector ? Injector->TryGet<ITrackingService>() : nullptr) tracking->OnPause();
    auto ads = Injector ? Injector->TryGet<IAdService>() : nullptr;
    if (ads) ads->OnPause();
    // The store's and the ad's own screens put the app in the background: the player has not left.
    if (!ApplicationState::IsPurchasing && !ApplicationState::IsWatchingAd && SuspendSignal)
        SuspendSignal->Dispatch();
    // Runs even when a purchase or an ad held back the suspend signal.
    ScheduleMissedUnlockReminder();
}

void GameApplicationStateListener::ScheduleMissedUnlockReminder()
{
    auto notifications = Injector ? Injector->TryGet<INotificationService>() : nullptr;
    if (notifications == nullptr || !AccountModel) return;
    MissedUnlockReminder::Refresh(*AccountModel, *notifications,
                                  DeviceInfo ? DeviceInfo->ProductName : std::string());
}

void GameApplicationStateListener::OnResume()
{
    if (auto notifications = Injector ? Injector->TryGet<INotificationService>() : nullptr)
        notifications->DiscardReceivedNotifications();
    // Tested before the login state, so a loaded race restarts the app whatever that state is. The
    // return leaves the heartbeat stopped, since the new login takes over from here.
    if (IsRaceSceneLoaded())
    {
        NLog::Log("resumed during a race: logging in again");
        if (RestartAppSignal) RestartAppSignal->Dispatch();
        return;
    }
    if (ApplicationState::CurrentLoginState != LoginState::LoggedIn) return;
    NLog::Log("resumed: ticking at once");
    if (TickSignal) TickSignal->Dispatch(true);
    if (TickController) TickController->StartTicking();
    if (auto tracking = Injector ? Injector->TryGet<ITrackingService>() : nullptr) tracking->OnResume();
    if (auto ads = Injector ? Injector->TryGet<IAdService>() : nullptr) ads->OnResume();
}

bool GameApplicationStateListener::IsRaceSceneLoaded() const
{
    // Without an engine no race counts as loaded, and the resume takes the ordinary path.
    auto* engine = vexa::platform::Engine::TryCurrent();
    if (engine == nullptr) return false;
    // The min below keeps the start of the search within the list: with no scenes it skips 0 and
    // with one it skips 1, both an empty range giving false; with three, the last two are checked.
    const std::vector<vexa::platform::Scene*> scenes = engine->Scenes().LoadedScenes();
    // Scene 0 (Main) is always the first; the race scene can only come after it.
    return std::any_of(
        scenes.begin() + std::min<std::size_t>(1, scenes.size()), scenes.end(),
        [](const vexa::platform::Scene* scene) { return scene->BuildIndex() == Scenes::Race; });
}

}  // namespace vexa::game::main
