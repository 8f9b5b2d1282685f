#pragma once

#include "platform/core/Component.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/TextAnchor.h"

#include <vector>

namespace vexa::platform
{

class RectTransform;

// Space kept free inside a rectangle's edges.
struct RectOffset
{
    int Left = 0;
    int Right = 0;
    int Top = 0;
    int Bottom = 0;

    int Horizontal() const { return Left + Right; }
    int Vertical() const { return Top + Bottom; }
};

// Base of the layout groups: places the RectTransforms of the object's active children inside its own
// rectangle, measured from its upper left corner. A group arranges in every LateUpdate while enabled, and
// at once through Arrange, so a caller that reads the positions in the same frame calls that first.
// Children placed by a group are anchored to its upper left corner.
class LayoutGroup : public Component, public ILayoutElement
{
public:
    const RectOffset& Padding() const { return _padding; }
    void SetPadding(const RectOffset& padding) { _padding = padding; }
    TextAnchor ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor alignment) { _childAlignment = alignment; }

    virtual void Arrange() = 0;

protected:
    void LateUpdate() override { Arrange(); }

    // The active children that have a RectTransform, in sibling order.
    std::vector<RectTransform*> LayoutChildren() const;
    // The size of this group's rectangle along an axis (0 horizontal, 1 vertical).
    float OwnSize(int axis) const;
    // The offset from the upper left edge where content of the given size starts, by padding and alignment.
    float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // 0, 0.5 or 1: where the alignment puts content along the axis (left to right, top to bottom).
    float AlignmentOnAxis(int axis) const;
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);
    static void SetChildAlongAxis(RectTransform& child, int axis, float position);
    // What the child asks for along an axis: the largest preferred size among its layout elements.
    static float ChildPreferredSize(const RectTransform& child, int axis);

private:
    RectOffset _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
};

}  // namespace vexa::platform
