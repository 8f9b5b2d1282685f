#pragma once

#include "platform/core/Engine.h"
#include "platform/math/Vector2.h"
#include "platform/ui/KeyCode.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vexa::platform
{

class GameObject;
class UiInput;

// Plays the player for tests and input scripts: finds objects by path and taps, holds, drags or types into
// them through the same device input a real touch would raise, so hit testing, canvas groups and
// interactable flags apply. A gesture takes several frames (a tap goes down in one and up in the next);
// its steps run in the Input phase, and IsBusy tells when it is over. Destroy the driver before its engine.
class UiDriver
{
public:
    // Drags move in this many frames from start to end.
    static constexpr int DragSteps = 5;

    explicit UiDriver(Engine& engine);
    ~UiDriver();
    UiDriver(const UiDriver&) = delete;
    UiDriver& operator=(const UiDriver&) = delete;

    // An active object by "Root/Child/Grandchild" from a scene root (or a bare name anywhere), or by
    // "Scene:Root/Child" within the loaded scene of that name.
    static GameObject* FindObject(std::string_view path);
    // The screen point at the centre of the object's rectangle; none without a RectTransform.
    static std::optional<Vector2> ScreenCenterOf(const GameObject& object);

    // Each returns false and does nothing when the path names no active object with a rectangle.
    bool Tap(std::string_view path);
    bool Hold(std::string_view path, double seconds);
    bool Drag(std::string_view path, Vector2 delta);
    // Focuses the input field at the path, types the text into it keystroke by keystroke, and ends the
    // edit as the keyboard's done key would; an on-screen keyboard the game opened meanwhile receives the
    // text and closes with Done. Returns false when the path names no input field.
    bool Type(std::string_view path, std::string text);

    void TapAt(Vector2 screenPoint);
    void HoldAt(Vector2 screenPoint, double seconds);
    void DragFrom(Vector2 screenPoint, Vector2 delta);
    // The device back key: Escape goes down, and up a frame later.
    void PressBack() { PressKey(KeyCode::Escape); }
    void PressKey(KeyCode key);

    // True while a gesture has steps left or its input still waits for the Input phase.
    bool IsBusy() const;

private:
    struct Step
    {
        // How long after the previous step this one runs, in frames and unscaled seconds.
        int afterFrames;
        double afterSeconds;
        std::function<void()> run;
    };

    void Add(int afterFrames, double afterSeconds, std::function<void()> run);
    void RunDueSteps();
    // Warns when something else lies over the object's centre, so a script's silent miss is explained.
    static void WarnIfCovered(const GameObject& object, Vector2 screenPoint);

    Engine& _engine;
    UiInput& _input;
    Engine::HookId _hook;
    std::deque<Step> _steps;
    long long _lastStepFrame = -1;
    double _lastStepTime = 0.0;
};

}  // namespace vexa::platform
