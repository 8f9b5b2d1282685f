/*
 * Turns queued device input into per-frame key, button, axis and pointer state, and into UI events
 * sent to scene objects. For makes one UiInput per engine and hooks ProcessQueuedInput to the
 * Input phase; that call drains the queue in order and passes pointer entries through Apply to
 * PointerDown, PointerMove or PointerUp. Those raycast the loaded scenes, update hover and send
 * events through UiEventRouter. Handlers run in the middle of these steps and may destroy objects,
 * so targets are held as handles and read again after events. The getters compare stored frame
 * stamps with the engine's current frame, so nothing has to be cleared between frames.
 */
#include "platform/ui/UiInput.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiEventRouter.h"

#include <algorithm>
#include <memory>

namespace vexa::platform
{
namespace
{

// Pairs an engine's address with its input. The address is only compared, never dereferenced, so
// an entry may outlast its engine until Find drops it.
struct EngineInput
{
    const Engine* engine;
    std::weak_ptr<UiInput> input;
};

// Main thread only, like the engines themselves.
std::vector<EngineInput>& Registry()
{
    static std::vector<EngineInput> registry;
    return registry;
}

// A raycast result with the overlay flag that RaycastAll sorts by and then discards.
struct Hit
{
    RaycastResult result;
    bool overlay;
};

// Walks the hierarchy parent first and numbers active objects in that order. `depth` is shared by
// reference across the whole walk: a root gets 0, its first child 1, that child's child 2 and the
// root's second child 3, so later siblings lie above earlier subtrees.
void CollectHits(GameObject& object, Vector2 point, int& depth, std::vector<Hit>& hits)
{
    // An inactive object takes no number and hides its whole subtree.
    if (!object.ActiveInHierarchy()) return;
    const int ownDepth = depth++;
    for (Graphic* graphic : object.GetComponents<Graphic>())
        if (graphic->Raycast(point))
        {
            // Used without a null check: this relies on Raycast accepting only graphics that lie
            // under a canvas.
            const Canvas* canvas = graphic->GetCanvas();
            hits.push_back(
                {{&object, graphic, canvas->EffectiveSortingOrder(), ownDepth}, canvas->DrawsAsOverlay()});
        }
    for (GameObject* child : object.Children()) CollectHits(*child, point, depth, hits);
}

// Delivers one event to the handlers of `target`, and does nothing but the reset when it is null.
// Handlers get the pointer's own data, not a copy, so what one changes is seen by the next and by
// the code after the call.
template <typename Handler, typename Call>
void Send(GameObject* target, PointerEventData& data, Call call)
{
    data.Reset();
    UiEventRouter::Execute<Handler>(target, [&](Handler& handler) { call(handler, data); });
}

}  // namespace

UiInput::UiInput(Engine& engine)
    : _engine(engine)
{
}

UiInput& UiInput::Current() { return For(Engine::Current()); }

UiInput* UiInput::TryCurrent()
{
    const Engine* engine = Engine::TryCurrent();
    return engine != nullptr ? Find(*engine) : nullptr;
}

UiInput& UiInput::For(Engine& engine)
{
    if (UiInput* existing = Find(engine)) return *existing;
    // The engine's frame hook owns the input, so it goes when the engine goes; the registry only watches.
    auto input = std::make_shared<UiInput>(engine);
    // The lambda's copy of the shared pointer is the only strong one left after this function
    // returns; without it the registry entry would expire and the returned reference would dangle.
    engine.AddFrameHook(FramePhase::Input, [input] { input->ProcessQueuedInput(); });
    Registry().push_back({&engine, input});
    return *input;
}

UiInput* UiInput::Find(const Engine& engine)
{
    auto& registry = Registry();
    // A dead engine's entry has expired; dropping it first keeps a new engine at the same address clean.
    std::erase_if(registry, [](const EngineInput& entry) { return entry.input.expired(); });
    // The temporary strong pointer ends with the statement; the raw result stays valid because the
    // frame hook still owns the input.
    for (const EngineInput& entry : registry)
        if (entry.engine == &engine) return entry.input.lock().get();
    return nullptr;
}

long long UiInput::Frame() const { return _engine.GetTimeState().frameCount; }

// The queue functions only record. Hits, deltas and hover are worked out when the entry is
// applied, and several moves in one frame are each applied in turn, not merged.
void UiInput::QueuePointerDown(Vector2 position, int pointerId)
{
    _queue.emplace_back(PointerInput{PointerAction::Down, position, pointerId});
}
void UiInput::QueuePointerMove(Vector2 position, int pointerId)
{
    _queue.emplace_back(PointerInput{PointerAction::Move, position, pointerId});
}
void UiInput::QueuePointerUp(Vector2 position, int pointerId)
{
    _queue.emplace_back(PointerInput{PointerAction::Up, position, pointerId});
}
void UiInput::QueueKeyDown(KeyCode key) { _queue.emplace_back(KeyInput{key, true}); }
void UiInput::QueueKeyUp(KeyCode key) { _queue.emplace_back(KeyInput{key, false}); }
void UiInput::QueueButtonDown(std::string name) { _queue.emplace_back(ButtonInput{std::move(name), true}); }
void UiInput::QueueButtonUp(std::string name) { _queue.emplace_back(ButtonInput{std::move(name), false}); }
void UiInput::QueueAxis(std::string name, float value)
{
    _queue.emplace_back(AxisInput{std::move(name), value});
}

void UiInput::ProcessQueuedInput()
{
    // A handler that calls this again returns here; a nested run would swap the buffer being
    // walked.
    if (_queue.empty() || _processing) return;
    // Input raised by the handlers themselves waits for the next frame. The two buffers trade places and
    // keep their room, so a frame allocates nothing once they have grown.
    _processing = true;
    _applying.swap(_queue);
    const long long frame = Frame();
    // Clears the buffer and the flag on every way out, an exception from a handler included. The
    // swap above counts on `_applying` being empty at the start of each run.
    struct Done
    {
        UiInput& input;
        ~Done()
        {
            input._applying.clear();
            input._processing = false;
        }
    } done{*this};
    for (const QueuedInput& input : _applying)
    {
        if (const auto* pointer = std::get_if<PointerInput>(&input))
        {
            Apply(*pointer);
        }
        else if (const auto* key = std::get_if<KeyInput>(&input))
        {
            Press(_keys[key->key], key->down, frame);
            if (key->down) _lastKeyDownFrame = frame;
        }
        else if (const auto* button = std::get_if<ButtonInput>(&input))
        {
            Press(_buttons[button->name], button->down, frame);
        }
        else if (const auto* axis = std::get_if<AxisInput>(&input))
        {
            // The last value queued for a frame wins, and it stays until another is applied.
            _axes[axis->name] = axis->value;
        }
    }
}

// Stamps only real changes of state. Down in frames 10 and 12 and up in 15 leaves downFrame 10 and
// upFrame 15. Down and up within one frame stamp both with it, so a short tap shows as down and up
// although `held` is false again.
void UiInput::Press(PressState& state, bool down, long long frame)
{
    if (down == state.held) return;
    state.held = down;
    (down ? state.downFrame : state.upFrame) = frame;
}

void UiInput::Apply(const PointerInput& input)
{
    // The first input of any kind makes the pointer's state, which is never erased, so references
    // to it stay valid while handlers run.
    auto [it, added] = _pointers.try_emplace(input.pointerId);
    PointerState& pointer = it->second;
    if (added)
    {
        // Starting at the input's own position makes the first Delta zero instead of a jump from
        // the default position.
        pointer.data.PointerId = input.pointerId;
        pointer.data.Position = input.position;
    }
    switch (input.action)
    {
        case PointerAction::Down: PointerDown(pointer, input.position); break;
        case PointerAction::Move: PointerMove(pointer, input.position); break;
        case PointerAction::Up: PointerUp(pointer, input.position); break;
    }
}

// Starts a press: hover first, then selection, then OnPointerDown, and last the record of what was
// pressed, which PointerMove and PointerUp work from.
void UiInput::PointerDown(PointerState& pointer, Vector2 position)
{
    // A second down without an up first completes the old press at its last position, so its up
    // and end-drag events are not lost.
    if (pointer.pressed) PointerUp(pointer, pointer.data.Position);
    PointerEventData& data = pointer.data;
    data.Delta = position - data.Position;
    data.Position = position;
    data.PressPosition = position;
    data.Button = PointerButton::Left;
    GameObject* hit = RaycastTop(position);
    data.CurrentRaycast = hit;
    UpdateHover(pointer, hit);
    // Enter and exit handlers may have destroyed the hit object; the handle then gives null.
    hit = data.CurrentRaycast.Get();

    // Pressing anything but the selected object's own handler clears the selection.
    if (UiEventRouter::GetEventHandler<ISelectHandler>(hit) != _selected.Get())
        SetSelectedGameObject(nullptr);
    // Read again because OnDeselect may have destroyed it too.
    hit = data.CurrentRaycast.Get();

    data.Reset();
    GameObject* pressed = UiEventRouter::ExecuteHierarchy<IPointerDownHandler>(
        hit, [&](IPointerDownHandler& handler) { handler.OnPointerDown(data); });
    // An object that handles clicks but not OnPointerDown still becomes the press target;
    // otherwise PointerUp would have nothing to match and it could not be clicked.
    if (pressed == nullptr) pressed = UiEventRouter::GetEventHandler<IPointerClickHandler>(hit);

    const double now = _engine.GetTimeState().unscaledTime;
    const bool repeated = pressed != nullptr && pressed == pointer.lastPress.Get();
    // Time is measured from press to press. On one object, presses at 10.0, 10.2 and 10.4 count 1,
    // 2 and 3, and one at 10.9 starts again at 1. The null check above keeps presses on empty
    // space from counting as repeats.
    data.ClickCount = repeated && now - data.ClickTime < DoubleClickSeconds ? data.ClickCount + 1 : 1;
    data.ClickTime = now;
    pointer.lastPress = pressed;
    data.PointerPress = pressed;
    data.RawPointerPress = hit;
    // The drag target is fixed at the press, so the drag stays with it wherever the pointer goes.
    data.PointerDrag = UiEventRouter::GetEventHandler<IDragHandler>(hit);
    data.EligibleForClick = true;
    data.Dragging = false;
    pointer.pressed = true;
    Press(pointer.press, true, Frame());
}

// Updates hover on every move, and drives the drag only while pressed with a drag target that
// still exists.
void UiInput::PointerMove(PointerState& pointer, Vector2 position)
{
    PointerEventData& data = pointer.data;
    data.Delta = position - data.Position;
    data.Position = position;
    GameObject* hit = RaycastTop(position);
    data.CurrentRaycast = hit;
    UpdateHover(pointer, hit);
    if (!pointer.pressed || !data.PointerDrag) return;

    // Compares squared lengths, which needs no root. Moving (6, 8) from the press position gives
    // 36 + 64 = 100 and starts the drag; (6, 7) gives 85 and does not. Distance counts from the
    // press, so slow small moves add up.
    const float threshold = DragThreshold * DragThreshold;
    if (!data.Dragging &&
        (!data.UseDragThreshold || (position - data.PressPosition).SqrMagnitude() >= threshold))
    {
        Send<IBeginDragHandler>(
            data.PointerDrag.Get(), data,
            [](IBeginDragHandler& handler, PointerEventData& event) { handler.OnBeginDrag(event); });
        // Set after the send, so OnBeginDrag still sees Dragging as false; the same move then goes
        // on to send OnDrag.
        data.Dragging = true;
    }
    if (!data.Dragging) return;
    // A press that became a drag of something else is released there and can no longer click.
    if (data.PointerPress.Get() != data.PointerDrag.Get())
    {
        // For a button inside a draggable list, the button gets its up event here. Clearing
        // PointerPress afterwards keeps later moves and PointerUp from sending it a second one.
        // When one object is both press and drag target, it stays eligible for a click.
        Send<IPointerUpHandler>(
            data.PointerPress.Get(), data,
            [](IPointerUpHandler& handler, PointerEventData& event) { handler.OnPointerUp(event); });
        data.EligibleForClick = false;
        data.PointerPress.Reset();
        data.RawPointerPress.Reset();
    }
    Send<IDragHandler>(data.PointerDrag.Get(), data,
                       [](IDragHandler& handler, PointerEventData& event) { handler.OnDrag(event); });
}

// Ends a press in a fixed order: up, click, end drag, then hover exit. An up without a press is
// ignored.
void UiInput::PointerUp(PointerState& pointer, Vector2 position)
{
    if (!pointer.pressed) return;
    PointerEventData& data = pointer.data;
    // A release elsewhere is first played as a move, so hover and drag reach the final position
    // even if no move was queued.
    if (!(position == data.Position)) PointerMove(pointer, position);
    data.Delta = Vector2::Zero();
    // What lies under the pointer now decides the click: the pressed object may have moved or gone.
    GameObject* current = RaycastTop(position);
    data.CurrentRaycast = current;

    Send<IPointerUpHandler>(
        data.PointerPress.Get(), data,
        [](IPointerUpHandler& handler, PointerEventData& event) { handler.OnPointerUp(event); });
    GameObject* clickHandler =
        UiEventRouter::GetEventHandler<IPointerClickHandler>(data.CurrentRaycast.Get());
    GameObject* pressed = data.PointerPress.Get();
    // A click needs the release to be over the same click handler that was pressed, with no drag
    // of another object in between.
    if (pressed != nullptr && pressed == clickHandler && data.EligibleForClick)
    {
        // Walks a copy so that listeners may add or remove entries; the check below skips those
        // removed by an earlier listener.
        const auto listeners = _clickListeners;
        for (const auto& [id, listener] : listeners)
        {
            const bool stillListening =
                std::any_of(_clickListeners.begin(), _clickListeners.end(),
                            [id = id](const auto& entry) { return entry.first == id; });
            if (stillListening) listener(*pressed);
        }
        Send<IPointerClickHandler>(pressed, data, [](IPointerClickHandler& handler, PointerEventData& event) {
            handler.OnPointerClick(event);
        });
    }
    if (data.Dragging)
        Send<IEndDragHandler>(
            data.PointerDrag.Get(), data,
            [](IEndDragHandler& handler, PointerEventData& event) { handler.OnEndDrag(event); });

    // ClickCount, ClickTime and lastPress are kept, since the next press needs them to count
    // repeats.
    data.EligibleForClick = false;
    data.PointerPress.Reset();
    data.RawPointerPress.Reset();
    data.PointerDrag.Reset();
    data.Dragging = false;
    pointer.pressed = false;
    Press(pointer.press, false, Frame());
    // A lifted touch hovers nothing, so everything still hovered gets its exit event.
    UpdateHover(pointer, nullptr);
}

UiInput::ClickListenerId UiInput::AddClickListener(std::function<void(GameObject& clicked)> listener)
{
    // Ids start at 1 and are not reused, so removing an old id cannot hit a newer listener.
    const ClickListenerId id = _nextClickListenerId++;
    _clickListeners.emplace_back(id, std::move(listener));
    return id;
}

void UiInput::RemoveClickListener(ClickListenerId id)
{
    std::erase_if(_clickListeners, [id](const auto& entry) { return entry.first == id; });
}

// Compares the old and new chains from hit to root and notifies only the difference. Moving from a
// button to a label in the same panel exits the button and enters the label; the panel gets
// neither event. Exits come before enters, innermost first, and a null hit exits everything.
void UiInput::UpdateHover(PointerState& pointer, GameObject* hit)
{
    std::vector<Handle<GameObject>> chain;
    for (GameObject* node = hit; node != nullptr; node = node->Parent()) chain.emplace_back(node);
    const std::vector<Handle<GameObject>> previous = pointer.hovered;
    // Stored before any event is sent; the loops below walk local copies and skip objects
    // destroyed by earlier handlers.
    pointer.hovered = chain;
    pointer.data.PointerEnter = hit;
    for (const Handle<GameObject>& left : previous)
        if (left && std::find(chain.begin(), chain.end(), left) == chain.end())
            Send<IPointerExitHandler>(
                left.Get(), pointer.data,
                [](IPointerExitHandler& handler, PointerEventData& event) { handler.OnPointerExit(event); });
    for (const Handle<GameObject>& entered : chain)
        if (entered && std::find(previous.begin(), previous.end(), entered) == previous.end())
            Send<IPointerEnterHandler>(entered.Get(), pointer.data,
                                       [](IPointerEnterHandler& handler, PointerEventData& event) {
                                           handler.OnPointerEnter(event);
                                       });
}

void UiInput::SetSelectedGameObject(GameObject* object)
{
    // OnDeselect and OnSelect may call back into this method; a nested change would mix up the
    // order of events.
    if (_selecting)
    {
        Log::Warning("selection changed while a selection change was running; ignored");
        return;
    }
    if (object == _selected.Get()) return;
    _selecting = true;
    UiEventRouter::Execute<IDeselectHandler>(_selected.Get(),
                                             [](IDeselectHandler& handler) { handler.OnDeselect(); });
    // During OnDeselect the selected object is still the old one; during OnSelect it is already
    // the new one.
    _selected = object;
    UiEventRouter::Execute<ISelectHandler>(object, [](ISelectHandler& handler) { handler.OnSelect(); });
    _selecting = false;
}

std::vector<RaycastResult> UiInput::RaycastAll(Vector2 screenPosition) const
{
    std::vector<Hit> hits;
    // One counter runs through all scenes, so objects of later scenes get higher depths than those
    // of earlier ones.
    int depth = 0;
    for (Scene* scene : _engine.Scenes().LoadedScenes())
        for (GameObject* root : scene->GetRootGameObjects()) CollectHits(*root, screenPosition, depth, hits);
    // An overlay hit of order 0 comes before a non-overlay hit of order 5. Within the same group,
    // order 5 comes before 2, and at equal order depth 9 before 4. Graphics on one object tie on
    // all three, and the stable sort keeps their collected order.
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        if (a.overlay != b.overlay) return a.overlay;
        if (a.result.SortingOrder != b.result.SortingOrder)
            return a.result.SortingOrder > b.result.SortingOrder;
        return a.result.Depth > b.result.Depth;
    });
    std::vector<RaycastResult> results;
    results.reserve(hits.size());
    for (const Hit& hit : hits) results.push_back(hit.result);
    return results;
}

