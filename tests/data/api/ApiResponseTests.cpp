/*
 * Feeds literal JSON replies to the remote service and checks what each one sets off and in what
 * order. A test posts a call, answers it through Answer, and compares the fixture's journal, where
 * the clock, the notification signal, the floating text, the connection loss and both callbacks
 * leave their lines; the number after "notification" or "completed" is a row count. Some tests add
 * signal listeners that abort, restart or throw while a reply is still being handled. Tests that
 * loop over cases reuse one fixture, so they clear the journal before each case.
 */
#include "data/RemoteTestFixture.h"

#include "data/rows/AccountRows.h"
#include "data/api/ApiCalls.h"
#include "data/rows/ServerConfigRows.h"

#include <stdexcept>

namespace vexa::game::testing
{
namespace
{
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// The journal lines of a lost connection, in order. Tests append them to "failed 0", which fixes
// that the call's failure callback runs before ticking stops and the windows close.
std::vector<std::string> ConnectionLost()
{
    return {"stop ticking", "close popup", "close overlays", "close dialogs",
            "dialog 26 Connection Lost | The connection was lost. | RETRY | "};
}

class ApiResponseTest : public RemoteServiceFixture
{
protected:
    // Posts one call and answers it with a status-200 body.
    void Answer(std::string body)
    {
        // The call has to be posted first, so that there is an open request for Reply to answer.
        // Callers that need the request's id can read it from the back of the fake's request list
        // afterwards.
        CallRecorded(ApiCalls::Tick);
        Reply(200, std::move(body));
    }
};

TEST_F(ApiResponseTest, AReplyTakesEffectClockFirstThenNotificationsThenTheCallback)
{
    std::shared_ptr<UserEntity> storedBeforeCallback;
    const vexa::platform::SignalConnection onNotification =
        Injector().Get<HandleNotificationSignal>()->AddListener(
            [&](const EntityList& rows) { storedBeforeCallback = rows.GetElement<UserEntity>(); });
    // The stamp is one hour ahead of the device clock, so a correct sync gives an offset of about
    // 1.0 hour. The tolerance of 0.01 hours, 36 seconds, covers the time between taking the stamp
    // and handling it.
    const DateTime serverNow = SystemClock::UtcNow() + TimeSpan::FromHours(1);
    Answer(R"({"success": true, "meta": {"timestamp": ")" + serverNow.ToIso8601() +
           R"("}, "payload": {"Gateway": {"rows": [{"id": 1, "host": "gw.example"}]}},
               "notification": {"User": {"rows": [{"id": 7, "name": "Ann"}]}, "Bank": {"rows": [{"id": 2}]}}})");

    // The two counts come from different parts of the reply: the User and Bank rows make
    // "notification 2", and the single Gateway row of the payload makes "completed 1".
    EXPECT_THAT(journal, ElementsAre("clock", "notification 2", "completed 1"));
    ASSERT_NE(storedBeforeCallback, nullptr);
    EXPECT_EQ(storedBeforeCallback->name, "Ann");
    EXPECT_NEAR(serverModel->ServerSyncOffset().TotalHours(), 1.0, 0.01);
}

TEST_F(ApiResponseTest, ARefusedCallShowsThePreconditionThenHandlesNotificationsThenFails)
{
    Answer(R"({"success": false, "meta": {"timestamp": "2030-01-02T03:04:05Z"},
               "payload": {"PreconditionException": {"rows": [{"id": 1, "message": "Not enough credits"}]},
                           "Bank": {"rows": [{"id": 2}]}},
               "notification": {"Bank": {"rows": [{"id": 2}]}}})");
    // The failure callback gets the whole payload, the exception row included: one
    // PreconditionException and one Bank row give "failed 2". The notification part is counted on
    // its own as 1.
    EXPECT_THAT(journal, ElementsAre("clock", "floating Not enough credits", "notification 1", "failed 2"));
}

