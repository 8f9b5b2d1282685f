/*
 * Runs a real client against a local test server inside one process, and records what both do.
 * Open takes over the log and starts the server; MakeClient then builds engine, narrator and
 * client, which StopClient takes down again while the server and the data folder stay. Frames
 * advance only through RunUntil and RunFor, which need a client made before. What the client sent
 * is read back from the server's request record, and what it logged from the captured lines.
 */
#include "runner/LoopbackClient.h"

#include "data/ApplicationState.h"
#include "data/api/GameRemoteService.h"
#include "data/api/RemoteCommand.h"
#include "framework/localisation/Translator.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

namespace vexa::game::testing
{

LoopbackClient::LoopbackClient(const std::filesystem::path& certificateFolder,
                               std::filesystem::path dataFolder, std::filesystem::path sourceFolder,
                               std::chrono::seconds wallClockLimit, bool debugServer)
    : server({certificateFolder, {}, 0, debugServer})
    , _dataFolder(std::move(dataFolder))
    , _sourceFolder(std::move(sourceFolder))
    , _wallClockLimit(wallClockLimit)
{
}

// In a destructor the virtual StopClient resolves to this class's own version, so a subclass that
// overrides it has to call Close while it is still whole.
LoopbackClient::~LoopbackClient() { Close(); }

void LoopbackClient::Open()
{
    // Without this guard a second Open would save this object's own sink as the previous one, and
    // Close could not give the log back.
    if (_open) return;
    _open = true;
    _previousSink =
        vexa::platform::Log::SetSink([this](vexa::platform::LogLevel level, std::string_view line) {
            const std::lock_guard lock(_padlock);
            _lines.emplace_back(line);
            // A warning or anything more severe goes into both lists, so Lines stays the complete
            // log.
            if (level >= vexa::platform::LogLevel::Warning) _warnings.emplace_back(line);
        });
    server.Start();
}

void LoopbackClient::Close()
{
    if (!_open) return;
    _open = false;
    StopClient();
    server.Stop();
    // The sink captures this object, so it has to be replaced before the members go; coming last,
    // it still records the lines written while client and server stop.
    vexa::platform::Log::SetSink(std::move(_previousSink));
}

void LoopbackClient::LoadScenario(std::string_view fileName)
{
    server.LoadScenarioFile(_sourceFolder / "testserver/scenarios" / fileName);
}

nlohmann::ordered_json LoopbackClient::ScenarioJson(std::string_view fileName) const
{
    std::ifstream file(_sourceFolder / "testserver/scenarios" / fileName);
    return nlohmann::ordered_json::parse(file);
}

void LoopbackClient::LoadScenarioJson(const nlohmann::ordered_json& scenario)
{
    server.LoadScenarioText(scenario.dump());
}

bool LoopbackClient::MakeClient(const ClientSetup& setup)
{
    StopClient();
    // This state is static and outlives a client, so it is reset between the end of the old client
    // and the making of the next.
    ApplicationState::ResetForTests();
    RemoteCommand::ResetForTests();
    GameRemoteService::ResetRequestCounterForTests();
    engine = std::make_unique<vexa::platform::Engine>();
    if (setup.Narrator) narrator = std::make_unique<runner::ClientNarrator>(*engine);
    runner::GameClientOptions options;
    options.GatewayHost = server.Host();
    options.CaFile = server.CaFile();
    options.DataFolder = _dataFolder;
    options.ReadOnlyDataFolder = _sourceFolder / "assets";
    // The caller's changes come after the defaults above, so they can replace any of them.
    if (setup.Options) setup.Options(options);
    client = std::make_unique<runner::GameClient>(*engine, options);
    if (setup.BeforeStart) setup.BeforeStart(*client);
    return client->Start();
}

void LoopbackClient::StopClient()
{
    // Reverse order of making: driver, client and narrator were each given a reference to the
    // engine, so it goes after them.
    driver.reset();
    client.reset();
    narrator.reset();
    engine.reset();
    Translator::ResetForTests();
}

bool LoopbackClient::RunUntil(const std::function<bool()>& condition)
{
    return client->RunUntil(condition, _wallClockLimit);
}

bool LoopbackClient::RunFor(double seconds)
{
    // The end is fixed once: RunFor(10.0) called at 3.5 s runs until the clock reads 13.5 s or a
    // little more, as time moves in whole frames.
    const double until = engine->GetTimeState().unscaledTime + seconds;
    return RunUntil([&] { return engine->GetTimeState().unscaledTime >= until; });
}

std::size_t LoopbackClient::LogLinesContaining(std::string_view text)
{
    const std::lock_guard lock(_padlock);
    return static_cast<std::size_t>(std::count_if(_lines.begin(), _lines.end(), [&](const std::string& line) {
        return line.find(text) != std::string::npos;
    }));
}

std::vector<std::string> LoopbackClient::Lines()
{
    const std::lock_guard lock(_padlock);
    return _lines;
}

std::vector<std::string> LoopbackClient::LinesContaining(std::string_view text)
{
    const std::lock_guard lock(_padlock);
    std::vector<std::string> found;
    for (const auto& line : _lines)
        if (line.find(text) != std::string::npos) found.push_back(line);
    return found;
}

std::vector<std::string> LoopbackClient::Warnings()
{
    const std::lock_guard lock(_padlock);
    return _warnings;
}

std::vector<vexa::testserver::RecordedRequest> LoopbackClient::RequestsTo(const std::string& path) const
{
    std::vector<vexa::testserver::RecordedRequest> found;
    // The match is exact: "/general/tick" does not find requests to "/general/tick/".
    for (const auto& request : server.Requests())
        if (request.path == path) found.push_back(request);
    return found;
}

namespace
{
template <typename TJson>
std::vector<TJson> ParamsOf(const std::vector<vexa::testserver::RecordedRequest>& requests)
{
    std::vector<TJson> sent;
    // A request body of {"body": {"params": {"id": 1}}} gives {"id": 1}, and {"body": {}} gives
    // {}. A request without the outer "body" object throws.
    for (const auto& request : requests)
        sent.push_back(TJson::parse(request.body)["body"].value("params", TJson::object()));
    return sent;
}
}  // namespace

std::vector<nlohmann::json> LoopbackClient::Sent(const std::string& path) const
{
    return ParamsOf<nlohmann::json>(RequestsTo(path));
}

std::vector<nlohmann::ordered_json> LoopbackClient::SentInOrder(const std::string& path) const
{
    return ParamsOf<nlohmann::ordered_json>(RequestsTo(path));
}

bool LoopbackClient::Tap(const vexa::platform::GameObject* target)
{
    if (target == nullptr || engine == nullptr) return false;
    // Made at the first tap and dropped by StopClient, so a driver never outlives the engine it
    // was made for.
    if (driver == nullptr) driver = std::make_unique<vexa::platform::UiDriver>(*engine);
    return driver->Tap(target->Path());
}

bool LoopbackClient::TapNamed(std::string_view name) { return Tap(vexa::platform::GameObject::Find(name)); }

}  // namespace vexa::game::testing
