/*
 * Turns a text with one command per line into a list and plays it against an engine as user input.
 * The constructor parses, and the first bad line sets the Failed status, which keeps Start from
 * doing anything. Start hooks Step into the engine's input phase; Step hands the command at _next
 * to Advance in each frame until it reports completion, and may complete several commands in one
 * frame. Once the script finishes or fails, Step calls Stop, which removes the hook and drops the
 * driver.
 */
#include "platform/ui/InputScript.h"

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/UiDriver.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <fstream>
#include <optional>
#include <sstream>

namespace vexa::platform
{
namespace
{

struct Token
{
    std::string value;
    std::size_t end;  // offset just past the token in its line
};

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

// Splits at blanks; a token in double quotes may hold blanks. Returns false on an unclosed quote.
bool Tokenize(std::string_view line, std::vector<Token>& tokens)
{
    std::size_t pos = 0;
    while (true)
    {
        while (pos < line.size() && IsSpace(line[pos])) ++pos;
        if (pos >= line.size()) return true;
        if (line[pos] == '"')
        {
            // There is no escape sign, so a quoted token cannot contain a quote. Empty quotes give
            // an empty token, which still counts as an argument.
            const std::size_t close = line.find('"', pos + 1);
            if (close == std::string_view::npos) return false;
            tokens.push_back({std::string(line.substr(pos + 1, close - pos - 1)), close + 1});
            pos = close + 1;
            continue;
        }
        const std::size_t start = pos;
        while (pos < line.size() && !IsSpace(line[pos])) ++pos;
        tokens.push_back({std::string(line.substr(start, pos - start)), pos});
    }
}

std::optional<double> ParseNumber(const std::string& text)
{
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole token must be a finite number: "1.5s" leaves a rest and is refused, and so are
    // "inf" and "nan", which from_chars itself accepts.
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

InputScript::InputScript(std::string_view text) { Parse(text); }

// The frame hook holds a pointer to this script, so it must be removed before the script goes. The
// engine of a script that is still running must therefore be alive here.
InputScript::~InputScript() { Stop(); }

std::unique_ptr<InputScript> InputScript::LoadFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
    {
        auto script = std::make_unique<InputScript>("");
        script->Fail(0, "cannot read the input script " + path.string());
        return script;
    }
    std::ostringstream content;
    content << file.rdbuf();
    return std::make_unique<InputScript>(content.str());
}

void InputScript::Parse(std::string_view text)
{
    int lineNumber = 0;
    std::size_t pos = 0;
    // A last line without a newline is still read: pos then becomes size + 1, which ends the loop.
    // For "tap A", 5 characters long, pos goes from 0 to 6.
    while (pos <= text.size() && _status != InputScriptStatus::Failed)
    {
        const std::size_t newline = text.find('\n', pos);
        std::string_view line =
            text.substr(pos, newline == std::string_view::npos ? std::string_view::npos : newline - pos);
        pos = newline == std::string_view::npos ? text.size() + 1 : newline + 1;
        ++lineNumber;
        // Files are read in binary mode, so a CR before the newline is still there and would
        // otherwise become part of the last argument.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

        std::vector<Token> tokens;
        if (!Tokenize(line, tokens))
        {
            Fail(lineNumber, "unclosed quote");
            return;
        }
        if (tokens.empty() || tokens.front().value.starts_with('#')) continue;

        Command command;
        command.line = lineNumber;
        const std::string& verb = tokens.front().value;
        const std::size_t arguments = tokens.size() - 1;
        const auto expect = [&](std::size_t least, std::size_t most) {
            if (arguments >= least && arguments <= most) return true;
            Fail(lineNumber, "wrong number of arguments for '" + verb + "'");
            return false;
        };
        // The index counts the verb as 0, so 2 is the second argument. The token's existence is
        // not checked here; callers must first make sure of it through expect or the argument
        // count.
        const auto number = [&](std::size_t index, bool nonNegative, double& into) {
            const std::optional<double> value = ParseNumber(tokens[index].value);
            if (value && (!nonNegative || *value >= 0.0))
            {
                into = *value;
                return true;
            }
            Fail(lineNumber, "'" + tokens[index].value + "' is not a valid number for '" + verb + "'");
            return false;
        };

        if (verb == "wait_scene" || verb == "wait_object")
        {
            if (!expect(1, 2)) return;
            command.verb = verb == "wait_scene" ? Verb::WaitScene : Verb::WaitObject;
            command.target = tokens[1].value;
            command.seconds = DefaultTimeoutSeconds;
            if (arguments == 2 && !number(2, true, command.seconds)) return;
        }
        else if (verb == "tap")
        {
            if (!expect(1, 1)) return;
            command.verb = Verb::Tap;
            command.target = tokens[1].value;
        }
        else if (verb == "hold")
        {
            if (!expect(2, 2) || !number(2, true, command.seconds)) return;
            command.verb = Verb::Hold;
            command.target = tokens[1].value;
        }
        else if (verb == "drag")
        {
            double dx = 0.0;
            double dy = 0.0;
            if (!expect(3, 3) || !number(2, false, dx) || !number(3, false, dy)) return;
            command.verb = Verb::Drag;
            command.target = tokens[1].value;
            command.delta = {static_cast<float>(dx), static_cast<float>(dy)};
        }
        else if (verb == "type")
        {
            if (arguments < 2)
            {
                Fail(lineNumber, "'type' needs a path and a text");
                return;
            }
            command.verb = Verb::Type;
            command.target = tokens[1].value;
            // The text is cut from the raw line instead of joined from tokens, so runs of blanks
            // inside it survive. One outer pair of quotes comes off, so "" gives an empty text.
            std::string_view rest = line.substr(tokens[1].end);
            while (!rest.empty() && IsSpace(rest.front())) rest.remove_prefix(1);
            if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"')
                rest = rest.substr(1, rest.size() - 2);
            command.text = std::string(rest);
        }
        else if (verb == "back" || verb == "quit" || verb == "pause" || verb == "resume")
        {
            if (!expect(0, 0)) return;
            command.verb = verb == "back"    ? Verb::Back
                           : verb == "quit"  ? Verb::Quit
                           : verb == "pause" ? Verb::Pause
                                             : Verb::Resume;
        }
        else if (verb == "key")
        {
            if (!expect(1, 1)) return;
            const std::optional<KeyCode> key = KeyCodeFromName(tokens[1].value);
            if (!key)
            {
                Fail(lineNumber, "unknown key '" + tokens[1].value + "'");
                return;
            }
            command.verb = Verb::Key;
            command.key = *key;
        }
        else if (verb == "wait")
        {
            if (!expect(1, 1) || !number(1, true, command.seconds)) return;
            command.verb = Verb::Wait;
        }
        else
        {
            Fail(lineNumber, "unknown command '" + verb + "'");
            return;
        }
        _commands.push_back(std::move(command));
    }
}

void InputScript::Fail(int line, std::string message)
{
    _status = InputScriptStatus::Failed;
    _failure = {line, std::move(message)};
    Log::Error("input script line {}: {}", line, _failure.Message);
}

void InputScript::Start(Engine& engine)
{
    if (_status != InputScriptStatus::Ready) return;
    _engine = &engine;
    _lastStepTime = engine.GetTimeState().unscaledTime;
    _driver = std::make_unique<UiDriver>(engine);
    // Also while paused: a paused application must still see the script's resume.
    _hook = engine.AddFrameHook(
        FramePhase::Input, [this] { Step(); }, HookRuns::AlsoWhilePaused);
    _status = InputScriptStatus::Running;
}

void InputScript::Stop()
{
    if (_engine == nullptr) return;
    _engine->RemoveFrameHook(_hook);
    _driver.reset();
    _engine = nullptr;
}

int InputScript::CurrentLine() const
{
    return _status == InputScriptStatus::Running && _next < _commands.size() ? _commands[_next].line : 0;
}

void InputScript::Step()
{
    const double now = _engine->GetTimeState().unscaledTime;
    const double sinceLastStep = now - _lastStepTime;
    // Updated in every frame, so a held frame moves _startTime by its own length only. A
    // wait_scene started at 10 s and held from 12 s to 42 s has its start moved to 40 s, and has
    // then used 2 s of its time-out.
    _lastStepTime = now;
    while (_status == InputScriptStatus::Running && _next < _commands.size())
    {
        // A command that comes up while paused is held before _started is set, so it begins, with
        // a fresh start time, after the resume.
        if (_engine->IsPaused() && !RunsWhilePaused(_commands[_next].verb))
        {
            // Held until the application runs again; a wait for a scene or an object does not count the
            // time spent in the background towards its time-out.
            if (_started) _startTime += sinceLastStep;
            break;
        }
        const bool first = !_started;
        if (first)
        {
            _started = true;
            _startTime = _engine->GetTimeState().unscaledTime;
        }
        if (!Advance(_commands[_next], first)) break;
        ++_next;
        _started = false;
    }
    if (_status == InputScriptStatus::Running && _next >= _commands.size())
    {
        _status = InputScriptStatus::Finished;
        Log::Info("input script finished");
    }
    if (_status != InputScriptStatus::Running) Stop();
}

bool InputScript::RunsWhilePaused(Verb verb)
{
    // A plain wait counts paused time, so pause, wait 5 and resume keep the application paused for
    // about 5 seconds. Without Resume in this list a script could not end its own pause.
    return verb == Verb::Wait || verb == Verb::Pause || verb == Verb::Resume || verb == Verb::Quit;
}

bool InputScript::Advance(const Command& command, bool first)
{
    const double elapsed = _engine->GetTimeState().unscaledTime - _startTime;
    switch (command.verb)
    {
        case Verb::WaitScene:
        {
            const Scene* scene = _engine->Scenes().GetSceneByName(command.target);
            // Tested before the time-out, so a scene that is ready in the very frame the limit is
            // reached still passes, and a limit of 0 allows one look.
            if (scene != nullptr && scene->IsLoaded()) return true;
            if (elapsed >= command.seconds)
                Fail(command.line, "scene '" + command.target + "' did not load within " +
                                       fmt::format("{}", command.seconds) + " s");
            return false;
        }
        case Verb::WaitObject:
            if (UiDriver::FindObject(command.target) != nullptr) return true;
            if (elapsed >= command.seconds)
                Fail(command.line, "'" + command.target + "' did not appear within " +
                                       fmt::format("{}", command.seconds) + " s");
            return false;
        // The margin absorbs rounding in summed frame times: ten steps of 0.1 add up to
        // 0.9999999999999999, which would otherwise hold "wait 1" for another frame.
        case Verb::Wait: return elapsed + 1e-9 >= command.seconds;
        case Verb::Pause:
        case Verb::Resume:
            // Delivered here, on the main thread, as the phone's foreground change would be.
            _engine->SetApplicationPaused(command.verb == Verb::Pause);
            return true;
        case Verb::Quit:
            _engine->Quit();
            // Step adds one to _next after this returns, so the remaining commands are skipped:
            // with quit at index 2 of 5, _next becomes 4, then 5, and the script finishes. The
            // subtraction cannot wrap, as quit itself is in the list.
            _next = _commands.size() - 1;
            return true;
        default: break;
    }

    // The first frame of an action starts it; later frames wait for the gesture to end.
    if (first)
    {
        bool found = true;
        switch (command.verb)
        {
            case Verb::Tap: found = _driver->Tap(command.target); break;
            case Verb::Hold: found = _driver->Hold(command.target, command.seconds); break;
            case Verb::Drag: found = _driver->Drag(command.target, command.delta); break;
            case Verb::Type: found = _driver->Type(command.target, command.text); break;
            case Verb::Back: _driver->PressBack(); break;
            case Verb::Key: _driver->PressKey(command.key); break;
            default: break;
        }
        if (!found)
        {
            Fail(command.line,
                 (command.verb == Verb::Type ? "no active input field '" : "no active object '") +
                     command.target + "'");
            return false;
        }
    }
    // Also asked in the first frame, so an action that leaves the driver idle completes in the
    // frame it began.
    return !_driver->IsBusy();
}

}  // namespace vexa::platform
