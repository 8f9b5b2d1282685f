#pragma once

#include "platform/core/Object.h"
#include "platform/math/Vector2.h"
#include "platform/ui/KeyCode.h"
#include "platform/ui/PointerEventData.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace vexa::platform
{

class Engine;
class GameObject;
class Graphic;

// One hit of a pointer raycast, topmost first in a list.
struct RaycastResult
{
    GameObject* Object = nullptr;
    Graphic* HitGraphic = nullptr;
    int SortingOrder = 0;
    // Draw order in the scenes' hierarchy; a higher one draws above a lower one.
    int Depth = 0;
};

// The UI event system of one engine: takes device input (pointer, keys, named buttons), applies it in the
// engine's Input phase, finds what the pointer hits and sends the UI events. Made on first use for an
// engine and destroyed with it.
//
// Input raised at any time is queued and applied in order at the next Input phase, stamped with that
// frame: a key pressed now reads as down in the next frame's Update, whoever raised it. The pointer acts
// as a touch: what it hovers is entered when it goes down or moves and left when it goes up.
//
// Hit testing: the graphics of every loaded scene that are raycast targets, enabled on active objects
// under an enabled canvas, and under the pointer (see Graphic::Raycast). Overlay canvases lie above the
// others, then higher sorting orders, then objects later in the hierarchy.
class UiInput
{
public:
    static constexpr float DragThreshold = 10.0f;
    static constexpr double DoubleClickSeconds = 0.3;

    explicit UiInput(Engine& engine);
    UiInput(const UiInput&) = delete;
    UiInput& operator=(const UiInput&) = delete;

    // The input of the current engine, made on first use.
    static UiInput& Current();
    // The input of the current engine if one was made, else null; never makes one.
    static UiInput* TryCurrent();
    static UiInput& For(Engine& engine);
    static UiInput* Find(const Engine& engine);

    // Device input, applied at the next Input phase.
    void QueuePointerDown(Vector2 screenPosition, int pointerId = 0);
    void QueuePointerMove(Vector2 screenPosition, int pointerId = 0);
    void QueuePointerUp(Vector2 screenPosition, int pointerId = 0);
    void QueueKeyDown(KeyCode key);
    void QueueKeyUp(KeyCode key);
    void QueueButtonDown(std::string name);
    void QueueButtonUp(std::string name);
    // A named axis (a stick, a mouse delta, a trigger) takes `value` from the next Input phase on and keeps
    // it until it is set again.
    void QueueAxis(std::string name, float value);
    bool HasQueuedInput() const { return !_queue.empty(); }
    // Applies the queued input now; the Input phase calls it.
    void ProcessQueuedInput();

    // Key and button state of the current frame.
    bool GetKey(KeyCode key) const;
    bool GetKeyDown(KeyCode key) const;
    bool GetKeyUp(KeyCode key) const;
    bool AnyKeyDown() const;
    bool GetButton(const std::string& name) const;
    bool GetButtonDown(const std::string& name) const;
    bool GetButtonUp(const std::string& name) const;
    // 0 for an axis never set.
    float GetAxis(const std::string& name) const;
    bool GetPointer(int pointerId = 0) const;
    bool GetPointerDown(int pointerId = 0) const;
    bool GetPointerUp(int pointerId = 0) const;
    // The last position of the pointer; the screen centre before it was used.
    Vector2 PointerPosition(int pointerId = 0) const;

    // Hits at a screen point, topmost first.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPosition) const;
    GameObject* RaycastTop(Vector2 screenPosition) const;
    // Whether the pointer is over a UI object that the raycast hits.
    bool IsPointerOverGameObject(int pointerId = 0) const;
    const PointerEventData* PointerData(int pointerId = 0) const;

    // Runs as a click is about to be delivered, with the object that receives it; for run logs and tools.
    // A listener may remove itself while it runs.
    using ClickListenerId = std::uint64_t;
    ClickListenerId AddClickListener(std::function<void(GameObject& clicked)> listener);
    void RemoveClickListener(ClickListenerId id);

    // The selected object receives select and deselect events as the selection moves.
    GameObject* SelectedGameObject() const { return _selected.Get(); }
    void SetSelectedGameObject(GameObject* object);

private:
    enum class PointerAction
    {
        Down,
        Move,
        Up,
    };
    struct PointerInput
    {
        PointerAction action;
        Vector2 position;
        int pointerId;
    };
    struct KeyInput
    {
        KeyCode key;
        bool down;
    };
    struct ButtonInput
    {
        std::string name;
        bool down;
    };
    struct AxisInput
    {
        std::string name;
        float value;
    };
    using QueuedInput = std::variant<PointerInput, KeyInput, ButtonInput, AxisInput>;

    // Held state with the frames of the last press and release.
    struct PressState
    {
        bool held = false;
        long long downFrame = -1;
        long long upFrame = -1;
    };
    struct PointerState
    {
        PointerEventData data;
        PressState press;
        bool pressed = false;
        // The object of the previous press, for counting repeated clicks.
        Handle<GameObject> lastPress;
        std::vector<Handle<GameObject>> hovered;
    };

    long long Frame() const;
    void Apply(const PointerInput& input);
    void PointerDown(PointerState& pointer, Vector2 position);
    void PointerMove(PointerState& pointer, Vector2 position);
    void PointerUp(PointerState& pointer, Vector2 position);
    // Sends exit to what the pointer left and enter to what it now hovers (the hit and its ancestors).
    void UpdateHover(PointerState& pointer, GameObject* hit);
    static void Press(PressState& state, bool down, long long frame);
    const PointerState* FindPointer(int pointerId) const;

    Engine& _engine;
    std::vector<QueuedInput> _queue;
    // The input being applied, while handlers queue more.
    std::vector<QueuedInput> _applying;
    bool _processing = false;
    std::map<KeyCode, PressState> _keys;
    std::map<std::string, PressState> _buttons;
    std::map<std::string, float, std::less<>> _axes;
    std::map<int, PointerState> _pointers;
    Handle<GameObject> _selected;
    bool _selecting = false;
    long long _lastKeyDownFrame = -1;
    std::vector<std::pair<ClickListenerId, std::function<void(GameObject&)>>> _clickListeners;
    ClickListenerId _nextClickListenerId = 1;
};

}  // namespace vexa::platform
