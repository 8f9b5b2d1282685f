#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/math/Vector2.h"

namespace vexa::platform
{

enum class PointerButton
{
    Left,
    Right,
    Middle,
};

// One pointer's state as the UI events see it. Positions are screen points (see Canvas). The same object
// is handed to every event of a press, so a handler can read where the press began and what it hit.
class PointerEventData
{
public:
    int PointerId = 0;
    PointerButton Button = PointerButton::Left;
    Vector2 Position;
    // Movement since the previous event of this pointer.
    Vector2 Delta;
    // Where the pointer went down for the current press.
    Vector2 PressPosition;
    // The topmost object under the pointer at this event.
    Handle<GameObject> CurrentRaycast;
    // The object the pointer is over for enter and exit.
    Handle<GameObject> PointerEnter;
    // The object that took the press (handles down, or else click), and what was hit at the press.
    Handle<GameObject> PointerPress;
    Handle<GameObject> RawPointerPress;
    // The object that receives the drag events of this press.
    Handle<GameObject> PointerDrag;
    int ClickCount = 0;
    double ClickTime = 0.0;
    bool Dragging = false;
    // Cleared once the press turned into a drag: a released drag is no click.
    bool EligibleForClick = false;
    bool UseDragThreshold = true;

    bool Used() const { return _used; }
    // Marks the event as handled; a handler that passes an event on marks it first.
    void Use() { _used = true; }
    // Called before each dispatch.
    void Reset() { _used = false; }

private:
    bool _used = false;
};

}  // namespace vexa::platform
