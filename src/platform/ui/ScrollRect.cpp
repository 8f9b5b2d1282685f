#include "platform/ui/ScrollRect.h"

#include "platform/core/EngineTime.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerEventData.h"

#include <cmath>

namespace vexa::platform
{

void ScrollRect::Awake()
{
    _content.Resolve(GetGameObject());
    _viewport.Resolve(GetGameObject());
}

void ScrollRect::OnDisable()
{
    _dragging = false;
    _velocity = Vector2::Zero();
}

RectTransform* ScrollRect::Viewport() const
{
    if (RectTransform* viewport = _viewport.Get()) return viewport;
    return GetComponent<RectTransform>();
}

ScrollRect::Bounds ScrollRect::ViewBounds() const
{
    const RectTransform* viewport = Viewport();
    if (viewport == nullptr) return {};
    const Rect rect = viewport->GetRect();
    return {rect.Min(), rect.Max()};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const
{
    const RectTransform* content = _content.Get();
    const RectTransform* viewport = Viewport();
    if (content == nullptr || viewport == nullptr) return {};
    Bounds bounds{{Mathf::Infinity, Mathf::Infinity}, {Mathf::NegativeInfinity, Mathf::NegativeInfinity}};
    for (const Vector3& corner : content->GetWorldCorners())
    {
        const Vector2 local = viewport->GetTransform().InverseTransformPoint(corner);
        bounds.min = Vector2::Min(bounds.min, local);
        bounds.max = Vector2::Max(bounds.max, local);
    }
    const Bounds view = ViewBounds();
    for (int axis = 0; axis < 2; ++axis)
    {
        const float excess = view.Size()[axis] - bounds.Size()[axis];
        if (excess <= 0.0f) continue;
        const float centre =
            (bounds.min[axis] + bounds.max[axis]) * 0.5f - excess * (content->Pivot()[axis] - 0.5f);
        bounds.min[axis] = centre - view.Size()[axis] * 0.5f;
        bounds.max[axis] = centre + view.Size()[axis] * 0.5f;
    }
    return bounds;
}

Vector2 ScrollRect::OffsetToStayInside(Vector2 delta) const
{
    Vector2 offset;
    if (_movementType == MovementType::Unrestricted || _content.Get() == nullptr) return offset;
    const Bounds view = ViewBounds();
    const Bounds content = ContentBounds();
    const bool enabled[2] = {_horizontal, _vertical};
    for (int axis = 0; axis < 2; ++axis)
    {
        if (!enabled[axis]) continue;
        const float minOffset = view.min[axis] - (content.min[axis] + delta[axis]);
        const float maxOffset = view.max[axis] - (content.max[axis] + delta[axis]);
        if (minOffset < -0.001f)
            offset[axis] = minOffset;
        else if (maxOffset > 0.001f)
            offset[axis] = maxOffset;
    }
    return offset;
}

float ScrollRect::GetNormalizedPosition(int axis) const
{
    if (_content.Get() == nullptr) return 0.0f;
    const Bounds view = ViewBounds();
    const Bounds content = ContentBounds();
    const float hidden = content.Size()[axis] - view.Size()[axis];
    if (hidden <= 0.001f) return view.min[axis] > content.min[axis] + 0.001f ? 1.0f : 0.0f;
    return (view.min[axis] - content.min[axis]) / hidden;
}

void ScrollRect::SetNormalizedPosition(Vector2 position)
{
    SetNormalizedPosition(position.x, 0);
    SetNormalizedPosition(position.y, 1);
}

void ScrollRect::SetNormalizedPosition(float position, int axis)
{
    RectTransform* content = _content.Get();
    if (content == nullptr) return;
    const Bounds view = ViewBounds();
    const Bounds bounds = ContentBounds();
    const float hidden = bounds.Size()[axis] - view.Size()[axis];
    const float wantedMin = view.min[axis] - position * hidden;
    Vector2 anchored = content->AnchoredPosition();
    anchored[axis] += wantedMin - bounds.min[axis];
    _velocity[axis] = 0.0f;
    MoveContent(anchored);
}

void ScrollRect::MoveContent(Vector2 anchoredPosition)
{
    RectTransform* content = _content.Get();
    if (content == nullptr || content->AnchoredPosition() == anchoredPosition) return;
    content->SetAnchoredPosition(anchoredPosition);
    OnValueChanged.Invoke(NormalizedPosition());
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData)
{
    const RectTransform* viewport = Viewport();
    if (eventData.Button != PointerButton::Left || !IsActiveAndEnabled() || viewport == nullptr ||
        _content.Get() == nullptr)
        return;
    _velocity = Vector2::Zero();
    // From where the pointer went down, so the content follows the whole drag, the threshold included.
    _pointerStart = Canvas::ScreenPointToLocalPoint(*viewport, eventData.PressPosition);
    _contentStart = _content.Get()->AnchoredPosition();
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData)
{
    const RectTransform* viewport = Viewport();
    RectTransform* content = _content.Get();
    if (!_dragging || eventData.Button != PointerButton::Left || viewport == nullptr || content == nullptr)
        return;
    const Vector2 cursor = Canvas::ScreenPointToLocalPoint(*viewport, eventData.Position);
    Vector2 position = _contentStart + (cursor - _pointerStart);
    const Vector2 current = content->AnchoredPosition();
    if (!_horizontal) position.x = current.x;
    if (!_vertical) position.y = current.y;
    position += OffsetToStayInside(position - current);
    MoveContent(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData)
{
    if (eventData.Button != PointerButton::Left) return;
    _dragging = false;
}

void ScrollRect::LateUpdate()
{
    RectTransform* content = _content.Get();
    if (content == nullptr) return;
    const float deltaTime = EngineTime::UnscaledDeltaTime();
    if (!_dragging &&
        (!(_velocity == Vector2::Zero()) || !(OffsetToStayInside(Vector2::Zero()) == Vector2::Zero())))
    {
        Vector2 position = content->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis)
        {
            if (!_inertia)
            {
                _velocity[axis] = 0.0f;
                continue;
            }
            _velocity[axis] *= std::pow(_decelerationRate, deltaTime);
            if (std::fabs(_velocity[axis]) < 1.0f) _velocity[axis] = 0.0f;
            position[axis] += _velocity[axis] * deltaTime;
        }
        const Vector2 offset = OffsetToStayInside(position - content->AnchoredPosition());
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0.0f) _velocity[axis] = 0.0f;
        MoveContent(position + offset);
    }
    if (_dragging && _inertia && deltaTime > 0.0f)
    {
        const Vector2 velocity = (content->AnchoredPosition() - _previousPosition) / deltaTime;
        _velocity = Vector2::Lerp(_velocity, velocity, deltaTime * 10.0f);
    }
    _previousPosition = content->AnchoredPosition();
}

}  // namespace vexa::platform
