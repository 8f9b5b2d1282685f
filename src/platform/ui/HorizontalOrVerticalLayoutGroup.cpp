#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

#include "platform/core/RectTransform.h"

#include <algorithm>

namespace vexa::platform
{

HorizontalOrVerticalLayoutGroup::ChildSize HorizontalOrVerticalLayoutGroup::SizeOf(const RectTransform& child,
                                                                                   int axis) const
{
    ChildSize size{};
    size.preferred = _childControl[axis] ? ChildPreferredSize(child, axis) : child.GetRect().Size()[axis];
    size.flexible = _childForceExpand[axis] ? 1.0f : 0.0f;
    return size;
}

float HorizontalOrVerticalLayoutGroup::TotalPreferredSize(int axis) const
{
    const std::vector<RectTransform*> children = LayoutChildren();
    const bool alongMain = (axis == 1) == _vertical;
    float total = 0.0f;
    for (const RectTransform* child : children)
    {
        const float preferred = SizeOf(*child, axis).preferred;
        total = alongMain ? total + preferred : std::max(total, preferred);
    }
    if (alongMain && !children.empty()) total += _spacing * static_cast<float>(children.size() - 1);
    return total + static_cast<float>(axis == 0 ? Padding().Horizontal() : Padding().Vertical());
}

void HorizontalOrVerticalLayoutGroup::Arrange()
{
    ArrangeAlong(0);
    ArrangeAlong(1);
}

void HorizontalOrVerticalLayoutGroup::ArrangeAlong(int axis)
{
    const std::vector<RectTransform*> children = LayoutChildren();
    const float size = OwnSize(axis);
    const float padding = static_cast<float>(axis == 0 ? Padding().Horizontal() : Padding().Vertical());
    const float alignment = AlignmentOnAxis(axis);
    const bool control = _childControl[axis];

    if ((axis == 1) != _vertical)
    {
        // Across the flow each child sits alone in the inner space.
        const float inner = size - padding;
        for (RectTransform* child : children)
        {
            const ChildSize wanted = SizeOf(*child, axis);
            const float least = control ? 0.0f : wanted.preferred;
            const float most = wanted.flexible > 0.0f ? size : wanted.preferred;
            const float required = std::clamp(inner, least, std::max(least, most));
            const float start = StartOffset(axis, required);
            if (control)
                SetChildAlongAxis(*child, axis, start, required);
            else
                SetChildAlongAxis(*child, axis,
                                  start + (required - child->GetRect().Size()[axis]) * alignment);
        }
        return;
    }

    float position = static_cast<float>(axis == 0 ? Padding().Left : Padding().Top);
    const float totalPreferred = TotalPreferredSize(axis);
    float totalFlexible = 0.0f;
    for (const RectTransform* child : children) totalFlexible += SizeOf(*child, axis).flexible;
    const float surplus = size - totalPreferred;
    float perFlexible = 0.0f;
    if (surplus > 0.0f)
    {
        if (totalFlexible == 0.0f)
            position = StartOffset(axis, totalPreferred - padding);
        else
            perFlexible = surplus / totalFlexible;
    }
    for (RectTransform* child : children)
    {
        const ChildSize wanted = SizeOf(*child, axis);
        const float slot = wanted.preferred + wanted.flexible * perFlexible;
        if (control)
            SetChildAlongAxis(*child, axis, position, slot);
        else
            SetChildAlongAxis(*child, axis, position + (slot - child->GetRect().Size()[axis]) * alignment);
        position += slot + _spacing;
    }
}

}  // namespace vexa::platform
