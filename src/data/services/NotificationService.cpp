/*
 * Keeps at most one recorded reminder per tag by pairing the platform's notification id with a
 * preferences entry. Scheduling by date is reduced to scheduling by delay, which first cancels
 * what the tag holds and then stores the new id. Cancelling reads that id back, clears the entry
 * and tells the platform.
 */
#include "data/services/NotificationService.h"

#include "framework/NLog.h"

#include <string>

namespace vexa::game
{

void NotificationService::Register()
{
    if (!LocalNotifications) return;
    // The answer arrives in the callback and is just logged; scheduling does not consult it.
    LocalNotifications->RequestAuthorization([](vexa::platform::NotificationAuthorizationStatus status) {
        NLog::Log("Notification access status: " + std::string(vexa::platform::ToString(status)));
    });
}

void NotificationService::Unregister() { DiscardReceivedNotifications(); }

void NotificationService::ScheduleLocalNotification(std::string_view title, std::string_view message,
                                                    std::string_view tag, DateTime dateTime)
{
    // The point in time is the server's, so the delay is measured on the server clock.
    const DateTime now = ServerModel ? ServerModel->GetTime() : SystemClock::UtcNow();
    // With a server time of 12:00 and a target of 12:10 the delay is ten minutes, even if the
    // device clock is wrong.
    ScheduleLocalNotification(title, message, tag, dateTime - now);
}

void NotificationService::ScheduleLocalNotification(std::string_view title, std::string_view message,
                                                    std::string_view tag, TimeSpan delay)
{
    // Comes before the settings check, so a player who has switched notifications off also loses
    // the reminder set earlier.
    CancelLocalNotification(tag);
    if (SettingsVo && !SettingsVo->ReceiveNotifications) return;
    if (!LocalNotifications || !Preferences)
    {
        NLog::LogError("A reminder cannot be scheduled without the local notifications and the preferences.");
        return;
    }
    vexa::platform::LocalNotification notification;
    notification.Identifier = std::string(tag);
    notification.Title = std::string(title);
    notification.Body = std::string(message);
    // Passed on as it is, also when the moment has passed already: the platform decides what that means.
    notification.DelaySeconds = delay.TotalSeconds();
    notification.Repeats = false;
    const std::string id = LocalNotifications->Schedule(notification);
    // Without this entry CancelLocalNotification would have no id to cancel by.
    Preferences->SetString(tag, id);
    SavePreferences();
}

void NotificationService::CancelLocalNotification(std::string_view tag)
{
    if (!Preferences) return;
    const std::string id = Preferences->GetString(tag);
    if (id.empty()) return;
    Preferences->SetString(tag, "");
    SavePreferences();
    if (LocalNotifications) LocalNotifications->Cancel(id);
}

void NotificationService::DiscardReceivedNotifications()
{
    if (LocalNotifications) LocalNotifications->RemoveAllDelivered();
}

void NotificationService::SavePreferences()
{
    // Preferences is used unchecked here: both callers have tested it before.
    if (!Preferences->Save()) NLog::LogError("The preferences could not be saved after a reminder changed.");
}

}  // namespace vexa::game
