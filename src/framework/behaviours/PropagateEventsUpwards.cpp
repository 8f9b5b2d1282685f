/*
 * Marks each drag event as used here and dispatches an adjusted copy to the handlers above this
 * object. OnBeginDrag chooses the locked axis and stores the press position; Adjusted reads both
 * for the rest of the gesture, so the begin event has to come first.
 */
#include "framework/behaviours/PropagateEventsUpwards.h"

#include "platform/core/GameObject.h"
#include "platform/ui/UiEventRouter.h"

#include <cmath>

namespace vexa::game
{
using namespace vexa::platform;

void PropagateEventsUpwards::OnBeginDrag(PointerEventData& eventData)
{
    if (!PropagateDragEvents) return;
    eventData.Use();
    if (LockDragAxis)
    {
        // Equal movements lock the vertical axis.
        _lockedAxis = std::abs(eventData.Delta.x) > std::abs(eventData.Delta.y) ? DragAxis::Horizontal
                                                                                : DragAxis::Vertical;
        _startCursorPosition = eventData.PressPosition;
    }
    // The copy is made after the axis is chosen, so the begin event is already limited to it.
    // Dispatch starts at the parent, because this object handles the same events and would receive
    // its own again.
    PointerEventData passed = Adjusted(eventData);
    UiEventRouter::ExecuteHierarchy<IBeginDragHandler>(
        GetGameObject().Parent(), [&](IBeginDragHandler& handler) { handler.OnBeginDrag(passed); });
}

void PropagateEventsUpwards::OnDrag(PointerEventData& eventData)
{
    if (!PropagateDragEvents) return;
    eventData.Use();
    PointerEventData passed = Adjusted(eventData);
    UiEventRouter::ExecuteHierarchy<IDragHandler>(GetGameObject().Parent(),
                                                  [&](IDragHandler& handler) { handler.OnDrag(passed); });
}

void PropagateEventsUpwards::OnEndDrag(PointerEventData& eventData)
{
    if (!PropagateDragEvents) return;
    eventData.Use();
    PointerEventData passed = Adjusted(eventData);
    UiEventRouter::ExecuteHierarchy<IEndDragHandler>(
        GetGameObject().Parent(), [&](IEndDragHandler& handler) { handler.OnEndDrag(passed); });
}

PointerEventData PropagateEventsUpwards::Adjusted(const PointerEventData& eventData) const
{
    PointerEventData passed = eventData;
    // A new dispatch: the parents decide for themselves whether they use it.
    passed.Reset();
    if (!LockDragAxis) return passed;
    if (_lockedAxis == DragAxis::Horizontal)
    {
        // Pressed at (100, 200) with the pointer now at (150, 230), the parents see position (150,
        // 200) and no vertical movement; locked vertically they would see (100, 230).
        passed.Delta.y = 0.0f;
        passed.Position = Vector2(eventData.Position.x, _startCursorPosition.y);
    }
    else
    {
        passed.Delta.x = 0.0f;
        passed.Position = Vector2(_startCursorPosition.x, eventData.Position.y);
    }
    return passed;
}

}  // namespace vexa::game
