#pragma once

#include "app/login/InitVo.h"
#include "app/tick/TickController.h"
#include "data/services/IAdService.h"
#include "data/stores/IEntityModel.h"
#include "data/services/IServiceLocator.h"
#include "data/services/ITrackingService.h"
#include "data/MainSignals.h"
#include "data/api/RemoteCommand.h"
#include "framework/views/ModalManagers.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/IPreferences.h"
#include "platform/device/IProtectedStorage.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Payload.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vexa::game::login
{

// Logs the player in with "/account/init". On success it starts the heartbeat, keeps the new login token,
// stores the configuration rows, and goes on to the first tutorial race, a race still running, or Home. A
// reply without the rows the client cannot run without counts as a failed login. Every failed login ends in
// the connection-lost dialog, whose retry logs in again, unless something else takes the client over: a
// dialog of the remote service, a restart or maintenance.
class InitCommand : public RemoteCommand
{
public:
    static constexpr float InitProgress = 0.75f;
    static constexpr std::string_view LoginReminderTag = "notification.login_reminder";
    static constexpr std::string_view SecondLoginReminderTag = "notification.login_reminder_2";
    static constexpr std::string_view ThirdLoginReminderTag = "notification.login_reminder_3";

    vexa::platform::Payload<std::shared_ptr<::vexa::game::login::InitVo>> InitVo{this};
    vexa::platform::Inject<IEntityModel> AccountModel{this, ModelTypes::Account};
    vexa::platform::Inject<IEntityModel> GameDataModel{this, ModelTypes::GameData};
    vexa::platform::Inject<vexa::game::SceneLoadingProgressSignal> SceneLoadingProgressSignal{this};
    vexa::platform::Inject<vexa::game::SwitchContextSignal> SwitchContextSignal{this};
    vexa::platform::Inject<vexa::game::tick::TickController> TickController{this};
    vexa::platform::Inject<IDialogManager> DialogManager{this};
    vexa::platform::Inject<vexa::platform::DeviceInfo> DeviceInfo{this};
    vexa::platform::Inject<vexa::platform::IProtectedStorage> ProtectedStorage{this};
    vexa::platform::Inject<vexa::platform::IPreferences> Preferences{this};
    vexa::platform::Inject<IServiceLocator> ServiceLocator{this};
    vexa::platform::Inject<IAdService> AdService{this};
    vexa::platform::Inject<ITrackingService> TrackingService{this};
    // The race and social-network signals and the notification service are looked up when needed: they
    // come with the race, linking and reminder code, and a build without a race goes to Home instead.
    vexa::platform::Inject<vexa::platform::Injector> Injector{this};

    void Execute() override;

    // The parameters of "/account/init" for this login data, in the order the server reads them.
    CallParameters BuildParameters(const ::vexa::game::login::InitVo& initVo) const;
    // The names of the rows a login reply must bring that are missing: from the payload the configuration
    // rows, from the account store (filled by the reply's notification rows) the account rows.
    std::vector<std::string> MissingRows(const EntityList& payload) const;

protected:
    void OnCompleted(const EntityList& entities) override;
    void OnFailed(const EntityList* entities) override;

private:
    void StoreConfiguration(const EntityList& payload);
    void ScheduleReminders();
    void StartTrackingAndAds(const EntityList& payload);
    void ChooseDestination(const EntityList& payload);
    // Nothing when no analytics are bound.
    void SendAnalyticsEvent(std::string_view name);
    void ShowConnectionLost();
    // The login state says the login failed; once the failure has been handled, and unless something took
    // the client over meanwhile, the connection-lost dialog follows.
    void FailLogin();
};

}  // namespace vexa::game::login
