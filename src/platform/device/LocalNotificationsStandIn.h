#pragma once

#include <optional>

#include "platform/device/ILocalNotifications.h"
#include "platform/device/StandInDelivery.h"

namespace vexa::platform
{

// Local notifications played by a test. The permission question stays open until
// `ResolvePendingAuthorization`, unless an automatic answer is set. `Deliver` moves a scheduled notification
// to the delivered list, as its trigger firing would.
class LocalNotificationsStandIn final : public ILocalNotifications
{
public:
    explicit LocalNotificationsStandIn(IMainThreadDispatcher* dispatcher = nullptr)
        : _delivery(dispatcher)
    {
    }

    void RequestAuthorization(std::function<void(NotificationAuthorizationStatus)> onAnswered) override;
    std::string Schedule(const LocalNotification& notification) override;
    void Cancel(std::string_view id) override;
    void RemoveAllDelivered() override;
    std::vector<LocalNotification> Scheduled() const override { return _scheduled; }

    void SetAutomaticAuthorization(std::optional<NotificationAuthorizationStatus> status)
    {
        _automaticAuthorization = status;
    }
    bool HasPendingAuthorization() const { return !_pendingAuthorization.empty(); }
    // Answers every open question; false when none was open.
    bool ResolvePendingAuthorization(NotificationAuthorizationStatus status);
    NotificationAuthorizationStatus AuthorizationStatus() const { return _status; }

    bool Deliver(std::string_view id);
    const std::vector<LocalNotification>& Delivered() const { return _delivered; }
    const std::vector<std::string>& Calls() const { return _calls; }

private:
    StandInDelivery _delivery;
    std::vector<std::function<void(NotificationAuthorizationStatus)>> _pendingAuthorization;
    std::optional<NotificationAuthorizationStatus> _automaticAuthorization;
    NotificationAuthorizationStatus _status = NotificationAuthorizationStatus::NotDetermined;
    std::vector<LocalNotification> _scheduled;
    std::vector<LocalNotification> _delivered;
    std::vector<std::string> _calls;
    int _nextId = 1;
};

}  // namespace vexa::platform
