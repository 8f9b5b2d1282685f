// The client as shipped against the local game server: the tick announces the race, "/race/startRace" sets
// it up and the versus overlay enters the race scene, which loads the race HUD and the race's track.

#include "app/AppTestSupport.h"

#include "data/ApplicationState.h"
#include "data/RaceRows.h"
#include "data/GameRemoteService.h"
#include "data/RemoteCommand.h"
#include "framework/Scenes.h"
#include "framework/Translator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ioc/Context.h"
#include "race/logic/IRaceSetupModel.h"
#include "race/logic/RaceTime.h"
#include "platform/core/Time.h"
#include <nlohmann/json.hpp>
#include "runner/ClientNarrator.h"
#include "runner/GameClient.h"
#include "testserver/TestServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace vexa::game
{
namespace
{
using testing::TemporaryFolder;

constexpr std::chrono::seconds WallClockLimit{30};

class RaceEndToEndTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _previousSink =
            vexa::platform::Log::SetSink([this](vexa::platform::LogLevel level, std::string_view line) {
                const std::lock_guard lock(_padlock);
                _lines.emplace_back(line);
                if (level >= vexa::platform::LogLevel::Warning) _warnings.emplace_back(line);
            });
        server.Start();
        server.LoadScenarioFile(testing::SourceFolder() / "testserver/scenarios/race.json");
    }
    void TearDown() override
    {
        client.reset();
        narrator.reset();
        engine.reset();
        Translator::ResetForTests();
        server.Stop();
        vexa::platform::Log::SetSink(std::move(_previousSink));
    }

    void StartClient()
    {
        ApplicationState::ResetForTests();
        RemoteCommand::ResetForTests();
        GameRemoteService::ResetRequestCounterForTests();
        engine = std::make_unique<vexa::platform::Engine>();
        narrator = std::make_unique<runner::ClientNarrator>(*engine);
        runner::GameClientOptions options;
        options.GatewayHost = server.Host();
        options.CaFile = server.CaFile();
        options.DataFolder = data.Path();
        options.ReadOnlyDataFolder = testing::SourceFolder() / "assets";
        client = std::make_unique<runner::GameClient>(*engine, options);
        ASSERT_TRUE(client->Start()) << client->StartupError();
    }
    bool RunUntil(const std::function<bool()>& condition)
    {
        return client->RunUntil(condition, WallClockLimit);
    }
    std::size_t LogLinesContaining(std::string_view text)
    {
        const std::lock_guard lock(_padlock);
        return static_cast<std::size_t>(
            std::count_if(_lines.begin(), _lines.end(),
                          [&](const std::string& line) { return line.find(text) != std::string::npos; }));
    }
    std::vector<std::string> Lines()
    {
        const std::lock_guard lock(_padlock);
        return _lines;
    }
    std::size_t RequestsTo(const std::string& path) const
    {
        const auto requests = server.Requests();
        return static_cast<std::size_t>(std::count_if(
            requests.begin(), requests.end(), [&](const auto& request) { return request.path == path; }));
    }

    TemporaryFolder certificates{"race-certificates"};
    TemporaryFolder data{"race-data"};
    vexa::testserver::TestServer server{{certificates.Path(), {}, 0}};
    std::unique_ptr<vexa::platform::Engine> engine;
    std::unique_ptr<runner::ClientNarrator> narrator;
    std::unique_ptr<runner::GameClient> client;

private:
    vexa::platform::Log::Sink _previousSink;
    std::mutex _padlock;
    std::vector<std::string> _lines;
    std::vector<std::string> _warnings;
};

TEST_F(RaceEndToEndTest, TheAnnouncedRaceIsSetUpAndEnteredThroughTheVersusOverlay)
{
    StartClient();
    ASSERT_TRUE(RunUntil([] { return ApplicationState::ActiveContext == ContextType::Race; })) << [&] {
        std::string all;
        for (const auto& l : Lines())
            if (l.find("tick") == std::string::npos) all += l + "\n";
        return all;
    }();
    EXPECT_EQ(RequestsTo("/race/startRace/"), 1u);
    ASSERT_TRUE(RunUntil([this] { return LogLinesContaining("scene    loaded RaceView (104)") == 1; }));
    ASSERT_TRUE(RunUntil([this] {
        const auto* active = engine->Scenes().GetActiveScene();
        return active != nullptr && active->BuildIndex() == 16;
    })) << "track 1 is scene 16";
    auto setup = vexa::platform::Context::Root()->GetInjector().Get<race::logic::IRaceSetupModel>();
    ASSERT_NE(setup->GetElement<RaceEntity>(), nullptr);
    EXPECT_EQ(setup->GetElements<RaceSubscriptionEntity>().size(), 2u);
    EXPECT_EQ(LogLinesContaining("scene    loaded VersusOverlay (66)"), 1u);
    EXPECT_EQ(LogLinesContaining("context  Race entered"), 1u);
}

// The socket's handshake, the race clock set by the server's time syncs, and the way back: a socket-state
// message other than "race" takes the player home with the connection-lost text.
TEST_F(RaceEndToEndTest, TheRaceSocketAnswersReadyFollowsTheServerClockAndReturnsHome)
{
    StartClient();
    ASSERT_TRUE(RunUntil([this] { return LogLinesContaining("socket   state 2, answered ready") == 1; }))
        << ::testing::PrintToString(Lines());
    ASSERT_TRUE(server.WaitForFrames(1, std::chrono::seconds(5)));
    const auto frames = server.Frames();
    EXPECT_EQ(frames.front().decoded, nlohmann::json::array({61}));
    // The first time sync says the race is 1.3 s old: the clock is based on it, not on the engine's time.
    ASSERT_TRUE(RunUntil([] { return race::logic::RaceTime::StartTime != 0.0f; }));
    const float engineTime = vexa::platform::Time::TimeSinceStart();
    EXPECT_NEAR(race::logic::RaceTime::RunningTime, 1.3f, 0.5f) << "engine time " << engineTime;
    // The start position of a car the race does not have (9) is dropped with one line.
    ASSERT_TRUE(RunUntil([this] { return LogLinesContaining("car 9 is not one of the 2 cars") == 1; }));
    ASSERT_TRUE(RunUntil([] { return ApplicationState::ActiveContext == ContextType::Home; }));
    EXPECT_EQ(LogLinesContaining("socket   state 0, leaving"), 1u);
}

}  // namespace
}  // namespace vexa::game
