// The Maintenance context on the real Main context with a fake transport: the estimate of the end, read on
// the server clock, and the texts it starts with.

#include "runner/StartupHarness.h"

#include "app/maintenance/MaintenanceView.h"
#include "data/stores/IEntityModel.h"
#include "data/rows/ServerConfigRows.h"
#include "data/stores/ServerModel.h"
#include "platform/core/Engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vexa::game::testing
{
namespace
{

TEST(MaintenanceViewTest, TheEndIsShownInTheDevicesZoneAndCulture)
{
    // One fixed instant for all cases, so that only zone and culture can change the text: 12:05
    // UTC reads 14:05 two hours ahead and 07:05 five hours behind.
    const DateTime end = *DateTime::ParseIso8601("2026-05-01T12:05:00Z");
    struct Case
    {
        const char* Zone;
        const char* Culture;
        const char* Expected;
    };
    // POSIX zones count west of UTC as positive: "UTC-2" is two hours ahead.
    for (const Case& c : std::vector<Case>{{"UTC0", "en-US", "12:05 PM"},
                                           {"UTC-2", "en-US", "2:05 PM"},
                                           {"UTC-2", "de-DE", "14:05"},
                                           {"UTC+5", "fr-FR", "07:05"}})
    {
        SCOPED_TRACE(std::string(c.Zone) + " " + c.Culture);
        // Lives for one pass of the loop, so each case sets its own zone.
        const ScopedTimeZone zone(c.Zone);
        EXPECT_EQ(maintenance::MaintenanceView::ShortTime(end, c.Culture), c.Expected);
    }
}

TEST(MaintenanceContextTest, TheEstimateComparesTheEndWithTheServerClock)
{
    struct Case
    {
        const char* Name;
        // The end relative to the device's clock, and how far the server clock runs ahead of it.
        TimeSpan EndFromDeviceNow;
        TimeSpan ServerAhead;
        bool ShowsEstimate;
    };
    // In the first case the end is 10 minutes ahead of the device, but the server clock is 60
    // ahead, so the end is 50 minutes past and the plain text shows. The second mirrors it: an end
    // 10 minutes ago is still 50 minutes ahead for a server that runs 60 behind. Comparing with
    // the device's clock would get both wrong.
    const std::vector<Case> cases{
        {"ahead on the device, past on the server", TimeSpan::FromMinutes(10), TimeSpan::FromMinutes(60),
         false},
        {"past on the device, ahead on the server", TimeSpan::FromMinutes(-10), TimeSpan::FromMinutes(-60),
         true},
        {"ahead on both", TimeSpan::FromMinutes(30), TimeSpan{}, true},
    };
    const ScopedTimeZone zone("UTC0");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        // A harness for each case keeps the status row and the clock offset of one case out of the
        // next.
        StartupHarness harness;
        harness.LaunchUntilStartup();
        ASSERT_NE(harness.root, nullptr);
        auto& injector = harness.root->GetInjector();
        auto status = std::make_shared<ZentravoxEntity>();
        status->id = 1;
        status->state = "maintenance";
        // The end is counted from the moment the row is made; the margins of 30 and 50 minutes are
        // far wider than the time a case takes, so the outcome cannot tip over during the run.
        status->UpdateEnd = SystemClock::UtcNow() + c.EndFromDeviceNow;
        // Row and offset are in place before the switch, because the check below is on the text
        // the context starts with.
        injector.Get<IEntityModel>(ModelTypes::Account)->AddOrUpdate<ZentravoxEntity>(status);
        injector.Get<IServerModel>()->SetServerSyncOffset(c.ServerAhead);

        injector.Get<SwitchContextSignal>()->Dispatch(Scenes::Maintenance);
        // The switch may take several frames. The count bounds the wait, and the assertion after
        // the loop tells an arrival from a wait that ran out.
        for (int frame = 0; frame < 120 && ApplicationState::ActiveContext != ContextType::Maintenance;
             ++frame)
            harness.engine.StepFrames(1);
        ASSERT_EQ(ApplicationState::ActiveContext, ContextType::Maintenance);
        EXPECT_EQ(ApplicationState::CurrentLoginState, LoginState::LoggedIn);
        auto* view = harness.engine.FindObjectOfType<maintenance::MaintenanceView>();
        ASSERT_NE(view, nullptr);
        // Built with the same translation, culture and formatter as the client's text, so this
        // test checks which text is chosen; the clock format has its own test above.
        const std::string estimate = Translator::Format(
            Translator::GetTranslation("text_maintenance_estimate"),
            maintenance::MaintenanceView::ShortTime(status->UpdateEnd, Translator::Culture().Name));
        EXPECT_EQ(view->InfoText(),
                  c.ShowsEstimate ? estimate : Translator::GetTranslation("text_maintenance"));
    }
}

// Only the exact "live" ends the maintenance: a row of another state, "before_update" with an end ahead
// included, updates the estimate and leaves the client where it is.
TEST(MaintenanceContextTest, AStatusRowThatIsNotLiveUpdatesTheEstimateAndDoesNotRestart)
{
    const ScopedTimeZone zone("UTC0");
    StartupHarness harness;
    harness.LaunchUntilStartup();
    ASSERT_NE(harness.root, nullptr);
    auto& injector = harness.root->GetInjector();
    int restarts = 0;
    const vexa::platform::SignalConnection onRestart =
        injector.Get<RestartAppSignal>()->AddListener([&restarts] { ++restarts; });
    injector.Get<SwitchContextSignal>()->Dispatch(Scenes::Maintenance);
    for (int frame = 0; frame < 120 && ApplicationState::ActiveContext != ContextType::Maintenance; ++frame)
        harness.engine.StepFrames(1);
    ASSERT_EQ(ApplicationState::ActiveContext, ContextType::Maintenance);
    auto* view = harness.engine.FindObjectOfType<maintenance::MaintenanceView>();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->InfoText(), Translator::GetTranslation("text_maintenance")) << "no status row yet";

    // Every call makes a new row with the same id, its end counted from the time of the call.
    const auto row = [](const char* state, TimeSpan endFromNow) {
        auto status = std::make_shared<ZentravoxEntity>();
        status->id = 1;
        status->state = state;
        status->UpdateEnd = SystemClock::UtcNow() + endFromNow;
        return status;
    };
    const auto estimate = [](const ZentravoxEntity& status) {
        return Translator::Format(
            Translator::GetTranslation("text_maintenance_estimate"),
            maintenance::MaintenanceView::ShortTime(status.UpdateEnd, Translator::Culture().Name));
    };
    auto signal = injector.Get<ServerStatusNotificationSignal>();
    // Kept in a variable because the expected text needs this row's exact end; one computed again
    // later could fall into the next minute.
    const auto beforeUpdate = row("before_update", TimeSpan::FromMinutes(30));
    signal->Dispatch(beforeUpdate);
    // Checked with no frame in between: the view has to take the row during the dispatch itself.
    EXPECT_EQ(view->InfoText(), estimate(*beforeUpdate));
    // Neither a past end nor a "Live" of another case changes anything.
    signal->Dispatch(row("maintenance", TimeSpan::FromMinutes(-5)));
    signal->Dispatch(row("Live", TimeSpan::FromMinutes(-5)));
    // Frames pass before the checks, so that a change or a restart put off to a later frame would
    // be seen too.
    harness.engine.StepFrames(10);
    // The text still shows the end 30 minutes ahead, although two rows with an end 5 minutes past
    // came after it.
    EXPECT_EQ(view->InfoText(), estimate(*beforeUpdate));
    EXPECT_EQ(restarts, 0);
    EXPECT_EQ(ApplicationState::ActiveContext, ContextType::Maintenance);

    // A zero span puts the end at the present moment, so it is the state and not a coming end that
    // brings the restart. The count must be exactly one, which also rules out a late restart from
    // the earlier rows.
    signal->Dispatch(row("live", TimeSpan{}));
    EXPECT_EQ(restarts, 1);
}

}  // namespace
}  // namespace vexa::game::testing
