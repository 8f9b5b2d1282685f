#include "platform/ui/LayoutGroup.h"

#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"

#include <algorithm>

namespace vexa::platform
{

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const
{
    std::vector<RectTransform*> children;
    for (GameObject* child : GetGameObject().Children())
        if (child->ActiveInHierarchy())
            if (RectTransform* rect = child->GetComponent<RectTransform>()) children.push_back(rect);
    return children;
}

float LayoutGroup::OwnSize(int axis) const
{
    const RectTransform* rect = GetComponent<RectTransform>();
    return rect != nullptr ? rect->GetRect().Size()[axis] : 0.0f;
}

float LayoutGroup::AlignmentOnAxis(int axis) const
{
    const int value = static_cast<int>(_childAlignment);
    const int step = axis == 0 ? value % 3 : value / 3;  // column, or row
    return static_cast<float>(step) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const
{
    const float padding = static_cast<float>(axis == 0 ? _padding.Horizontal() : _padding.Vertical());
    const float surplus = OwnSize(axis) - (requiredSpaceWithoutPadding + padding);
    const float leading = static_cast<float>(axis == 0 ? _padding.Left : _padding.Top);
    return leading + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size)
{
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top,
                                        position, size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position)
{
    SetChildAlongAxis(child, axis, position, child.GetRect().Size()[axis]);
}

float LayoutGroup::ChildPreferredSize(const RectTransform& child, int axis)
{
    float preferred = 0.0f;
    for (const auto& component : child.GetGameObject().Components())
        if (const auto* element = dynamic_cast<const ILayoutElement*>(component.get());
            element != nullptr && component->Enabled())
            preferred =
                std::max(preferred, axis == 0 ? element->PreferredWidth() : element->PreferredHeight());
    return preferred;
}

}  // namespace vexa::platform