// Repeats the full walk on each call and caches nothing, so the answer fits the scene as handlers
// have just left it.
GameObject* UiInput::RaycastTop(Vector2 screenPosition) const
{
    const std::vector<RaycastResult> hits = RaycastAll(screenPosition);
    return hits.empty() ? nullptr : hits.front().Object;
}

// Tests the last known position against the scene as it is now, pressed or not; a pointer without
// any applied input gives false.
bool UiInput::IsPointerOverGameObject(int pointerId) const
{
    const PointerState* pointer = FindPointer(pointerId);
    return pointer != nullptr && RaycastTop(pointer->data.Position) != nullptr;
}

// Points at the live data, which later input changes; null until the pointer's first input is
// applied.
const PointerEventData* UiInput::PointerData(int pointerId) const
{
    const PointerState* pointer = FindPointer(pointerId);
    return pointer != nullptr ? &pointer->data : nullptr;
}

const UiInput::PointerState* UiInput::FindPointer(int pointerId) const
{
    const auto found = _pointers.find(pointerId);
    return found != _pointers.end() ? &found->second : nullptr;
}

bool UiInput::GetKey(KeyCode key) const
{
    const auto found = _keys.find(key);
    return found != _keys.end() && found->second.held;
}
// True for the whole frame in which the press was applied, and false by itself once the frame
// count moves on. The initial stamp of -1 marks a key never pressed.
bool UiInput::GetKeyDown(KeyCode key) const
{
    const auto found = _keys.find(key);
    return found != _keys.end() && found->second.downFrame == Frame();
}
bool UiInput::GetKeyUp(KeyCode key) const
{
    const auto found = _keys.find(key);
    return found != _keys.end() && found->second.upFrame == Frame();
}
// Counts keys only, not named buttons or pointers.
bool UiInput::AnyKeyDown() const { return _lastKeyDownFrame == Frame(); }

