/*
 * Pauses and resumes the application through the engine and compares what follows with one ordered
 * list of text lines. The socket, the reminder service and the recorded signals all append to the
 * static testing::Journal::Lines, so a single vector comparison checks both what was asked for and
 * in which order. The heartbeat and the open server calls leave their traces elsewhere, in
 * TickController::IsTicking and in the Answered flag of the last remote call. The journal and
 * ApplicationState::CurrentLoginState outlive a single case, so each case sets the state it needs
 * and clears the journal just before the step it measures.
 */
#include "app/AppTestSupport.h"
#include "app/LoginTestContext.h"
#include "app/RecordingSocketService.h"

#include "app/main/GameApplicationStateListener.h"
#include "app/tick/TickController.h"
#include "data/ApplicationState.h"
#include "data/stores/IEntityModel.h"
#include "data/services/INotificationService.h"
#include "data/MainSignals.h"
#include "data/rows/ToolboxQuestRows.h"
#include "framework/Scenes.h"
#include "platform/core/Scene.h"
#include "platform/device/DeviceInfo.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vexa::game::main
{
namespace
{

// Writes what the pause and the resume ask of the reminders to the shared journal.
class ReminderJournal final : public INotificationService
{
public:
    void Register() override {}
    void Unregister() override {}
    void ScheduleLocalNotification(std::string_view, std::string_view, std::string_view tag,
                                   DateTime) override
    {
        // No expected list contains this wording, so a reminder scheduled for a point in time
        // instead of a delay makes the comparison fail.
        testing::Journal::Add("schedule " + std::string(tag) + " at a time");
    }
    void ScheduleLocalNotification(std::string_view title, std::string_view, std::string_view tag,
                                   TimeSpan delay) override
    {
        // The delay is cut to whole minutes, so 5 min 30 s would also read "5 min". The title is
        // written last, which lets a test see that the product name was used.
        testing::Journal::Add("schedule " + std::string(tag) + " in " +
                              std::to_string(delay.Ticks / TimeSpan::TicksPerMinute) + " min, " +
                              std::string(title));
    }
    void CancelLocalNotification(std::string_view tag) override
    {
        testing::Journal::Add("cancel " + std::string(tag));
    }
    void DiscardReceivedNotifications() override { testing::Journal::Add("discard delivered"); }
};

// The Main context's pause and resume listener over the recording socket, the reminders, an account store,
// the real heartbeat and a server that keeps every call; the engine reports the pause and the resume.
class PauseResumeTest : public testing::ScannedContextFixture
{
protected:
    void SetUp() override
    {
        // The lines are static and may still hold those of an earlier test.
        testing::Journal::Lines.clear();
        StartContext({});
        // A fatal assertion inside StartContext returns from that function alone, so SetUp has to
        // stop here itself before it uses the injector.
        if (HasFatalFailure()) return;
        auto& injector = Injector();
        // The services are bound before the two Get calls below, so they are in place when the
        // tick controller and the listener are resolved.
        injector.Bind<ISocketService>().ToValue(socket);
        injector.Bind<INotificationService>().ToValue(std::make_shared<ReminderJournal>());
        injector.Bind<IEntityModel>().ToValue(account).ToName(ModelTypes::Account);
        auto device = std::make_shared<vexa::platform::DeviceInfo>();
        // This name comes back as the title of the reminder in the expected "schedule" line.
        device->ProductName = "Vexa";
        injector.Bind<vexa::platform::DeviceInfo>().ToValue(device);
        Record<RestartAppSignal>([] { testing::Journal::Add("restart"); });
        Record<SuspendSignal>([] { testing::Journal::Add("suspend"); });
        // The flag tells the immediate tick of a resume, "tick now", from an ordinary one.
        Record<TickSignal>([](bool exclusive) { testing::Journal::Add(exclusive ? "tick now" : "tick"); });
        injector.Bind<tick::TickController>().ToSingleton();
        tickController = injector.Get<tick::TickController>();
        injector.Bind<GameApplicationStateListener>().ToSingleton();
        listener = injector.Get<GameApplicationStateListener>();
        // Logged in is the starting point for the tests; those about other states overwrite it.
        ApplicationState::CurrentLoginState = LoginState::LoggedIn;
    }
    void TearDown() override
    {
        // Leaves the engine unpaused for the rest of the teardown. The resume writes lines of its
        // own, so the journal is cleared after it.
        engine.SetApplicationPaused(false);
        testing::Journal::Lines.clear();
    }

    void FillSlots(const std::vector<std::pair<std::string, std::string>>& slots)
    {
        // Ids restart at 1 on each call, so a second call without clearing the account would meet
        // the ids of the first.
        std::uint32_t id = 0;
        for (const auto& [type, state] : slots)
        {
            auto slot = std::make_shared<ToolboxSlotEntity>();
            slot->id = ++id;
            slot->type = type;
            slot->state = state;
            account->AddOrUpdate(slot);
        }
    }
    // A call of the heartbeat's kind, still waiting for its reply.
    void StartOpenCall() { remote->Call("/general/tick", nullptr, nullptr, nullptr); }

    std::shared_ptr<testing::RecordingSocketService> socket =
        std::make_shared<testing::RecordingSocketService>();
    std::shared_ptr<AccountModel> account = std::make_shared<AccountModel>();
    std::shared_ptr<tick::TickController> tickController;
    std::shared_ptr<GameApplicationStateListener> listener;
};

// Before the player is logged in there is nothing to stop and nobody to tell: the pause does nothing, and
// the resume only clears the delivered notifications.
TEST_F(PauseResumeTest, PauseAndResumeBeforeTheLoginOnlyDiscardTheDeliveredNotifications)
{
    // A locked slot with none unlocking is what makes a logged-in pause set the reminder, so its
    // absence here comes from the login state.
    FillSlots({{"normal", "locked"}});
    for (const LoginState state : {LoginState::LoggingIn, LoginState::LoginFailed})
    {
        SCOPED_TRACE(static_cast<int>(state));
        testing::Journal::Lines.clear();
        remote->Calls.clear();
        ApplicationState::CurrentLoginState = state;
        // Ticking is started by hand, so that a heartbeat still running after the pause shows that
        // the pause left it alone.
        tickController->StartTicking();
        StartOpenCall();

        engine.SetApplicationPaused(true);
        EXPECT_TRUE(testing::Journal::Lines.empty()) << "no suspend, no reminder, no socket";
        EXPECT_TRUE(tickController->IsTicking());
        EXPECT_FALSE(remote->Calls.back().Answered) << "the open request is not failed";

        engine.SetApplicationPaused(false);
        EXPECT_EQ(testing::Journal::Lines, std::vector<std::string>{"discard delivered"});
        // Undoes the two starts above, so the second state begins without a heartbeat or an open
        // call.
        tickController->StopTicking();
        remote->AbortAll();
    }
    EXPECT_EQ(socket->Disconnects, 0);
}

TEST_F(PauseResumeTest, PauseWhileLoggedInStopsEverythingAndSetsTheMissedUnlockReminder)
{
    struct Case
    {
        const char* Name;
        std::vector<std::pair<std::string, std::string>> Slots;
        bool Reminds;
    };
    // The reminder needs a locked box while no box is unlocking: locked plus empty reminds, locked
    // plus unlocking does not, and an empty account has nothing to remind of.
    const std::vector<Case> cases{
        {"a locked box and none unlocking", {{"normal", "locked"}, {"normal", "empty"}}, true},
        {"a box already unlocking", {{"normal", "locked"}, {"normal", "unlocking"}}, false},
        {"no slots", {}, false},
    };
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.Name);
        // Without this the "no slots" case would still see the boxes of the case before it.
        account->Clear();
        FillSlots(item.Slots);
        testing::Journal::Lines.clear();
        remote->Calls.clear();
        tickController->StartTicking();
        StartOpenCall();

        engine.SetApplicationPaused(true);
        EXPECT_FALSE(tickController->IsTicking());
        EXPECT_TRUE(remote->Calls.back().Answered) << "the open request is failed";
        // The old reminder is cancelled in every case, also when no new one follows, so a reminder
        // left from an earlier pause cannot outlast this one.
        std::vector<std::string> expected{"socket Disconnect", "suspend",
                                          "cancel notification.missed_unlock"};
        if (item.Reminds) expected.push_back("schedule notification.missed_unlock in 5 min, Vexa");
        EXPECT_EQ(testing::Journal::Lines, expected);
        // The next case must start from a running application. The lines this resume adds are
        // dropped by the clear at the top of the loop.
        engine.SetApplicationPaused(false);
    }
}

