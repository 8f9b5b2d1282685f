#pragma once

#include "platform/core/Component.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

#include <array>
#include <vector>

namespace vexa::platform
{

// The rectangle of a UI element, laid out in its parent's rectangle. Units are UI units (pixels of the
// reference screen), y points up.
//
// The anchors are fractions of the parent's rectangle; the pivot is the fraction of this rectangle that
// its position refers to. The anchored position is the pivot's offset from the anchor reference point (the
// point between the anchors, weighted by the pivot); the size delta is how much larger the rectangle is
// than the span between its anchors. A rectangle whose parent has no RectTransform lays out in a root
// rectangle of RootSize() centred on the parent's origin.
//
// The object's Transform local position carries the anchored position: the x and y written here are the
// anchor reference point plus the anchored position, and moving the Transform moves the rectangle, so
// world positions and re-parenting work as for any object. Changing anchors, pivot or size keeps the
// anchored positions of this rectangle and of the rectangles below it, so children follow their anchors.
// Changing RootSize moves nothing: set it before building the UI.
class RectTransform : public Component
{
public:
    enum class Axis
    {
        Horizontal = 0,
        Vertical = 1,
    };
    enum class Edge
    {
        Left,
        Right,
        Top,
        Bottom,
    };

    // The size of the rectangle that parentless rectangles lay out in; 1920 x 1080 unless set.
    static Vector2 RootSize();
    static void SetRootSize(Vector2 size);

    const Vector2& AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 anchor);
    const Vector2& AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 anchor);
    const Vector2& Pivot() const { return _pivot; }
    void SetPivot(Vector2 pivot);
    const Vector2& SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 sizeDelta);

    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    void SetAnchoredPositionX(float x);
    void SetAnchoredPositionY(float y);

    // The lower-left and upper-right corners relative to the lower-left and upper-right anchors.
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 offset);
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 offset);

    // The rectangle in this object's local space: the origin is at the pivot.
    Rect GetRect() const;
    float Width() const { return GetRect().width; }
    float Height() const { return GetRect().height; }

    // Sets the width or height by changing the size delta only, so the anchored position stays.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the rectangle to one edge of the parent, `inset` units inside it, with the given size
    // along that axis; the other axis is unchanged.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // A point given in this rectangle's local space (GetRect's units, origin at the pivot), expressed in
    // `other`'s local space. Goes through world space, so it works across any hierarchy, scale and rotation.
    Vector2 TransformPointTo(const RectTransform& other, Vector2 localPoint) const;
    // Corners in the order lower left, upper left, upper right, lower right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

    // The RectTransform of the parent object, if it has one.
    RectTransform* ParentRectTransform() const;

private:
    // The parent's rectangle in the parent's local space, which is also this object's parent space.
    Rect ParentRect() const;
    Vector2 AnchorReference() const;
    // Applies a change of anchors, pivot or size while keeping every affected anchored position.
    template <typename Change>
    void ChangeLayout(Change change);
    void CollectAnchoredPositions(std::vector<std::pair<RectTransform*, Vector2>>& into);

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100.0f, 100.0f};
};

}  // namespace vexa::platform