bool UiInput::GetButton(const std::string& name) const
{
    const auto found = _buttons.find(name);
    return found != _buttons.end() && found->second.held;
}
bool UiInput::GetButtonDown(const std::string& name) const
{
    const auto found = _buttons.find(name);
    return found != _buttons.end() && found->second.downFrame == Frame();
}
bool UiInput::GetButtonUp(const std::string& name) const
{
    const auto found = _buttons.find(name);
    return found != _buttons.end() && found->second.upFrame == Frame();
}

float UiInput::GetAxis(const std::string& name) const
{
    const auto found = _axes.find(name);
    return found == _axes.end() ? 0.0f : found->second;
}

bool UiInput::GetPointer(int pointerId) const
{
    const PointerState* pointer = FindPointer(pointerId);
    return pointer != nullptr && pointer->press.held;
}
bool UiInput::GetPointerDown(int pointerId) const
{
    const PointerState* pointer = FindPointer(pointerId);
    return pointer != nullptr && pointer->press.downFrame == Frame();
}
bool UiInput::GetPointerUp(int pointerId) const
{
    const PointerState* pointer = FindPointer(pointerId);
    return pointer != nullptr && pointer->press.upFrame == Frame();
}

Vector2 UiInput::PointerPosition(int pointerId) const
{
    const PointerState* pointer = FindPointer(pointerId);
    return pointer != nullptr ? pointer->data.Position : RectTransform::RootSize() * 0.5f;
}

}  // namespace vexa::platform
