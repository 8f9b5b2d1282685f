#pragma once

#include "app/main/ClientServices.h"
#include "platform/net/NetSettings.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace vexa::platform
{
class CurlHttpClient;
class Engine;
class GameObject;
}  // namespace vexa::platform

namespace vexa::runner
{

// What one run of the client is started with.
struct GameClientOptions
{
    // The API host before the gateway names one ("host" or "host:port"); empty keeps the build default.
    std::string GatewayHost;
    // The social network's graph host for profile pictures ("host" or "host:port"); empty downloads none.
    std::string GraphHost;
    // Trusted certificate authorities (PEM); empty means the system store.
    std::filesystem::path CaFile;
    // The persistent-data folder: settings, preferences, credentials, the device id.
    std::filesystem::path DataFolder;
    // The read-only data folder that holds "AssetBundles/".
    std::filesystem::path ReadOnlyDataFolder;
    // Time-outs and limits of both transports; CaFile above replaces the one given here.
    vexa::platform::NetSettings Net;
    // Content the host adds under the Main object of scene 0 (a progress display, probes in tests).
    std::function<void(vexa::platform::GameObject& mainObject)> ExtendMainScene;
};

// One run of the client on a given engine: creates the real services (HTTPS and WebSocket transports,
// preferences, protected storage, device info, sound, and stand-ins that answer the outside services on
// their own), configures the texts, registers the scenes and loads scene 0. The host drives the frames
// (RunRealtime on the engine), or a test through Step and RunUntil. Destroy the client before the engine:
// its destructor unloads the scenes and stops the transports' threads.
class GameClient
{
public:
    GameClient(vexa::platform::Engine& engine, GameClientOptions options);
    ~GameClient();
    GameClient(const GameClient&) = delete;
    GameClient& operator=(const GameClient&) = delete;

    // The services the run will use; a test may replace one before Start.
    game::main::ClientServices& Services() { return *_services; }
    const GameClientOptions& Options() const { return _options; }

    // Configures the texts, registers the scenes and loads scene 0; the Main context starts with the next
    // frame. False, with StartupError set, when the run cannot start (a language bundle without English).
    bool Start();

    // Frames on the engine's manual clock, as the application's loop runs them: while the application is
    // paused each step advances the clock without a frame (Engine::StepApplication).
    void Step(int frames = 1);
    // Steps until `condition` holds, at most for `wallClockLimit` of real time, giving the network threads
    // a moment between steps. True when the condition held.
    bool RunUntil(const std::function<bool()>& condition, std::chrono::milliseconds wallClockLimit);

    bool StartupFailed() const { return !_startupError.empty(); }
    const std::string& StartupError() const { return _startupError; }

private:
    void StepOnce();

    vexa::platform::Engine& _engine;
    GameClientOptions _options;
    std::shared_ptr<game::main::ClientServices> _services;
    // The transports run threads that post into the engine: they belong to the client alone and stop with
    // it, whatever else still refers to them.
    std::unique_ptr<vexa::platform::CurlHttpClient> _httpClient;
    std::string _startupError;
    bool _started = false;
};

}  // namespace vexa::runner
