/*
 * Tests the remote service on top of a fake HTTP client: the request it builds, the ids it gives
 * out and what each kind of reply sets off. CallRecorded posts a call whose callbacks write to the
 * journal, Reply or FailTransport then answers it, and the journal is compared line by line. A
 * number after "completed" or "failed" is the size of the list passed to the callback, and "none"
 * means a null list. The order of the lines matters as much as their text, because the callback
 * has to come before the dialog or signal that follows it.
 */
#include "data/RemoteTestFixture.h"

#include "data/api/ApiCalls.h"
#include "platform/ui/Text.h"

#include <nlohmann/json.hpp>

namespace vexa::game::testing
{
namespace
{
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using vexa::platform::HttpError;
using vexa::platform::HttpHeaders;

// The blocking dialog with its three texts, after the heartbeat stopped and every other modal closed.
std::vector<std::string> BlockingDialog(const std::string& title, const std::string& message,
                                        const std::string& button)
{
    // The four closing steps come before the dialog line and are compared in this order, so
    // changing the order in the service fails each case that shows a dialog.
    return {"stop ticking", "close popup", "close overlays", "close dialogs",
            "dialog 26 " + title + " | " + message + " | " + button + " | "};
}
std::vector<std::string> ConnectionLostLines()
{
    return BlockingDialog("Connection Lost", "The connection was lost.", "RETRY");
}
// Takes the first list by value so it can extend and return it. For example {"failed 0"} joined
// with the five lines of a blocking dialog gives the six lines expected for a 500.
std::vector<std::string> Then(std::vector<std::string> first, const std::vector<std::string>& rest)
{
    first.insert(first.end(), rest.begin(), rest.end());
    return first;
}

using RemoteServiceTest = RemoteServiceFixture;

TEST_F(RemoteServiceTest, PostsTheEnvelopeWithItsHeadersToTheHostAndPath)
{
    struct Case
    {
        const char* name;
        CallParameters parameters;
        const char* body;
    };
    // The members are added in an order that is not alphabetical, so the last case fails if the
    // parameters are ever sorted on their way into the body.
    CallParameters ordered = CallParameters::object();
    ordered["racetrack_id"] = 3;
    ordered["compensate"] = true;
    ordered["collection_card_ids"] = "17,4,9";
    // Null parameters give "body":null while an empty object gives an empty "params" object, so
    // the two are not interchangeable. The bodies are compared as text, which also fixes the order
    // of the members and the absence of spaces.
    const std::vector<Case> cases = {
        {"no parameters", nullptr, R"({"body":null,"meta":{"clientVersion":"2.5.1"}})"},
        {"empty parameters", CallParameters::object(),
         R"({"body":{"params":{}},"meta":{"clientVersion":"2.5.1"}})"},
        {"parameters in the order added", ordered,
         R"({"body":{"params":{"racetrack_id":3,"compensate":true,"collection_card_ids":"17,4,9"}},)"
         R"("meta":{"clientVersion":"2.5.1"}})"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CallRecorded(ApiCalls::StartTrainingRace, c.parameters);
        const auto& request = http->Fake.Requests().back();
        EXPECT_EQ(request.Url, "https://api.vexa-racing.example/race/startTrainingRace/");
        EXPECT_EQ(request.Body, c.body);
        EXPECT_EQ(
            request.Headers,
            (HttpHeaders{{"Content-Type", "application/json"}, {"OS", "Android"}, {"version", "2.5.1"}}));
    }
    EXPECT_THAT(journal, IsEmpty()) << "nothing is called back before the reply";
}

TEST_F(RemoteServiceTest, HostAndOperatingSystemComeFromBoundSettings)
{
    // The settings are bound before the first call, so the host and operating system of that call
    // already come from them.
    Injector().Bind<RemoteServiceSettings>().ToValue(
        std::make_shared<RemoteServiceSettings>(RemoteServiceSettings{"staging.vexa.example:8443", "iOS"}));
    CallRecorded(ApiCalls::Tick);
    EXPECT_EQ(http->Fake.Requests().back().Url, "https://staging.vexa.example:8443/general/tick/");
    EXPECT_EQ(http->Fake.Requests().back().Headers[1], (std::pair<std::string, std::string>{"OS", "iOS"}));
}

TEST_F(RemoteServiceTest, RequestIdsStartAtZeroAndRiseByOne)
{
    EXPECT_EQ(CallRecorded(ApiCalls::Gateway), 0);
    EXPECT_EQ(CallRecorded(ApiCalls::Tick), 1);
    EXPECT_EQ(CallRecorded(ApiCalls::Tick), 2);
    // None of the three calls has been answered, so all of them are still registered.
    EXPECT_EQ(Service()->PendingCount(), 3u);
}

TEST_F(RemoteServiceTest, ANewHostTakesEffectForPathsAlreadyCalled)
{
    CallRecorded(ApiCalls::Tick);
    ASSERT_TRUE(Service()->SetHost("game-7.vexa.example:8443"));
    CallRecorded(ApiCalls::Tick);
    // The address of a request is put together when it is posted, so the first keeps the old host.
    // The second uses the same path with the new host, which shows that a finished address is not
    // remembered for each path.
    EXPECT_EQ(http->Fake.Requests()[0].Url, "https://api.vexa-racing.example/general/tick/");
    EXPECT_EQ(http->Fake.Requests()[1].Url, "https://game-7.vexa.example:8443/general/tick/");

    // An accepted host is a bare name with an optional port. The list tries an empty text, a
    // scheme, a path, user information, a query, a fragment, a space, a line break and a leading
    // dot. Each refusal logs an error and leaves the previous host in use.
    for (const char* refused :
         {"", "https://evil.example", "evil.example/x", "user@evil.example", "evil.example?x",
          "evil.example#x", "evil example", "evil.example\n", ".evil.example"})
    {
        SCOPED_TRACE(refused);
        EXPECT_FALSE(Service()->SetHost(refused));
        EXPECT_EQ(Service()->Host(), "game-7.vexa.example:8443");
    }
    EXPECT_EQ(ErrorsContaining("Refused API host"), 9u);
}

// Every outcome other than a status-200 reply: the failure callback with an empty list comes first, then the
// global handling. The registration is gone before either, so a restart that aborts everything (as the
// restart command does) cannot fail the call a second time.
TEST_F(RemoteServiceTest, EveryFailedRequestEndsInOneFailureCallbackAndThenItsGlobalHandling)
{
    struct Case
    {
        const char* name;
        long status;
        HttpError error;
        const char* body;
        std::vector<std::string> expected;
    };
    // The statuses 401, 503 and 409 dispatch a signal, 406 and 407 show the reply body in a
    // dialog, 410 shows a fixed text, and the other failures listed end in the connection-lost
    // dialog. A status of 0 marks the rows where no reply arrives and the transport error is used
    // instead.
    const std::vector<Case> cases = {
        {"401", 401, HttpError::None, "", {"failed 0", "restart"}},
        {"503", 503, HttpError::None, "", {"failed 0", "maintenance"}},
        {"409", 409, HttpError::None, "", {"failed 0", "outdated"}},
        {"406", 406, HttpError::None, "banned for a week",
         Then({"failed 0"}, BlockingDialog("You are banned!", "banned for a week", "RETRY"))},
        {"407", 407, HttpError::None, "admin session",
         Then({"failed 0"}, BlockingDialog("Admin Login", "admin session", "RETRY"))},
        {"410", 410, HttpError::None, "",
         Then({"failed 0"}, BlockingDialog("Already Logged In", "Logged in elsewhere.", "GOT IT"))},
        {"500", 500, HttpError::None, "", Then({"failed 0"}, ConnectionLostLines())},
        {"404", 404, HttpError::None, "", Then({"failed 0"}, ConnectionLostLines())},
        {"time-out", 0, HttpError::Timeout, "", Then({"failed 0"}, ConnectionLostLines())},
        {"no connection", 0, HttpError::ConnectionFailed, "", Then({"failed 0"}, ConnectionLostLines())},
        {"untrusted peer", 0, HttpError::TlsFailed, "", Then({"failed 0"}, ConnectionLostLines())},
        {"reply over the size limit", 0, HttpError::ReplyTooLarge, "",
         Then({"failed 0"}, ConnectionLostLines())},
    };
    // These listeners abort everything in the middle of the global handling. If the answered call
    // were still registered then, the 401 and 503 rows would show a second "failed 0".
    const vexa::platform::SignalConnection onRestart =
        Injector().Get<RestartAppSignal>()->AddListener([this] { Service()->AbortAll(); });
    const vexa::platform::SignalConnection onMaintenance =
        Injector().Get<TriggerMaintenanceSignal>()->AddListener([this] { Service()->AbortAll(); });
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        journal.clear();
        CallRecorded(ApiCalls::Tick);
        if (c.error == HttpError::None)
            Reply(c.status, c.body);
        else
            FailTransport(c.error);
        EXPECT_THAT(journal, ElementsAreArray(c.expected));
        EXPECT_EQ(Service()->PendingCount(), 0u);
    }
}

TEST_F(RemoteServiceTest, TheDialogRestartsOnlyWhenClosedWithAResult)
{
    CallRecorded(ApiCalls::Tick);
    Reply(500, "");
    // The next lines invoke this callback, so the test stops here if no dialog was shown.
    ASSERT_TRUE(lastDialogClose);
    journal.clear();
    lastDialogClose(ModalResult{});
    EXPECT_THAT(journal, IsEmpty()) << "closed without a result";
    lastDialogClose(ModalResult{true});
    EXPECT_THAT(journal, ElementsAre("restart"));
}

TEST_F(RemoteServiceTest, TheBannedAndAdminDialogsShowTheBodyAsPlainText)
{
    const std::string body = "<b>banned</b> until <color=#ff0000>never</color> <size=90>";
    CallRecorded(ApiCalls::Init);
    std::string message;
    // The expectation is set before the reply because the dialog is shown while the reply is
    // handled. It copies the message out of the dialog data, which is only borrowed for the length
    // of the call.
    EXPECT_CALL(*dialogs, Show).WillOnce([&](auto, auto, const std::any* data, auto, auto, auto) {
        message = std::any_cast<ConfirmationDialogVo>(*data).Message;
    });
    Reply(406, body);

    EXPECT_EQ(vexa::platform::Text::StripRichTextTags(message), message) << "no tag is left for the text kit";
    std::string visible = message;
    // The escape is one three-byte UTF-8 character that the body itself does not contain. Removing
    // each occurrence therefore takes out just what was inserted to break up the tags, and the
    // rest has to equal the body.
    for (std::size_t at; (at = visible.find("\xE2\x80\x8B")) != std::string::npos;) visible.erase(at, 3);
    EXPECT_EQ(visible, body) << "the reader sees the body unchanged";
}

TEST_F(RemoteServiceTest, AbortAllFailsEveryWaitingCallOnceAndLateRepliesAreIgnored)
{
    CallRecorded(ApiCalls::Tick);
    CallRecorded(ApiCalls::GetShopOffers);
    // A failure callback that posts again: the new call belongs to after the abort.
    Service()->Call(
        ApiCalls::Suspend, nullptr,
        [this](const EntityList*) {
            journal.push_back("failed and posts again");
            CallRecorded(ApiCalls::LogClientError);
        },
        nullptr);

    Service()->AbortAll();
    // The order in which the waiting calls fail is left open. The call posted from inside a
    // failure callback is not failed by the same abort, so one call remains pending.
    EXPECT_THAT(journal, ::testing::UnorderedElementsAre("failed 0", "failed 0", "failed and posts again"));
    EXPECT_EQ(Service()->PendingCount(), 1u);

    journal.clear();
    // Requests 0 to 2 are the aborted ones. Request 1 is then answered again with a 500, which
    // would show a dialog if its id were still known to the service.
    for (std::size_t i = 0; i < 3; ++i)
        http->Fake.Complete(http->Fake.Requests()[i].Id, Answered(200, R"({"success":true})"));
    http->Fake.Complete(http->Fake.Requests()[1].Id, Answered(500, ""));
    EXPECT_THAT(journal, IsEmpty()) << "no callback and no dialog for an aborted request";

    Reply(200, R"({"success":true})");
    EXPECT_THAT(journal, ElementsAre("completed 0")) << "the call posted during the abort";
}

// Three refusals are tried: the client declines the post, the parameters are an array instead of
// an object, and a text holds bytes that are not valid UTF-8. The first takes id 0 and the other
// two fail before an id is used, which is why the next good call gets 1.
TEST_F(RemoteServiceTest, ASendThatFailsAtOnceCallsBackWithoutAListAndLeavesNothingRegistered)
{
    http->FailPosts = true;
    EXPECT_EQ(CallRecorded(ApiCalls::Tick), -1);
    http->FailPosts = false;
    CallParameters notAnObject = CallParameters::array({1, 2});
    EXPECT_EQ(CallRecorded(ApiCalls::Tick, notAnObject), -1);
    CallParameters badText = CallParameters::object();
    badText["name"] = std::string("\xFF\xFE");
    EXPECT_EQ(CallRecorded(ApiCalls::ChangeDisplayName, badText), -1);

    EXPECT_THAT(journal, ElementsAre("failed none", "failed none", "failed none"));
    EXPECT_EQ(Service()->PendingCount(), 0u);
    EXPECT_EQ(ErrorsContaining("could not be sent"), 3u);
    Service()->AbortAll();
    EXPECT_EQ(journal.size(), 3u) << "an abort cannot fail them again";
    EXPECT_EQ(CallRecorded(ApiCalls::Tick), 1) << "a refused post used up one id";
}

}  // namespace
}  // namespace vexa::game::testing
