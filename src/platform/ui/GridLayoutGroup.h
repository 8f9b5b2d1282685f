#pragma once

#include "platform/math/Vector2.h"
#include "platform/ui/LayoutGroup.h"

namespace vexa::platform
{

// Places the children in a grid of equal cells, filling rows (or columns) from the start corner, and sizes
// each child to the cell. Without a constraint the grid has as many columns as fit the width.
class GridLayoutGroup : public LayoutGroup
{
public:
    enum class Corner
    {
        UpperLeft,
        UpperRight,
        LowerLeft,
        LowerRight,
    };
    enum class Axis
    {
        Horizontal,
        Vertical,
    };
    enum class Constraint
    {
        Flexible,
        FixedColumnCount,
        FixedRowCount,
    };

    const Vector2& CellSize() const { return _cellSize; }
    void SetCellSize(Vector2 size) { _cellSize = size; }
    const Vector2& Spacing() const { return _spacing; }
    void SetSpacing(Vector2 spacing) { _spacing = spacing; }
    Corner StartCorner() const { return _startCorner; }
    void SetStartCorner(Corner corner) { _startCorner = corner; }
    Axis StartAxis() const { return _startAxis; }
    void SetStartAxis(Axis axis) { _startAxis = axis; }
    Constraint GetConstraint() const { return _constraint; }
    void SetConstraint(Constraint constraint) { _constraint = constraint; }
    int ConstraintCount() const { return _constraintCount; }
    // At least 1.
    void SetConstraintCount(int count) { _constraintCount = count > 1 ? count : 1; }

    void Arrange() override;
    float PreferredWidth() const override;
    float PreferredHeight() const override;

private:
    // Columns that fit the width (or rows the height) when nothing constrains them.
    int FittingCount(int axis) const;

    Vector2 _cellSize{100.0f, 100.0f};
    Vector2 _spacing;
    Corner _startCorner = Corner::UpperLeft;
    Axis _startAxis = Axis::Horizontal;
    Constraint _constraint = Constraint::Flexible;
    int _constraintCount = 2;
};

}  // namespace vexa::platform
