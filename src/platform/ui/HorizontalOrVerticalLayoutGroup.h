#pragma once

#include "platform/ui/LayoutGroup.h"

namespace vexa::platform
{

// Places the children one after another along one axis with spacing between them. Along each axis a
// group may control its children's sizes (set them to what the children prefer, stretched when forced to
// expand) or leave them; forced expansion also spreads leftover space evenly between the children.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup
{
public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    bool ChildControlWidth() const { return _childControl[0]; }
    void SetChildControlWidth(bool control) { _childControl[0] = control; }
    bool ChildControlHeight() const { return _childControl[1]; }
    void SetChildControlHeight(bool control) { _childControl[1] = control; }
    bool ChildForceExpandWidth() const { return _childForceExpand[0]; }
    void SetChildForceExpandWidth(bool expand) { _childForceExpand[0] = expand; }
    bool ChildForceExpandHeight() const { return _childForceExpand[1]; }
    void SetChildForceExpandHeight(bool expand) { _childForceExpand[1] = expand; }

    void Arrange() override;
    float PreferredWidth() const override { return TotalPreferredSize(0); }
    float PreferredHeight() const override { return TotalPreferredSize(1); }

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical)
        : _vertical(vertical)
    {
    }

private:
    struct ChildSize
    {
        float preferred;
        float flexible;
    };

    ChildSize SizeOf(const RectTransform& child, int axis) const;
    float TotalPreferredSize(int axis) const;
    void ArrangeAlong(int axis);

    float _spacing = 0.0f;
    bool _childControl[2] = {false, false};
    bool _childForceExpand[2] = {true, true};
    bool _vertical;
};

}  // namespace vexa::platform
