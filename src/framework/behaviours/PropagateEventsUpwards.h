#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector2.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/PointerEventData.h"

namespace vexa::game
{

// Passes drag gestures on to the parent hierarchy, so that a scroll area nested in another one still
// scrolls the outer one. With the axis locked, the drag keeps to the axis it started along.
class PropagateEventsUpwards : public vexa::platform::Component,
                               public vexa::platform::IBeginDragHandler,
                               public vexa::platform::IDragHandler,
                               public vexa::platform::IEndDragHandler
{
public:
    enum class DragAxis
    {
        Horizontal = 0,
        Vertical = 1,
    };

    bool LockDragAxis = true;
    // False makes the component do nothing.
    bool PropagateDragEvents = true;

    void OnBeginDrag(vexa::platform::PointerEventData& eventData) override;
    void OnDrag(vexa::platform::PointerEventData& eventData) override;
    void OnEndDrag(vexa::platform::PointerEventData& eventData) override;

    DragAxis LockedAxis() const { return _lockedAxis; }

private:
    // The event as the parents see it: a copy, so that the input's own record of the pointer stays true.
    vexa::platform::PointerEventData Adjusted(const vexa::platform::PointerEventData& eventData) const;

    DragAxis _lockedAxis = DragAxis::Horizontal;
    vexa::platform::Vector2 _startCursorPosition;
};

}  // namespace vexa::game
