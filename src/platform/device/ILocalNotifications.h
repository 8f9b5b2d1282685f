#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vexa::platform
{

enum class NotificationAuthorizationStatus
{
    NotDetermined,
    Denied,
    Authorized,
};

inline std::string_view ToString(NotificationAuthorizationStatus status)
{
    switch (status)
    {
        case NotificationAuthorizationStatus::NotDetermined: return "NotDetermined";
        case NotificationAuthorizationStatus::Denied: return "Denied";
        case NotificationAuthorizationStatus::Authorized: return "Authorized";
    }
    return "?";
}

// One notification shown once after a delay. Scheduling an identifier again replaces what was pending
// under it.
struct LocalNotification
{
    std::string Identifier;
    std::string Title;
    std::string Body;
    double DelaySeconds = 0.0;  // zero or less fires at once
    bool Repeats = false;
};

// The platform's local notifications.
class ILocalNotifications
{
public:
    virtual ~ILocalNotifications() = default;

    // Asks for permission to show alerts, after the platform's explanatory dialog.
    virtual void RequestAuthorization(std::function<void(NotificationAuthorizationStatus)> onAnswered) = 0;
    // Returns the id under which the notification was scheduled.
    virtual std::string Schedule(const LocalNotification& notification) = 0;
    virtual void Cancel(std::string_view id) = 0;
    // Clears the delivered notifications from the device's list; pending ones stay.
    virtual void RemoveAllDelivered() = 0;
    virtual std::vector<LocalNotification> Scheduled() const = 0;
};

}  // namespace vexa::platform
