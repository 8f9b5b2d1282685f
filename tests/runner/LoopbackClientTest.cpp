#include "runner/LoopbackClientTest.h"

#include "data/ApplicationState.h"
#include "data/api/GameRemoteService.h"
#include "data/api/RemoteCommand.h"
#include "framework/localisation/Translator.h"

#include <algorithm>

namespace vexa::game::testing
{

LoopbackClientTest::LoopbackClientTest(std::chrono::seconds wallClockLimit)
    : _wallClockLimit(wallClockLimit)
{
}

void LoopbackClientTest::SetUp()
{
    _previousSink =
        vexa::platform::Log::SetSink([this](vexa::platform::LogLevel level, std::string_view line) {
            const std::lock_guard lock(_padlock);
            _lines.emplace_back(line);
            if (level >= vexa::platform::LogLevel::Warning) _warnings.emplace_back(line);
        });
    server.Start();
}

void LoopbackClientTest::TearDown()
{
    StopClient();
    server.Stop();
    vexa::platform::Log::SetSink(std::move(_previousSink));
}

void LoopbackClientTest::LoadScenario(std::string_view fileName)
{
    server.LoadScenarioFile(SourceFolder() / "testserver/scenarios" / fileName);
}

void LoopbackClientTest::StartClient(const ClientSetup& setup)
{
    StopClient();
    ApplicationState::ResetForTests();
    RemoteCommand::ResetForTests();
    GameRemoteService::ResetRequestCounterForTests();
    engine = std::make_unique<vexa::platform::Engine>();
    if (setup.Narrator) narrator = std::make_unique<runner::ClientNarrator>(*engine);
    runner::GameClientOptions options;
    options.GatewayHost = server.Host();
    options.CaFile = server.CaFile();
    options.DataFolder = data.Path();
    options.ReadOnlyDataFolder = SourceFolder() / "assets";
    if (setup.Options) setup.Options(options);
    client = std::make_unique<runner::GameClient>(*engine, options);
    if (setup.BeforeStart) setup.BeforeStart(*client);
    ASSERT_TRUE(client->Start()) << client->StartupError();
}

void LoopbackClientTest::StopClient()
{
    driver.reset();
    client.reset();
    narrator.reset();
    engine.reset();
    Translator::ResetForTests();
}

bool LoopbackClientTest::RunUntil(const std::function<bool()>& condition)
{
    return client->RunUntil(condition, _wallClockLimit);
}

bool LoopbackClientTest::RunFor(double seconds)
{
    const double until = engine->GetTimeState().unscaledTime + seconds;
    return RunUntil([&] { return engine->GetTimeState().unscaledTime >= until; });
}

std::size_t LoopbackClientTest::LogLinesContaining(std::string_view text)
{
    const std::lock_guard lock(_padlock);
    return static_cast<std::size_t>(std::count_if(_lines.begin(), _lines.end(), [&](const std::string& line) {
        return line.find(text) != std::string::npos;
    }));
}

std::vector<std::string> LoopbackClientTest::Lines()
{
    const std::lock_guard lock(_padlock);
    return _lines;
}

std::vector<std::string> LoopbackClientTest::LinesContaining(std::string_view text)
{
    const std::lock_guard lock(_padlock);
    std::vector<std::string> found;
    for (const auto& line : _lines)
        if (line.find(text) != std::string::npos) found.push_back(line);
    return found;
}

std::vector<std::string> LoopbackClientTest::Warnings()
{
    const std::lock_guard lock(_padlock);
    return _warnings;
}

std::vector<vexa::testserver::RecordedRequest> LoopbackClientTest::RequestsTo(const std::string& path) const
{
    std::vector<vexa::testserver::RecordedRequest> found;
    for (const auto& request : server.Requests())
        if (request.path == path) found.push_back(request);
    return found;
}

bool LoopbackClientTest::Tap(const vexa::platform::GameObject* target)
{
    if (target == nullptr || engine == nullptr) return false;
    if (driver == nullptr) driver = std::make_unique<vexa::platform::UiDriver>(*engine);
    return driver->Tap(target->Path());
}

bool LoopbackClientTest::TapNamed(std::string_view name)
{
    return Tap(vexa::platform::GameObject::Find(name));
}

}  // namespace vexa::game::testing
