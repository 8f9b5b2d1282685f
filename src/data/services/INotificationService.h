#pragma once

#include "framework/localisation/DateTime.h"

#include <string_view>

namespace vexa::game
{

// Reminders scheduled on the device, each under a fixed tag; scheduling a tag again replaces what was
// pending under it.
class INotificationService
{
public:
    virtual ~INotificationService() = default;

    virtual void Register() = 0;
    virtual void Unregister() = 0;
    // `dateTime` is read on the server clock.
    virtual void ScheduleLocalNotification(std::string_view title, std::string_view message,
                                           std::string_view tag, DateTime dateTime) = 0;
    virtual void ScheduleLocalNotification(std::string_view title, std::string_view message,
                                           std::string_view tag, TimeSpan delay) = 0;
    virtual void CancelLocalNotification(std::string_view tag) = 0;
    virtual void DiscardReceivedNotifications() = 0;
};

}  // namespace vexa::game
