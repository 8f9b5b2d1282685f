#pragma once

#include "platform/core/Engine.h"
#include "platform/math/Vector2.h"
#include "platform/ui/KeyCode.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vexa::platform
{

class UiDriver;

enum class InputScriptStatus
{
    Ready,
    Running,
    Finished,
    Failed,
};

struct InputScriptFailure
{
    // 1-based; 0 when the script could not be read at all.
    int Line = 0;
    std::string Message;
};

// A list of player actions that the headless client plays, one command a line:
//
//   wait_scene <name> [timeout s]     wait until the scene of that name is loaded
//   wait_object <path> [timeout s]    wait until the object is active (see UiDriver::FindObject)
//   tap <path>                        hold <path> <seconds>         drag <path> <dx> <dy>
//   type <path> <text>                the text is the rest of the line
//   back                              the device back key
//   key <name>                        a key by name (see KeyCodeFromName)
//   pause                             resume
//                                     the application leaves and regains the foreground
//   wait <seconds>                    quit
//
// Blank lines and lines starting with '#' are skipped; a path with spaces is written in double quotes.
// The script runs as an Input-phase hook, one command at a time: a gesture ends before the next command
// starts, waits advance with the frames (unscaled time) and never sleep. A wait that times out, or an
// action on a missing object, fails the script with its line number; so does a malformed line, before
// anything runs. The default timeout is 30 s. While the application is paused, when no frame runs, only
// wait, pause, resume and quit go on; any other command waits for the application to run again.
class InputScript
{
public:
    static constexpr double DefaultTimeoutSeconds = 30.0;

    explicit InputScript(std::string_view text);
    // A file that cannot be read gives a failed script (line 0).
    static std::unique_ptr<InputScript> LoadFile(const std::filesystem::path& path);
    ~InputScript();
    InputScript(const InputScript&) = delete;
    InputScript& operator=(const InputScript&) = delete;

    // Starts playing on the engine's frames; a failed script stays failed. Stop (or destroy the script)
    // before the engine goes.
    void Start(Engine& engine);
    void Stop();

    InputScriptStatus Status() const { return _status; }
    const InputScriptFailure& Failure() const { return _failure; }
    std::size_t CommandCount() const { return _commands.size(); }
    // The line of the command being played, 0 when none is.
    int CurrentLine() const;

private:
    enum class Verb
    {
        WaitScene,
        WaitObject,
        Tap,
        Hold,
        Drag,
        Type,
        Back,
        Key,
        Wait,
        Quit,
        Pause,
        Resume,
    };
    struct Command
    {
        int line = 0;
        Verb verb = Verb::Wait;
        std::string target;  // scene name or object path
        std::string text;
        double seconds = 0.0;
        Vector2 delta;
        KeyCode key = KeyCode::None;
    };

    void Parse(std::string_view text);
    void Fail(int line, std::string message);
    void Step();
    // Runs the current command for this frame (`first`: its first frame); returns true when it is done.
    bool Advance(const Command& command, bool first);
    // Whether the command needs no frame to advance.
    static bool RunsWhilePaused(Verb verb);

    std::vector<Command> _commands;
    std::size_t _next = 0;
    bool _started = false;
    double _startTime = 0.0;
    double _lastStepTime = 0.0;
    InputScriptStatus _status = InputScriptStatus::Ready;
    InputScriptFailure _failure;
    Engine* _engine = nullptr;
    Engine::HookId _hook = 0;
    std::unique_ptr<UiDriver> _driver;
};

}  // namespace vexa::platform