// Each reply ends in exactly one callback, or in none when a global signal takes over.
TEST_F(ApiResponseTest, EveryReplyShapeEndsInExactlyOneOutcome)
{
    struct Case
    {
        const char* name;
        const char* body;
        std::vector<std::string> expected;
    };
    // A missing "success" is treated like false, so that case ends in "failed 1" with its Gateway
    // row. In the case with skipped rows, the bare 1 and the Unknown table drop out and only
    // {"id": 2} is left, hence "completed 1". Login rows matter only when the call was refused,
    // and a server status only when it is the first row of its table.
    const std::vector<Case> cases = {
        {"success", R"({"success": true})", {"completed 0"}},
        {"success absent", R"({"payload": {"Gateway": {"rows": [{"id": 1}]}}})", {"failed 1"}},
        {"success false", R"({"success": false})", {"failed 0"}},
        {"payload not a table map, exceptions checked on nothing",
         R"({"success": false, "payload": 5})",
         {"failed 0"}},
        {"unknown tables and non-object rows are skipped",
         R"({"success": true, "payload": {"Unknown": {"rows": 3}, "Gateway": {"rows": [1, {"id": 2}]}}})",
         {"completed 1"}},
        {"notification rows without a server status",
         R"({"success": true, "notification": {"Bank": {"rows": []}}})",
         {"notification 0", "completed 0"}},
        {"maintenance: no callback and no notification handling",
         R"({"success": true, "notification": {"Bank": {"rows": [{"id": 1}]},
             "Zentravox": {"rows": [{"id": 1, "state": "maintenance"}, {"id": 2, "state": "live"}]}}})",
         {"maintenance"}},
        {"updating counts as maintenance",
         R"({"notification": {"Zentravox": {"rows": [{"state": "updating"}]}}})",
         {"maintenance"}},
        {"only the first server status decides",
         R"({"success": true, "notification": {"Zentravox": {"rows": [{"id": 1, "state": "live"},
             {"id": 2, "state": "maintenance"}]}}})",
         {"notification 2", "completed 0"}},
        {"precondition and login rows: the info text, then the restart",
         R"({"success": false, "payload": {"PreconditionException": {"rows": [{"message": "No"}]},
             "LoginException": {"rows": [{"code": 207}]}}, "notification": {"Bank": {"rows": []}}})",
         {"floating No", "restart"}},
        {"a login row of a successful reply is only a row",
         R"({"success": true, "payload": {"LoginException": {"rows": [{"code": 205}]}}})",
         {"completed 1"}},
    };
    // The restart and maintenance commands abort every waiting call.
    const vexa::platform::SignalConnection onRestart =
        Injector().Get<RestartAppSignal>()->AddListener([this] { Service()->AbortAll(); });
    // AbortAll runs here from inside the handling of the reply. The expected list still ends at
    // "maintenance", so the call being handled must not also report "failed 0" because of the
    // abort.
    const vexa::platform::SignalConnection onMaintenance =
        Injector().Get<TriggerMaintenanceSignal>()->AddListener([this] { Service()->AbortAll(); });
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        journal.clear();
        Answer(c.body);
        EXPECT_THAT(journal, ElementsAreArray(c.expected));
        // A reply that was taken over by a restart or maintenance must leave the queue too,
        // although no callback was called for it.
        EXPECT_EQ(Service()->PendingCount(), 0u);
    }
    EXPECT_THAT(Errors, IsEmpty());
}

TEST_F(ApiResponseTest, ALoginRowRestartsAndClearsTheTokenOnlyWhenItIsNoGood)
{
    struct Case
    {
        std::int32_t code;
        bool tokenCleared;
    };
    // Codes 205 and 206 remove the stored token, while 207 and 0 keep it. All four restart the app
    // and set the login state to LoginFailed.
    for (const Case& c : std::vector<Case>{{205, true}, {206, true}, {207, false}, {0, false}})
    {
        SCOPED_TRACE(c.code);
        journal.clear();
        // Both the state and the token are put back for each code. The previous round left
        // LoginFailed behind, and after 205 or 206 the token is gone, so the checks below would
        // otherwise pass or fail on leftovers.
        ApplicationState::CurrentLoginState = LoginState::LoggedIn;
        ASSERT_TRUE(storage->Set("ltok", "secret-token"));
        Answer(R"({"success": false, "payload": {"LoginException": {"rows": [{"code": )" +
               std::to_string(c.code) + R"(}]}}, "notification": {"Bank": {"rows": [{"id": 1}]}}})");
        EXPECT_THAT(journal, ElementsAre("restart")) << "no callback, notification rows not looked at";
        EXPECT_EQ(ApplicationState::CurrentLoginState, LoginState::LoginFailed);
        EXPECT_EQ(storage->Get("ltok").has_value(), !c.tokenCleared);
    }
}

TEST_F(ApiResponseTest, ARestartDuringNotificationHandlingTakesTheCallOver)
{
    // The restart is raised while the notification signal is still being dispatched, before the
    // completion callback is due. The call must notice on return that it was taken over.
    const vexa::platform::SignalConnection onNotification =
        Injector().Get<HandleNotificationSignal>()->AddListener(
            [this](const EntityList&) { Injector().Get<RestartAppSignal>()->Dispatch(); });
    const vexa::platform::SignalConnection onRestart =
        Injector().Get<RestartAppSignal>()->AddListener([this] { Service()->AbortAll(); });
    Answer(R"({"success": true, "notification": {"Bank": {"rows": [{"id": 1}]}}})");
    EXPECT_THAT(journal, ElementsAre("notification 1", "restart")) << "neither callback after the restart";
}

