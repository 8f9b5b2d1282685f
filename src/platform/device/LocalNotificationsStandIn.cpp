#include "platform/device/LocalNotificationsStandIn.h"

#include <fmt/format.h>

#include <algorithm>

namespace vexa::platform
{

void LocalNotificationsStandIn::RequestAuthorization(
    std::function<void(NotificationAuthorizationStatus)> onAnswered)
{
    _calls.emplace_back("RequestAuthorization()");
    // Once answered, the platform answers again without asking.
    if (_status != NotificationAuthorizationStatus::NotDetermined)
    {
        if (onAnswered)
            _delivery.Deliver([onAnswered = std::move(onAnswered), status = _status] { onAnswered(status); });
        return;
    }
    _pendingAuthorization.push_back(onAnswered ? std::move(onAnswered)
                                               : [](NotificationAuthorizationStatus) {});
    if (_automaticAuthorization) ResolvePendingAuthorization(*_automaticAuthorization);
}

bool LocalNotificationsStandIn::ResolvePendingAuthorization(NotificationAuthorizationStatus status)
{
    if (_pendingAuthorization.empty()) return false;
    _status = status;
    auto waiting = std::move(_pendingAuthorization);
    _pendingAuthorization.clear();
    for (auto& onAnswered : waiting)
        _delivery.Deliver([onAnswered = std::move(onAnswered), status] { onAnswered(status); });
    return true;
}

std::string LocalNotificationsStandIn::Schedule(const LocalNotification& notification)
{
    LocalNotification scheduled = notification;
    if (scheduled.Identifier.empty()) scheduled.Identifier = fmt::format("notification-{}", _nextId++);
    _calls.push_back(fmt::format("Schedule({}, {})", scheduled.Identifier, scheduled.DelaySeconds));
    std::erase_if(_scheduled,
                  [&](const LocalNotification& n) { return n.Identifier == scheduled.Identifier; });
    _scheduled.push_back(scheduled);
    return scheduled.Identifier;
}

void LocalNotificationsStandIn::Cancel(std::string_view id)
{
    _calls.push_back(fmt::format("Cancel({})", id));
    std::erase_if(_scheduled, [&](const LocalNotification& n) { return n.Identifier == id; });
}

void LocalNotificationsStandIn::RemoveAllDelivered()
{
    _calls.emplace_back("RemoveAllDelivered()");
    _delivered.clear();
}

bool LocalNotificationsStandIn::Deliver(std::string_view id)
{
    const auto found = std::find_if(_scheduled.begin(), _scheduled.end(),
                                    [&](const LocalNotification& n) { return n.Identifier == id; });
    if (found == _scheduled.end()) return false;
    _delivered.push_back(*found);
    _scheduled.erase(found);
    return true;
}

}  // namespace vexa::platform
