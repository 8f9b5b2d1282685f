/*
 * Computes UI rectangles from anchors, pivot and size delta, measured against the parent's
 * rectangle or the root size. The anchored position is not stored: it is the Transform's local
 * position minus a reference point that depends on the layout. Anchor, pivot and size changes
 * therefore go through ChangeLayout, which records the anchored positions of the subtree, applies
 * the change and writes them back.
 */
#include "platform/core/RectTransform.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace vexa::platform
{
namespace
{

// UI runs on the main thread only, like the rest of the scene.
Vector2 rootSize{1920.0f, 1080.0f};

}  // namespace

Vector2 RectTransform::RootSize() { return rootSize; }

void RectTransform::SetRootSize(Vector2 size) { rootSize = size; }

// Looks at the direct parent only; a RectTransform further up is not searched for.
RectTransform* RectTransform::ParentRectTransform() const
{
    GameObject* parent = GetGameObject().Parent();
    return parent != nullptr ? parent->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::ParentRect() const
{
    if (const RectTransform* parent = ParentRectTransform()) return parent->GetRect();
    // The root rectangle is centred on the origin: 1920 by 1080 starts at (-960, -540).
    const Vector2 size = RootSize();
    return {-0.5f * size.x, -0.5f * size.y, size.x, size.y};
}

// The point, in the parent's space, from which the anchored position is measured: the pivot's
// place between the two anchors. On one axis, with a parent from -100 to 100, anchors 0 and 1 and
// pivot 0.25, it is -100 + 200 * 0.25 = -50.
Vector2 RectTransform::AnchorReference() const
{
    const Rect parent = ParentRect();
    const Vector2 reference = _anchorMin + Vector2::Scale(_anchorMax - _anchorMin, _pivot);
    return parent.Position() + Vector2::Scale(parent.Size(), reference);
}

// The result is relative to this object's own pivot, so its position plays no part. With a parent
// width of 200, anchors 0 and 1, size delta -20 and pivot 0.5, the width is 180 and x is -90. Each
// call walks up the parents again; nothing is cached.
Rect RectTransform::GetRect() const
{
    const Vector2 parentSize = ParentRect().Size();
    const Vector2 size = Vector2::Scale(parentSize, _anchorMax - _anchorMin) + _sizeDelta;
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchoredPosition() const
{
    return Vector2(GetTransform().LocalPosition()) - AnchorReference();
}

void RectTransform::SetAnchoredPosition(Vector2 position)
{
    Transform& transform = GetTransform();
    const Vector2 local = AnchorReference() + position;
    transform.SetLocalPosition({local.x, local.y, transform.LocalPosition().z});
}

void RectTransform::SetAnchoredPositionX(float x) { SetAnchoredPosition({x, AnchoredPosition().y}); }

void RectTransform::SetAnchoredPositionY(float y) { SetAnchoredPosition({AnchoredPosition().x, y}); }

void RectTransform::CollectAnchoredPositions(std::vector<std::pair<RectTransform*, Vector2>>& into)
{
    into.emplace_back(this, AnchoredPosition());
    // A child without a RectTransform ends the walk: what lies below it lays out in the root rectangle.
    for (GameObject* child : GetGameObject().Children())
        if (RectTransform* rect = child->GetComponent<RectTransform>()) rect->CollectAnchoredPositions(into);
}

// The positions must be collected before the change, since AnchoredPosition reads the current
// anchors and sizes. Descendants are included because resizing this rectangle or moving its pivot
// shifts their reference points as well.
template <typename Change>
void RectTransform::ChangeLayout(Change change)
{
    std::vector<std::pair<RectTransform*, Vector2>> anchored;
    CollectAnchoredPositions(anchored);
    change();
    // Rectangles depend only on anchors, pivots and sizes, so every one is final here and the order of
    // the writes does not matter.
    for (auto& [rect, position] : anchored) rect->SetAnchoredPosition(position);
}

void RectTransform::SetAnchorMin(Vector2 anchor)
{
    ChangeLayout([&] { _anchorMin = anchor; });
}

void RectTransform::SetAnchorMax(Vector2 anchor)
{
    ChangeLayout([&] { _anchorMax = anchor; });
}

void RectTransform::SetPivot(Vector2 pivot)
{
    ChangeLayout([&] { _pivot = pivot; });
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta)
{
    ChangeLayout([&] { _sizeDelta = sizeDelta; });
}

// The lower left corner, measured from the lower left anchor point.
Vector2 RectTransform::OffsetMin() const { return AnchoredPosition() - Vector2::Scale(_sizeDelta, _pivot); }

// Moves the lower left corner and keeps OffsetMax. On one axis, with pivot 0.5, size delta 100 and
// position 0, the offsets are -50 and 50; setting -30 gives shift 20, size delta 80 and position
// 10, so the upper offset stays 50.
void RectTransform::SetOffsetMin(Vector2 offset)
{
    const Vector2 shift = offset - OffsetMin();
    const Vector2 position = AnchoredPosition() + Vector2::Scale(shift, Vector2::One() - _pivot);
    SetSizeDelta(_sizeDelta - shift);
    SetAnchoredPosition(position);
}

Vector2 RectTransform::OffsetMax() const
{
    return AnchoredPosition() + Vector2::Scale(_sizeDelta, Vector2::One() - _pivot);
}

// The mirror case: the size delta grows by the shift and OffsetMin stays. From the same start,
// setting 70 gives size delta 120 and position 10.
void RectTransform::SetOffsetMax(Vector2 offset)
{
    const Vector2 shift = offset - OffsetMax();
    const Vector2 position = AnchoredPosition() + Vector2::Scale(shift, _pivot);
    SetSizeDelta(_sizeDelta + shift);
    SetAnchoredPosition(position);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size)
{
    const int index = static_cast<int>(axis);
    Vector2 sizeDelta = _sizeDelta;
    // Solves the size formula of GetRect for the delta: a size of 150 in a parent of 200 with
    // anchors 0 and 1 needs -50. With equal anchors the delta is the size itself.
    sizeDelta[index] = size - ParentRect().Size()[index] * (_anchorMax[index] - _anchorMin[index]);
    SetSizeDelta(sizeDelta);
}

// Puts both anchors of one axis on the chosen edge, so that the size delta there equals the size;
// the other axis keeps its values.
void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size)
{
    const int index = edge == Edge::Top || edge == Edge::Bottom ? 1 : 0;
    const bool farEdge = edge == Edge::Top || edge == Edge::Right;
    const float anchor = farEdge ? 1.0f : 0.0f;
    Vector2 position = AnchoredPosition();
    // With inset 10, size 100 and pivot 0.5, the left edge gives 60 and the right edge -60.
    position[index] = farEdge ? -inset - size * (1.0f - _pivot[index]) : inset + size * _pivot[index];
    ChangeLayout([&] {
        _anchorMin[index] = anchor;
        _anchorMax[index] = anchor;
        _sizeDelta[index] = size;
    });
    // ChangeLayout has just restored the old anchored position, so the new one is written last.
    SetAnchoredPosition(position);
}

// Goes through world space, so the two rectangles need not share a parent.
Vector2 RectTransform::TransformPointTo(const RectTransform& other, Vector2 localPoint) const
{
    const Vector3 world = GetTransform().TransformPoint(localPoint);
    return other.GetTransform().InverseTransformPoint(world);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const
{
    // The order is lower left, upper left, upper right, lower right, which GetWorldCorners keeps.
    const Rect rect = GetRect();
    return {Vector3{rect.XMin(), rect.YMin(), 0.0f}, Vector3{rect.XMin(), rect.YMax(), 0.0f},
            Vector3{rect.XMax(), rect.YMax(), 0.0f}, Vector3{rect.XMax(), rect.YMin(), 0.0f}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const
{
    std::array<Vector3, 4> corners = GetLocalCorners();
    const Matrix4x4 toWorld = GetTransform().LocalToWorldMatrix();
    for (Vector3& corner : corners) corner = toWorld.MultiplyPoint3x4(corner);
    return corners;
}

}  // namespace vexa::platform
