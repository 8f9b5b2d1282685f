#include "data/services/NotificationService.h"
#include "platform/device/LocalNotificationsStandIn.h"
#include "platform/device/MemoryPreferences.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

namespace vexa::game::testing
{
namespace
{
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A server clock that stands where the test puts it, far from the device's own.
class FixedServerClock final : public IServerModel
{
public:
    // The offset stays zero whatever is set, so Now alone fixes the time this clock gives.
    TimeSpan ServerSyncOffset() const override { return {}; }
    void SetServerSyncOffset(TimeSpan) override {}
    void Update(DateTime serverTime) override { Now = serverTime; }
    DateTime GetTime() const override { return Now; }

    DateTime Now = *DateTime::ParseIso8601("2030-06-01T12:00:00Z");
};

class NotificationServiceFixture : public ::testing::Test
{
protected:
    // Builds a fresh service over the same four shared collaborators. A second call stands for a
    // new run of the app: nothing held inside the old service carries over, while the preferences
    // and the pending notifications do.
    std::shared_ptr<NotificationService> MakeService()
    {
        auto service = std::make_shared<NotificationService>();
        service->ServerModel.Assign(clock);
        service->SettingsVo.Assign(settings);
        service->LocalNotifications.Assign(platform);
        service->Preferences.Assign(preferences);
        return service;
    }

    std::shared_ptr<FixedServerClock> clock = std::make_shared<FixedServerClock>();
    std::shared_ptr<SettingsVo> settings = std::make_shared<SettingsVo>();
    std::shared_ptr<vexa::platform::LocalNotificationsStandIn> platform =
        std::make_shared<vexa::platform::LocalNotificationsStandIn>();
    std::shared_ptr<vexa::platform::MemoryPreferences> preferences =
        std::make_shared<vexa::platform::MemoryPreferences>();
    // Has to stay below the four members above. Members are initialised in declaration order and
    // MakeService reads all four, so an earlier place would hand the service pointers that are not
    // constructed yet.
    std::shared_ptr<NotificationService> service = MakeService();
};

TEST_F(NotificationServiceFixture, APointInTimeIsReadOnTheServerClock)
{
    struct Case
    {
        // Ahead is added to the server's time, and Seconds is the delay that must reach the
        // platform: 90 minutes ahead gives 90 * 60 = 5400.
        TimeSpan Ahead;
        double Seconds;
    };
    // A moment already behind the server clock goes to the platform as it is.
    const std::vector<Case> cases = {{TimeSpan::FromMinutes(90), 5400.0},
                                     {TimeSpan::FromMilliseconds(1500), 1.5},
                                     {TimeSpan::FromSeconds(-30), -30.0}};
    for (const Case& point : cases)
    {
        SCOPED_TRACE(point.Seconds);
        service->ScheduleLocalNotification("Vexa", "Your box is ready", "notification.normal_slot",
                                           clock->Now + point.Ahead);
        const auto scheduled = platform->Scheduled();
        // The rounds share one tag, so each schedule replaces the one before it and the list stays
        // at one entry.
        ASSERT_EQ(scheduled.size(), 1u);
        EXPECT_EQ(scheduled[0].Identifier, "notification.normal_slot");
        EXPECT_EQ(scheduled[0].Title, "Vexa");
        EXPECT_EQ(scheduled[0].Body, "Your box is ready");
        EXPECT_DOUBLE_EQ(scheduled[0].DelaySeconds, point.Seconds);
        EXPECT_FALSE(scheduled[0].Repeats);
        EXPECT_EQ(preferences->GetString("notification.normal_slot", ""), "notification.normal_slot");
    }
}

TEST_F(NotificationServiceFixture, SchedulingATagAgainLeavesOnlyTheLaterReminder)
{
    service->ScheduleLocalNotification("Vexa", "first", "notification.login_reminder",
                                       TimeSpan::FromHours(72));
    service->ScheduleLocalNotification("Vexa", "second", "notification.login_reminder",
                                       TimeSpan::FromHours(24));
    // This tag merely begins with the text of the first one; tags match as a whole, so it must not
    // replace that reminder.
    service->ScheduleLocalNotification("Vexa", "other", "notification.login_reminder_3",
                                       TimeSpan::FromHours(1));

    const auto scheduled = platform->Scheduled();
    ASSERT_EQ(scheduled.size(), 2u);
    EXPECT_EQ(scheduled[0].Body, "second");
    EXPECT_DOUBLE_EQ(scheduled[0].DelaySeconds, 24 * 3600.0);
    EXPECT_EQ(scheduled[1].Identifier, "notification.login_reminder_3");
    // Delays in seconds: 72 * 3600 = 259200 and 24 * 3600 = 86400. The cancel falls between the
    // two schedules of the same tag, and the first use of a tag causes none.
    EXPECT_THAT(platform->Calls(), ElementsAre("Schedule(notification.login_reminder, 259200)",
                                               "Cancel(notification.login_reminder)",
                                               "Schedule(notification.login_reminder, 86400)",
                                               "Schedule(notification.login_reminder_3, 3600)"));
}

TEST_F(NotificationServiceFixture, CancellingByTagWorksAcrossARestartAndOnlyOnce)
{
    service->ScheduleLocalNotification("Vexa", "box", "notification.missed_unlock", TimeSpan::FromMinutes(5));
    // The next run has a service of its own; the stored id still names what is pending.
    service = MakeService();
    service->CancelLocalNotification("notification.missed_unlock");
    EXPECT_THAT(platform->Scheduled(), IsEmpty());
    // The fallback differs from the expected value, so a key that was overwritten is told apart
    // from one that was erased.
    EXPECT_EQ(preferences->GetString("notification.missed_unlock", "absent"), "");

    // Nothing stored under the tag: the platform is not asked.
    const std::size_t calls = platform->Calls().size();
    service->CancelLocalNotification("notification.missed_unlock");
    service->CancelLocalNotification("notification.request_available");
    EXPECT_EQ(platform->Calls().size(), calls);
}

TEST_F(NotificationServiceFixture, WithNotificationsOffSchedulingOnlyCancels)
{
    service->ScheduleLocalNotification("Vexa", "box", "notification.request_reminder",
                                       TimeSpan::FromHours(5 * 24));
    // The service holds this same object, so the flag counts from the next call on.
    settings->ReceiveNotifications = false;
    service->ScheduleLocalNotification("Vexa", "box", "notification.request_reminder",
                                       TimeSpan::FromHours(5 * 24));
    EXPECT_THAT(platform->Scheduled(), IsEmpty());
    EXPECT_EQ(preferences->GetString("notification.request_reminder", "absent"), "");
}

TEST_F(NotificationServiceFixture, DiscardingDeliveredNotificationsKeepsThePendingOnes)
{
    service->ScheduleLocalNotification("Vexa", "a", "notification.login_reminder", TimeSpan::FromHours(1));
    service->ScheduleLocalNotification("Vexa", "b", "notification.login_reminder_2", TimeSpan::FromHours(2));
    // Moves one of the two reminders from pending to delivered. Without the assertion the test
    // could pass with nothing delivered to discard.
    ASSERT_TRUE(platform->Deliver("notification.login_reminder"));
    service->Unregister();
    EXPECT_THAT(platform->Delivered(), IsEmpty());
    ASSERT_EQ(platform->Scheduled().size(), 1u);
    EXPECT_EQ(platform->Scheduled()[0].Identifier, "notification.login_reminder_2");
}

}  // namespace
}  // namespace vexa::game::testing