// The pause closed the race's stream: a resume while a race scene is loaded logs in again, whatever the
// login state, instead of ticking.
TEST_F(PauseResumeTest, AResumeDuringARaceRestartsInsteadOfTicking)
{
    engine.SetApplicationPaused(true);
    testing::Journal::Lines.clear();
    engine.SetApplicationPaused(false);
    EXPECT_EQ(testing::Journal::Lines, (std::vector<std::string>{"discard delivered", "tick now"}));
    EXPECT_TRUE(tickController->IsTicking()) << "away from a race the resume ticks at once and goes on";

    engine.Scenes().RegisterScene(Scenes::Race, "Race", [](vexa::platform::Scene&) {});
    // Loaded additively, so the scenes already loaded, with the context under test, stay in place.
    engine.Scenes().LoadScene(Scenes::Race, vexa::platform::LoadSceneMode::Additive);
    for (const LoginState state : {LoginState::LoggedIn, LoginState::LoggingIn})
    {
        SCOPED_TRACE(static_cast<int>(state));
        // The pause has to run logged in, since a pause in another state does not stop the
        // heartbeat. The state under test is set between the pause and the resume, so it affects
        // the resume alone.
        ApplicationState::CurrentLoginState = LoginState::LoggedIn;
        engine.SetApplicationPaused(true);
        ApplicationState::CurrentLoginState = state;
        testing::Journal::Lines.clear();
        engine.SetApplicationPaused(false);
        EXPECT_EQ(testing::Journal::Lines, (std::vector<std::string>{"discard delivered", "restart"}));
        EXPECT_FALSE(tickController->IsTicking());
    }
}

}  // namespace
}  // namespace vexa::game::main
