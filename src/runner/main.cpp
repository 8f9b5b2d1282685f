// The headless client: runs the game's frame loop against a game server until quit, a limit, or the end of
// its input script. SIGUSR1 pauses the application and SIGUSR2 resumes it.

#include "runner/ClientNarrator.h"
#include "runner/GameClient.h"
#include "runner/LoggingHttpClient.h"
#include "platform/core/ApplicationPauseSignals.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/InputScript.h"

#include <memory>

#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace
{
using namespace vexa::platform;

// The command line after parsing. An option that is not given keeps the default written here, and
// one given twice keeps its last value.
struct ClientOptions
{
    // Empty: the production host the remote service is built with.
    std::string host;
    std::string caFile;
    std::string dataFolder = "./client-data";
    // The macro is expanded at compile time, so this default is fixed when the program is built.
    std::string assetsFolder = VEXA_DEFAULT_ASSETS_DIR;
    std::string inputScript;
    // Unset is different from 0: main applies its own time limit only when neither limit was given
    // and there is no script.
    std::optional<long long> maxFrames;
    std::optional<double> maxSeconds;
    LogLevel logLevel = LogLevel::Info;
};

// Must keep beginning with "usage": main tells a request for help from a wrong option by that
// word.
constexpr std::string_view Usage =
    "usage: vexa_client [--host HOST[:PORT]] [--ca-file PEM] [--data-dir DIR] [--assets DIR] [--script "
    "FILE]\n"
    "                   [--frames N] [--seconds S] [--log debug|info|warning|error]\n";

// Matches the exact lower-case names; other text gives no value, which ParseOptions turns into an
// error message.
std::optional<LogLevel> ParseLevel(std::string_view text)
{
    if (text == "debug") return LogLevel::Debug;
    if (text == "info") return LogLevel::Info;
    if (text == "warning") return LogLevel::Warning;
    if (text == "error") return LogLevel::Error;
    return std::nullopt;
}

// Accepts a number only when it fills the whole text and is not negative. For --frames, "250"
// gives 250, while "250x" stops before the x, "-1" is below zero and an empty text has no digits,
// so those three give no value.
template <typename Number>
std::optional<Number> ParseNumber(std::string_view text)
{
    Number value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

// Returns the options, or a one-line reason why they are wrong.
std::variant<ClientOptions, std::string> ParseOptions(int argc, char** argv)
{
    ClientOptions options;
    for (int i = 1; i < argc; ++i)
    {
        const std::string_view name = argv[i];
        if (name == "--help" || name == "-h") return std::string(Usage);
        // Past --help, an option always takes a value, so this is checked before the name is
        // looked up. An unknown name in last place therefore gets this message too.
        if (i + 1 >= argc) return "option " + std::string(name) + " needs a value";
        // Moves the index onto the value, and the loop's own increment then steps past it. The
        // value is taken as it stands, even when it begins with dashes.
        const std::string_view value = argv[++i];
        if (name == "--host")
            options.host = value;
        else if (name == "--ca-file")
            options.caFile = value;
        else if (name == "--data-dir")
            options.dataFolder = value;
        else if (name == "--assets")
            options.assetsFolder = value;
        else if (name == "--script")
            options.inputScript = value;
        else if (name == "--frames")
        {
            options.maxFrames = ParseNumber<long long>(value);
            if (!options.maxFrames) return "--frames needs a whole number";
        }
        else if (name == "--seconds")
        {
            options.maxSeconds = ParseNumber<double>(value);
            if (!options.maxSeconds) return "--seconds needs a number of seconds";
        }
        else if (name == "--log")
        {
            auto level = ParseLevel(value);
            if (!level) return "--log takes debug, info, warning or error";
            options.logLevel = *level;
        }
        else
            return "unknown option " + std::string(name);
    }
    return options;
}
}  // namespace

int main(int argc, char** argv)
{
    auto parsed = ParseOptions(argc, argv);
    if (auto* reason = std::get_if<std::string>(&parsed))
    {
        std::fprintf(stderr, "vexa_client: %s\n", reason->c_str());
        // Asking for help ends with 0 and a wrong command line with 2, which keeps it apart from
        // the 1 used for a failed start or run.
        return reason->starts_with("usage") ? 0 : 2;
    }
    const ClientOptions& options = std::get<ClientOptions>(parsed);
    Log::SetMinimumLevel(options.logLevel);

    // Declared outside the block below so that it outlives the client, whose destructor still
    // needs the engine. The block's end, or the early return inside it, destroys the client first.
    Engine engine;
    int exitCode = 0;
    {
        vexa::runner::GameClientOptions clientOptions;
        clientOptions.GatewayHost = options.host;
        // The host the client is pointed at plays the social network's graph host as well (the local test
        // server does); without one no profile picture is downloaded.
        clientOptions.GraphHost = options.host;
        clientOptions.CaFile = options.caFile;
        clientOptions.DataFolder = options.dataFolder;
        clientOptions.ReadOnlyDataFolder = options.assetsFolder;
        vexa::runner::GameClient client(engine, clientOptions);
        auto& services = client.Services();
        // Replaced before Start, while the services may still be exchanged. The new wrapper holds
        // the earlier transport as its inner one, so requests still reach it.
        services.HttpClient = std::make_shared<vexa::runner::LoggingHttpClient>(services.HttpClient);
        std::string fatal;
        // Start only loads the scene, and the Main context begins with the next frame, so a
        // failure there comes too late for Start's result. The reason is kept and the engine told
        // to quit; main reads it after the loop has returned.
        services.OnStartupFailed = [&](const std::string& reason) {
            fatal = reason;
            engine.Quit();
        };
        vexa::runner::ClientNarrator narrator(engine);
        // SIGUSR1 and SIGUSR2 send the client to the background and bring it back, as the phone would.
        ApplicationPauseSignals pauseSignals(engine);

        Log::Info("client   starting against {}",
                  options.host.empty() ? "the production host" : options.host);
        if (!client.Start())
        {
            std::fprintf(stderr, "vexa_client: %s\n", client.StartupError().c_str());
            return 1;
        }
        // Stays null without --script, which is why the stop condition and the exit code below
        // both test the pointer first.
        std::unique_ptr<InputScript> script;
        if (!options.inputScript.empty())
        {
            script = InputScript::LoadFile(options.inputScript);
            script->Start(engine);
        }
        RunLimits limits;
        limits.maxFrames = options.maxFrames;
        limits.maxSeconds = options.maxSeconds;
        // Without a script or a limit the run ends after ten seconds. With --frames 100 alone no
        // time limit is added, and with a script alone the script's end stops the run.
        if (!limits.maxFrames && !limits.maxSeconds && !script) limits.maxSeconds = 10.0;
        // Holds the script by reference, so the script must stay in place until RunRealtime has
        // returned.
        limits.stopWhen = [&] {
            return script != nullptr && (script->Status() == InputScriptStatus::Finished ||
                                         script->Status() == InputScriptStatus::Failed);
        };
        const long long frames = engine.RunRealtime(limits);
        // A failed start-up is reported ahead of a failed script, so one run prints one reason at
        // most.
        if (!fatal.empty())
        {
            std::fprintf(stderr, "vexa_client: %s\n", fatal.c_str());
            exitCode = 1;
        }
        else if (script != nullptr && script->Status() == InputScriptStatus::Failed)
        {
            std::fprintf(stderr, "vexa_client: input script failed at line %d: %s\n", script->Failure().Line,
                         script->Failure().Message.c_str());
            exitCode = 1;
        }
        Log::Info("client   stopped after {} frames", frames);
        script.reset();
    }
    return exitCode;
}
