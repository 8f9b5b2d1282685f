#pragma once

#include "data/services/INotificationService.h"
#include "data/MainValueObjects.h"
#include "data/stores/ServerModel.h"
#include "platform/device/ILocalNotifications.h"
#include "platform/device/IPreferences.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injectable.h"

namespace vexa::game
{

// The reminders over the platform's local notifications. The id of what is pending under a tag is kept in
// the preferences under the tag itself, so that a later run can still cancel it; an empty entry means
// nothing is pending.
class NotificationService final : public vexa::platform::Injectable, public INotificationService
{
public:
    vexa::platform::Inject<IServerModel> ServerModel{this};
    vexa::platform::Inject<vexa::game::SettingsVo> SettingsVo{this};
    vexa::platform::Inject<vexa::platform::ILocalNotifications> LocalNotifications{this};
    vexa::platform::Inject<vexa::platform::IPreferences> Preferences{this};

    void Register() override;
    void Unregister() override;
    void ScheduleLocalNotification(std::string_view title, std::string_view message, std::string_view tag,
                                   DateTime dateTime) override;
    void ScheduleLocalNotification(std::string_view title, std::string_view message, std::string_view tag,
                                   TimeSpan delay) override;
    void CancelLocalNotification(std::string_view tag) override;
    void DiscardReceivedNotifications() override;

private:
    void SavePreferences();
};

}  // namespace vexa::game
