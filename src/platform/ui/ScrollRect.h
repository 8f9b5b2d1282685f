#pragma once

#include "platform/core/Component.h"
#include "platform/core/RectTransform.h"
#include "platform/math/Vector2.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/SubtreeReference.h"
#include "platform/ui/UiEvent.h"

namespace vexa::platform
{

enum class MovementType
{
    Unrestricted,
    // Kept inside the viewport like Clamped: the headless client has no rubber band to watch.
    Elastic,
    Clamped,
};

// Scrolls a content rectangle inside a viewport by dragging, with inertia after the release. The content is
// expected to be a child of the viewport. A normalised position of 0 shows the content's left or bottom
// edge, 1 its right or top edge; content smaller than the viewport reads 0 or 1 by where it sits.
// OnValueChanged is raised with the normalised position whenever the content moves.
class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler
{
public:
    UiEvent<Vector2> OnValueChanged;

    RectTransform* Content() const { return _content.Get(); }
    void SetContent(RectTransform* content) { _content.Set(content, GetGameObject()); }
    // The rectangle the content shows through: the viewport when set, else this object's own.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport) { _viewport.Set(viewport, GetGameObject()); }

    bool Horizontal() const { return _horizontal; }
    void SetHorizontal(bool horizontal) { _horizontal = horizontal; }
    bool Vertical() const { return _vertical; }
    void SetVertical(bool vertical) { _vertical = vertical; }
    MovementType GetMovementType() const { return _movementType; }
    void SetMovementType(MovementType type) { _movementType = type; }
    bool Inertia() const { return _inertia; }
    void SetInertia(bool inertia) { _inertia = inertia; }
    // The fraction of the velocity left after one second.
    float DecelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float rate) { _decelerationRate = rate; }

    // In the content's units per second.
    Vector2 Velocity() const { return _velocity; }
    void SetVelocity(Vector2 velocity) { _velocity = velocity; }
    void StopMovement() { _velocity = Vector2::Zero(); }
    bool IsDragging() const { return _dragging; }

    Vector2 NormalizedPosition() const
    {
        return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()};
    }
    void SetNormalizedPosition(Vector2 position);
    float HorizontalNormalizedPosition() const { return GetNormalizedPosition(0); }
    void SetHorizontalNormalizedPosition(float position) { SetNormalizedPosition(position, 0); }
    float VerticalNormalizedPosition() const { return GetNormalizedPosition(1); }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedPosition(position, 1); }

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Bounds
    {
        Vector2 min;
        Vector2 max;
        Vector2 Size() const { return max - min; }
    };

    Bounds ViewBounds() const;
    // The content's bounds in the viewport's space, widened to the viewport around the content's pivot
    // where the content is smaller.
    Bounds ContentBounds() const;
    // How far the content must move, after moving by `delta`, to cover the viewport again.
    Vector2 OffsetToStayInside(Vector2 delta) const;
    float GetNormalizedPosition(int axis) const;
    void SetNormalizedPosition(float position, int axis);
    void MoveContent(Vector2 anchoredPosition);

    SubtreeReference<RectTransform> _content;
    SubtreeReference<RectTransform> _viewport;
    MovementType _movementType = MovementType::Elastic;
    float _decelerationRate = 0.135f;
    Vector2 _velocity;
    Vector2 _pointerStart;
    Vector2 _contentStart;
    Vector2 _previousPosition;
    bool _horizontal = true;
    bool _vertical = true;
    bool _inertia = true;
    bool _dragging = false;
};

}  // namespace vexa::platform
