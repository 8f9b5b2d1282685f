#include "platform/ui/GridLayoutGroup.h"

#include "platform/core/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace vexa::platform
{
namespace
{

constexpr int MaxCells = 1000000;

int CeilDivide(int count, int per) { return per > 0 ? (count + per - 1) / per : count; }

}  // namespace

int GridLayoutGroup::FittingCount(int axis) const
{
    const float step = _cellSize[axis] + _spacing[axis];
    if (step <= 0.0f) return MaxCells;
    const float padding = static_cast<float>(axis == 0 ? Padding().Horizontal() : Padding().Vertical());
    // The tolerance keeps a row that fits exactly from losing a cell to rounding.
    const double fitting = std::floor((OwnSize(axis) - padding + _spacing[axis] + 0.001) / step);
    return static_cast<int>(std::clamp(fitting, 1.0, static_cast<double>(MaxCells)));
}

void GridLayoutGroup::Arrange()
{
    const std::vector<RectTransform*> children = LayoutChildren();
    const int count = static_cast<int>(children.size());
    if (count == 0) return;

    int columns = 1;
    int rows = 1;
    switch (_constraint)
    {
        case Constraint::FixedColumnCount:
            columns = _constraintCount;
            rows = CeilDivide(count, columns);
            break;
        case Constraint::FixedRowCount:
            rows = _constraintCount;
            columns = CeilDivide(count, rows);
            break;
        case Constraint::Flexible:
            columns = FittingCount(0);
            rows = FittingCount(1);
            break;
    }

    const bool rowsFirst = _startAxis == Axis::Horizontal;
    const int perLine = rowsFirst ? columns : rows;
    const int usedColumns =
        rowsFirst ? std::clamp(columns, 1, count) : std::clamp(columns, 1, CeilDivide(count, perLine));
    const int usedRows =
        rowsFirst ? std::clamp(rows, 1, CeilDivide(count, perLine)) : std::clamp(rows, 1, count);
    const Vector2 required{
        static_cast<float>(usedColumns) * _cellSize.x + static_cast<float>(usedColumns - 1) * _spacing.x,
        static_cast<float>(usedRows) * _cellSize.y + static_cast<float>(usedRows - 1) * _spacing.y};
    const Vector2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
    const bool fromRight = _startCorner == Corner::UpperRight || _startCorner == Corner::LowerRight;
    const bool fromBottom = _startCorner == Corner::LowerLeft || _startCorner == Corner::LowerRight;

    for (int i = 0; i < count; ++i)
    {
        int column = rowsFirst ? i % perLine : i / perLine;
        int row = rowsFirst ? i / perLine : i % perLine;
        if (fromRight) column = usedColumns - 1 - column;
        if (fromBottom) row = usedRows - 1 - row;
        RectTransform& child = *children[static_cast<std::size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (_cellSize.x + _spacing.x) * static_cast<float>(column),
                          _cellSize.x);
        SetChildAlongAxis(child, 1, start.y + (_cellSize.y + _spacing.y) * static_cast<float>(row),
                          _cellSize.y);
    }
}

float GridLayoutGroup::PreferredWidth() const
{
    const int count = static_cast<int>(LayoutChildren().size());
    int columns = 0;
    switch (_constraint)
    {
        case Constraint::FixedColumnCount: columns = _constraintCount; break;
        case Constraint::FixedRowCount: columns = CeilDivide(count, _constraintCount); break;
        case Constraint::Flexible:
            columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
            break;
    }
    const float padding = static_cast<float>(Padding().Horizontal());
    if (columns == 0) return padding;
    return padding + (_cellSize.x + _spacing.x) * static_cast<float>(columns) - _spacing.x;
}

float GridLayoutGroup::PreferredHeight() const
{
    const int count = static_cast<int>(LayoutChildren().size());
    int rows = 0;
    switch (_constraint)
    {
        case Constraint::FixedColumnCount: rows = CeilDivide(count, _constraintCount); break;
        case Constraint::FixedRowCount: rows = _constraintCount; break;
        case Constraint::Flexible: rows = CeilDivide(count, FittingCount(0)); break;
    }
    const float padding = static_cast<float>(Padding().Vertical());
    if (rows == 0) return padding;
    return padding + (_cellSize.y + _spacing.y) * static_cast<float>(rows) - _spacing.y;
}

}  // namespace vexa::platform