// Whatever ends the traffic while a reply takes effect, the call being handled gets at most one callback,
// and none when a restart, an outdated client or maintenance takes it over; a call that was still waiting
// ends once, failed by an abort or answered by its own reply.
TEST_F(ApiResponseTest, EveryAbortRoadDuringNotificationHandlingEndsEachCallOnce)
{
    struct Case
    {
        const char* Road;
        std::function<void()> Raise;
        std::vector<std::string> Expected;
    };
    // Two calls are open in each case: Suspend waits while Tick is handled. With a pause, the
    // abort fails the waiting call at once and the handled one then completes. With an outdated
    // client or maintenance, the handled call ends silently and "completed 0" belongs to the
    // waiting call's own late reply. With a restart, the handled call is silent and the abort
    // fails the waiting one.
    const std::vector<Case> cases{
        {"pause: the open requests fail",
         [this] { Service()->AbortAll(); },
         {"notification 1", "failed 0", "completed 0"}},
        {"outdated client",
         [this] { Injector().Get<OutdatedClientSignal>()->Dispatch(); },
         {"notification 1", "outdated", "completed 0"}},
        {"maintenance while the Maintenance scene is active",
         [this] { Injector().Get<TriggerMaintenanceSignal>()->Dispatch(); },
         {"notification 1", "maintenance", "completed 0"}},
        {"restart",
         [this] {
             Injector().Get<RestartAppSignal>()->Dispatch();
             Service()->AbortAll();
         },
         {"notification 1", "restart", "failed 0"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Road);
        journal.clear();
        bool raised = false;
        const vexa::platform::SignalConnection onNotification =
            Injector().Get<HandleNotificationSignal>()->AddListener([&](const EntityList&) {
                // Limits Raise to one run per case, however often the notification signal is
                // dispatched.
                if (raised) return;
                raised = true;
                c.Raise();
            });
        CallRecorded(ApiCalls::Suspend);
        // Read before Answer posts the Tick call, because back() then refers to that newer
        // request.
        const auto waiting = http->Fake.Requests().back().Id;
        Answer(R"({"success": true, "notification": {"Bank": {"rows": [{"id": 1}]}}})");
        const auto handled = http->Fake.Requests().back().Id;
        // Late replies to both requests, as a slow server would send them.
        http->Fake.Complete(waiting, Answered(200, R"({"success": true})"));
        // This request was already answered once, so a second reply to it must add no line in any
        // of the cases.
        http->Fake.Complete(handled, Answered(200, R"({"success": true})"));
        EXPECT_THAT(journal, ElementsAreArray(c.Expected));
        Service()->AbortAll();
    }
}

TEST_F(ApiResponseTest, AMalformedReplyFailsLogsAndLosesTheConnection)
{
    struct Case
    {
        const char* name;
        // A std::string rather than a char pointer, because two cases contain a NUL character, at
        // which a body built from a plain C string would end.
        std::string body;
    };
    // A "success" of the wrong type makes the whole reply malformed, unlike a missing one, which
    // only counts as a refused call. The table shape is checked in the payload and in the
    // notification part alike; the last case has "row" where "rows" is needed.
    const std::vector<Case> cases = {
        {"NUL byte", std::string(R"({"success": true})") + std::string(1, '\0')},
        {"NUL byte inside", std::string(R"({"success": true, "x": "a)") + std::string(1, '\0') + R"("})"},
        {"not JSON", "<html>Bad gateway</html>"},
        {"empty", ""},
        {"truncated", R"({"success": true, "payload": {)"},
        {"an array", R"([{"success": true}])"},
        {"a text", R"("success")"},
        {"success a text", R"({"success": "true"})"},
        {"success a number", R"({"success": 1})"},
        {"a table not an object", R"({"success": true, "payload": {"Gateway": [{"id": 1}]}})"},
        {"rows not an array", R"({"success": true, "payload": {"Gateway": {"rows": {"id": 1}}}})"},
        {"rows missing", R"({"success": true, "notification": {"User": {"row": []}}})"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        journal.clear();
        // Cleared per case because exactly one malformed-reply line is expected for each body, not
        // one per run of the loop.
        Errors.clear();
        Answer(c.body);
        std::vector<std::string> expected{"failed 0"};
        for (const std::string& step : ConnectionLost()) expected.push_back(step);
        EXPECT_THAT(journal, ElementsAreArray(expected)) << "no clock, no rows, no notification took effect";
        EXPECT_EQ(ErrorsContaining("Malformed reply to /general/tick"), 1u);
        EXPECT_EQ(Service()->PendingCount(), 0u);
    }
}

// The client does not read tables it has no row class for, so their shape is not its concern.
TEST_F(ApiResponseTest, TablesTheClientDoesNotReadMayHoldAnything)
{
    // Gateway and Bank have row classes and are well formed, so each still delivers its one row.
    // The same array shape under Gateway instead of Unknown would make the reply malformed.
    Answer(R"({"success": true, "payload": {"Unknown": [1, 2], "Gateway": {"rows": [{"id": 1}]}, "Other": 7},
               "notification": {"NewThing": "x", "Bank": {"rows": [{"id": 2}]}}})");
    EXPECT_THAT(journal, ElementsAre("notification 1", "completed 1"));
}

TEST_F(ApiResponseTest, NotificationHandlingThatThrowsEndsAsAMalformedReply)
{
    // The exception must not escape from the reply handling. It turns into the failure callback
    // followed by the lost connection, and its text ends up in the error log.
    const vexa::platform::SignalConnection onNotification =
        Injector().Get<HandleNotificationSignal>()->AddListener(
            [](const EntityList&) { throw std::runtime_error("bad TickConfig"); });
    Answer(R"({"success": true, "notification": {"Bank": {"rows": [{"id": 1}]}}})");
    std::vector<std::string> expected{"notification 1", "failed 0"};
    for (const std::string& step : ConnectionLost()) expected.push_back(step);
    EXPECT_THAT(journal, ElementsAreArray(expected));
    EXPECT_EQ(ErrorsContaining("bad TickConfig"), 1u);
}

TEST_F(ApiResponseTest, TheClockKeepsItsOffsetWithoutAUsableTimestamp)
{
    // An offset other than zero, so that a reset to zero would show up as a change.
    serverModel->SetServerSyncOffset(TimeSpan::FromMinutes(5));
    for (const char* meta : {R"({})", R"({"timestamp": ""})", R"({"timestamp": null})",
                             R"({"timestamp": "soon"})", R"({"timestamp": 12})", R"("now")"})
    {
        SCOPED_TRACE(meta);
        journal.clear();
        Answer(std::string(R"({"success": true, "meta": )") + meta + "}");
        EXPECT_THAT(journal, ElementsAre("completed 0"));
        EXPECT_EQ(serverModel->ServerSyncOffset(), TimeSpan::FromMinutes(5));
    }
    // Errors is not cleared between the six bodies, so this is a total: "soon" and 12 are logged,
    // while a missing, empty or null stamp and a meta that is no object pass without a line about
    // the server time.
    EXPECT_EQ(ErrorsContaining("server time"), 2u) << "a bad stamp and a number are logged";
}

TEST_F(ApiResponseTest, AHandlerEndsOnce)
{
    std::shared_ptr<ApiResponse> response = Injector().Get<ApiResponse>();
    int callbacks = 0;
    // Both callbacks raise the same counter, so the final count of 1 covers any second ending,
    // whether by Fail or by another Receive.
    response->SetCallbacks([&](const EntityList&) { ++callbacks; }, [&](const EntityList*) { ++callbacks; });
    EXPECT_EQ(response->Receive(R"({"success": true})"), ReplyOutcome::Completed);
    response->Fail(nullptr);
    EXPECT_EQ(response->Receive(R"({"success": true})"), ReplyOutcome::Ignored);
    EXPECT_EQ(callbacks, 1);

    std::shared_ptr<ApiResponse> failed = Injector().Get<ApiResponse>();
    EXPECT_NE(failed, response) << "a new handler on every injection";
    bool called = false;
    // No success callback is needed, since this handler is only failed. Fail(nullptr) must still
    // hand over an empty list instead of a null pointer, so failure callbacks can read the rows
    // without a check.
    failed->SetCallbacks(nullptr, [&](const EntityList* rows) {
        called = true;
        EXPECT_TRUE(rows != nullptr && rows->empty()) << "a failure always brings a list";
    });
    failed->Fail(nullptr);
    // The flag shows that the callback ran at all; without it, the expectation inside the lambda
    // could be skipped unnoticed.
    EXPECT_TRUE(called);
    EXPECT_EQ(failed->Receive(R"({"success": true})"), ReplyOutcome::Ignored);
}

}  // namespace
}  // namespace vexa::game::testing
