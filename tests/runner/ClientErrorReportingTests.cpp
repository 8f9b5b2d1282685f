// The client's error reports on the real Main context with a fake transport and the manual clock: what is
// reported, how often, in which order, and what never leaves the device.

#include "runner/StartupHarness.h"

#include "framework/NLog.h"
#include "platform/core/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace vexa::game::testing
{
namespace
{
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// Tests log through NLog or Log, step a frame so that the report is posted to the fake transport,
// and then read the posted bodies. Nothing is answered until a test calls AnswerReports or aborts.
class ClientErrorReportingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Silences the errors logged on purpose. The sink is static, so the previous one is kept
        // and put back in TearDown.
        _previousSink = vexa::platform::Log::SetSink([](vexa::platform::LogLevel, std::string_view) {});
        harness.LaunchUntilStartup();
        ASSERT_NE(harness.root, nullptr);
    }
    void TearDown() override { vexa::platform::Log::SetSink(std::move(_previousSink)); }

    std::vector<const vexa::platform::FakeHttpClient::PostedRequest*> Reports() const
    {
        // Answered and aborted requests stay in this list, so its size is the total posted since
        // launch.
        return harness.RequestsTo("/general/logClientError");
    }
    std::vector<std::string> ReportedMessages() const
    {
        std::vector<std::string> messages;
        for (const auto* request : Reports())
            messages.push_back(nlohmann::json::parse(request->Body)["body"]["params"]["message"]);
        return messages;
    }
    // Answers every report still waiting, then lets a frame pass.
    void AnswerReports()
    {
        // The list is a copy, so a report posted while another is being answered is left waiting.
        // Finished requests are skipped so that none is completed twice.
        for (const auto* request : Reports())
            if (!request->Finished) harness.http->Complete(request->Id, StartupHarness::Reply({}));
        harness.engine.StepFrames(1);
    }

    StartupHarness harness;

private:
    vexa::platform::Log::Sink _previousSink;
};

TEST_F(ClientErrorReportingTest, TwoErrorsOfOneFrameAreBothReportedOneAfterTheOther)
{
    NLog::LogError("the first error");
    NLog::LogError("the second error");
    harness.engine.StepFrames(1);
    EXPECT_THAT(ReportedMessages(), ElementsAre("the first error")) << "one report in flight at a time";
    AnswerReports();
    EXPECT_THAT(ReportedMessages(), ElementsAre("the first error", "the second error"));
    AnswerReports();
    // Both reports were answered by now, so a count still at two comes from the errors being
    // known, not from a report in flight.
    NLog::LogError("the first error");
    NLog::LogError("the second error");
    harness.engine.StepFrames(1);
    EXPECT_EQ(Reports().size(), 2u) << "each once per run";
}

// An abort (pause, restart, the end of the run) ends the report in flight; the report behind it is not
// posted in the middle of the abort, where nothing might answer it, but in the next frame.
TEST_F(ClientErrorReportingTest, TheReportBehindAnAbortedOneGoesOutInTheNextFrame)
{
    NLog::LogError("the first error");
    NLog::LogError("the second error");
    harness.engine.StepFrames(1);
    ASSERT_EQ(Reports().size(), 1u);
    harness.RemoteService()->AbortAll();
    EXPECT_EQ(Reports().size(), 1u) << "nothing posted while the calls are being aborted";
    harness.engine.StepFrames(1);
    EXPECT_THAT(ReportedMessages(), ElementsAre("the first error", "the second error"));
    // Aborting the second report too shows that an aborted report is not posted again: the total
    // stays at two after another frame.
    harness.RemoteService()->AbortAll();
    harness.engine.StepFrames(1);
    EXPECT_EQ(Reports().size(), 2u);
}

// Three exceptions and one warning give two reports. All exceptions share one message, so the
// stack alone tells them apart: CarView counts once, HudView is new.
TEST_F(ClientErrorReportingTest, AnExceptionIsReportedOncePerStackAndAWarningNever)
{
    vexa::platform::Log::Exception("out of range", "CarView.Update() on Race/Car");
    AnswerReports();
    vexa::platform::Log::Exception("out of range", "CarView.Update() on Race/Car");
    vexa::platform::Log::Write(vexa::platform::LogLevel::Warning, "a warning");
    vexa::platform::Log::Exception("out of range", "HudView.Update() on Race/Hud");
    AnswerReports();
    ASSERT_EQ(Reports().size(), 2u);
    // ordered_json keeps the fields in the order they were sent, whereas plain json would sort the
    // keys and hide a changed order.
    const nlohmann::ordered_json second = nlohmann::ordered_json::parse(Reports()[1]->Body)["body"]["params"];
    EXPECT_EQ(second["stack_trace"], "HudView.Update() on Race/Hud");
    EXPECT_EQ(second["app_version"], std::string(StartupHarness::AppVersion) + " (b0)");
    std::vector<std::string> keys;
    for (const auto& [key, value] : second.items()) keys.push_back(key);
    // Fails on a missing, added or moved field alike.
    EXPECT_THAT(keys, ElementsAre("message", "stack_trace", "app_version", "unity_version", "platform",
                                  "device_language", "device_model"));
}

TEST_F(ClientErrorReportingTest, ALoggedErrorLineLeavesWithoutTheLoginToken)
{
    // The token must be stored before the error is logged, so that there is a known value to
    // remove from the text.
    ASSERT_TRUE(harness.services->ProtectedStorage->Set("ltok", "token-4f1c9e2a77"));
    NLog::LogError("the account token-4f1c9e2a77 was refused");
    harness.engine.StepFrames(1);
    ASSERT_EQ(Reports().size(), 1u);
    // Searches the raw body, so the token may not appear in any other field either, while the next
    // check shows that the rest of the message survives.
    EXPECT_THAT(Reports()[0]->Body, Not(HasSubstr("token-4f1c9e2a77")));
    EXPECT_THAT(ReportedMessages(), ElementsAre("the account [redacted] was refused"));
}

}  // namespace
}  // namespace vexa::game::testing
