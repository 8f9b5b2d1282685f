#include "app/LoginTestContext.h"

#include "app/main/GameLogger.h"
#include "data/MainSignals.h"
#include "framework/NLog.h"
#include "platform/core/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vexa::game::main
{
namespace
{
using ::testing::ElementsAre;

// The logger on its own, with a report signal that keeps every report dispatched and ends none of them
// until the test does.
class GameLoggerTest : public testing::ScannedContextFixture
{
protected:
    void SetUp() override
    {
        StartContext({});
        if (HasFatalFailure()) return;
        _previousSink =
            vexa::platform::Log::SetSink([this](vexa::platform::LogLevel level, std::string_view line) {
                if (level == vexa::platform::LogLevel::Warning) warnings.emplace_back(line);
            });
        Injector().Bind<LogClientErrorSignal>().ToSingleton();
        connections.push_back(Injector().Get<LogClientErrorSignal>()->AddListener(
            [this](const std::shared_ptr<LogClientErrorVo>& report) { reports.push_back(report); }));
        Injector().Bind<GameLogger>().ToSingleton();
        logger = Injector().Get<GameLogger>();
    }
    void TearDown() override
    {
        logger.reset();
        vexa::platform::Log::SetSink(std::move(_previousSink));
    }

    // Ends the latest report and lets the frame pass that sends the next.
    void EndLatest(bool posted)
    {
        ASSERT_FALSE(reports.empty());
        reports.back()->OnEnded(posted);
        engine.StepFrames(1);
    }

    std::vector<std::shared_ptr<LogClientErrorVo>> reports;
    std::vector<std::string> warnings;
    std::shared_ptr<GameLogger> logger;

private:
    vexa::platform::Log::Sink _previousSink;
};

// A flood of distinct errors while a report is in flight keeps only the newest waiting reports: the oldest
// are dropped and counted, and the report in flight is never one of them.
TEST_F(GameLoggerTest, AFloodOfErrorsKeepsTheNewestWaitingReportsAndCountsTheDropped)
{
    constexpr std::size_t Logged = GameLogger::MaxWaitingReports + 8;
    for (std::size_t error = 1; error <= Logged; ++error) NLog::LogError("error " + std::to_string(error));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]->Message, "error 1");
    EXPECT_EQ(logger->QueuedReports(), GameLogger::MaxWaitingReports + 1);
    EXPECT_EQ(logger->DroppedReports(), 7u);
    ASSERT_EQ(warnings.size(), 7u);
    EXPECT_NE(warnings.back().find("the oldest waiting report was dropped, 7 in this run"), std::string::npos)
        << warnings.back();

    EndLatest(true);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[1]->Message, "error 9") << "errors 2 to 8 were the oldest waiting";

    // A dropped report never went out: its error may be reported when it comes back.
    NLog::LogError("error 2");
    EXPECT_EQ(logger->DroppedReports(), 7u) << "the report sent made room for one";
    std::vector<std::string> sent;
    while (reports.back()->Message != "error 2")
    {
        sent.push_back(reports.back()->Message);
        EndLatest(true);
        if (HasFatalFailure()) return;
    }
    EXPECT_EQ(sent.size(), GameLogger::MaxWaitingReports);
    EXPECT_EQ(sent.back(), "error 40");
    EndLatest(true);
    EXPECT_EQ(logger->QueuedReports(), 0u);
    EXPECT_EQ(logger->SentErrors().size(), GameLogger::MaxWaitingReports + 2);
}

}  // namespace
}  // namespace vexa::game::main
