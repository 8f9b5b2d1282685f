// One whole frame of the client during a race, beside the race loop's own frame (HeadlessRaceFrame): the
// client as shipped (GameClient, with the logging transport and the pause signals of the headless
// executable) on its manual clock against the local game server's race stream, in the Race context and
// scene with the HUD, the game socket, the run log's narrator, the heartbeat and the timers. The process's
// CPU time is counted, the transports' threads included (and the local server's, idle during the race).

#include "ScratchFolder.h"

#include "data/ApplicationState.h"
#include "platform/core/ApplicationPauseSignals.h"
#include "platform/core/Engine.h"
#include "race/logic/RaceTime.h"
#include "runner/GameClient.h"
#include "runner/LoggingHttpClient.h"
#include "runner/LoopbackClient.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>
#include <thread>

namespace
{
using namespace vexa::game;
using vexa::bench::ScratchFolder;
using vexa::bench::SourceFolder;
using vexa::runner::GameClient;
using vexa::runner::LoggingHttpClient;

constexpr double AimMicroseconds = 60.0;
// Frames timed: half a minute of the race on the manual clock, well before its finish, and five seconds of
// it at the frame rate.
constexpr int RaceFrames = 1800;
constexpr int RealtimeFrames = 300;

// The race scenario's stream without its result, which would end the race after a few seconds of real
// time: the timed frames all fall in the race.
std::string RaceWithoutItsResult()
{
    std::ifstream file(SourceFolder() / "testserver/scenarios/race.json");
    auto scenario = nlohmann::ordered_json::parse(file);
    scenario["race"].erase("resultAfterSeconds");
    return scenario.dump();
}

// The client as shipped, in a race in full flight: the HUD up, the socket answered, the clock set by the
// server's time sync and the cars under way.
class RaceUnderWay
{
public:
    RaceUnderWay()
        : _loopback(_certificates.Path(), _data.Path(), SourceFolder(), std::chrono::seconds{60})
    {
        _loopback.Open();
        _loopback.server.LoadScenarioText(RaceWithoutItsResult());
        // Assembled as the headless executable assembles it: the logging transport and the pause signals.
        testing::ClientSetup setup;
        setup.BeforeStart = [](GameClient& client) {
            auto& services = client.Services();
            services.HttpClient = std::make_shared<LoggingHttpClient>(services.HttpClient);
        };
        if (!_loopback.MakeClient(setup)) return;
        _pauseSignals = std::make_unique<vexa::platform::ApplicationPauseSignals>(*_loopback.engine);
        Racing = _loopback.RunUntil([this] {
            return ApplicationState::ActiveContext == ContextType::Race &&
                   _loopback.LogLinesContaining("scene    loaded RaceView (104)") == 1 &&
                   _loopback.LogLinesContaining("socket   state 2, answered ready") == 1 &&
                   race::logic::RaceTime::StartTime != 0.0f && race::logic::RaceTime::RunningTime > 5.0f;
        });
        _startedAt = race::logic::RaceTime::RunningTime;
    }
    ~RaceUnderWay()
    {
        _pauseSignals.reset();
        _loopback.Close();
    }

    void Frame() { _loopback.client->Step(1); }
    // Whether the race went on through the frames since it was under way.
    bool StillRacing() const
    {
        return ApplicationState::ActiveContext == ContextType::Race &&
               race::logic::RaceTime::RunningTime > _startedAt;
    }

    bool Racing = false;

private:
    ScratchFolder _certificates;
    ScratchFolder _data;
    testing::LoopbackClient _loopback;
    std::unique_ptr<vexa::platform::ApplicationPauseSignals> _pauseSignals;
    float _startedAt = 0;
};

void Report(benchmark::State& state, const RaceUnderWay& race)
{
    if (!race.StillRacing()) state.SkipWithError("the race did not go on through the timed frames");
    state.counters["aim_us"] = AimMicroseconds;
    state.SetLabel("aim: at most 60 us of process CPU a frame");
}

// Frame after frame on the manual clock: the client's own work of a frame.
void ClientRaceFrame(benchmark::State& state)
{
    RaceUnderWay race;
    if (!race.Racing)
    {
        state.SkipWithError("the client did not get into the race");
        return;
    }
    for (auto _ : state) race.Frame();
    Report(state, race);
}
BENCHMARK(ClientRaceFrame)->Iterations(RaceFrames)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);

// The same frames at 60 a second, as a phone runs them: the process's CPU of a frame with the transports'
// threads and the caches as they are between frames.
void ClientRaceFrameAtFrameRate(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    RaceUnderWay race;
    if (!race.Racing)
    {
        state.SkipWithError("the client did not get into the race");
        return;
    }
    const auto frameLength =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60));
    auto next = Clock::now();
    for (auto _ : state)
    {
        race.Frame();
        next += frameLength;
        std::this_thread::sleep_until(next);
    }
    Report(state, race);
}
BENCHMARK(ClientRaceFrameAtFrameRate)
    ->Iterations(RealtimeFrames)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
