/*
 * Places children with a grid and with a vertical group and compares the resulting rectangles with
 * positions worked out by hand. Both tests fill the same 400 x 300 content box, call Arrange to
 * lay it out at once, and read the children back through a helper that converts to coordinates
 * from the upper left corner. The grid test also lets a frame run to see the layout happen without
 * a direct call.
 */
#include "UiTestScene.h"

#include "platform/core/Transform.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"

#include <gtest/gtest.h>

#include <vector>

namespace vexa::platform
{
namespace
{

// A child's rectangle measured from its parent's upper left corner, y growing downwards.
Rect FromUpperLeft(const RectTransform& child)
{
    const Rect parent = child.ParentRectTransform()->GetRect();
    const Vector2 position = child.GetTransform().LocalPosition();
    const Rect own = child.GetRect();
    // Local coordinates grow upwards, so the child's top edge is subtracted from the parent's: a
    // parent top at 300 and a child top at 293 give y = 7. Scale and rotation are not taken into
    // account.
    return {position.x + own.x - parent.x, parent.YMax() - (position.y + own.YMax()), own.width, own.height};
}

class LayoutTest : public UiTestScene
{
protected:
    // This initializer runs after the base class constructor, so the scene is already set up when
    // AddBox is called.
    GameObject& content = AddBox("Content", {0, 0, 400, 300}, false);

    std::vector<RectTransform*> AddChildren(int count)
    {
        std::vector<RectTransform*> children;
        children.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i)
            children.push_back(AddBox(content, "Cell", {0, 0, 10, 10}).GetComponent<RectTransform>());
        return children;
    }
};

TEST_F(LayoutTest, GridPlacesCellsInRowsFromTheStartCorner)
{
    struct Case
    {
        const char* name;
        GridLayoutGroup::Constraint constraint;
        GridLayoutGroup::Corner corner;
        TextAnchor alignment;
        std::vector<Vector2> positions;  // upper left corners of cells 0, 1, 3 and 6
        float preferredHeight;
    };
    // Cells 100 x 50, spacing 10 x 10, padding left 5 and top 7: three columns fit the 400 wide content.
    const std::vector<Case> cases{
        {"flexible",
         GridLayoutGroup::Constraint::Flexible,
         GridLayoutGroup::Corner::UpperLeft,
         TextAnchor::UpperLeft,
         {{5, 7}, {115, 7}, {5, 67}, {5, 127}},
         177},
        {"two columns from the upper right",
         GridLayoutGroup::Constraint::FixedColumnCount,
         GridLayoutGroup::Corner::UpperRight,
         TextAnchor::UpperLeft,
         {{115, 7}, {5, 7}, {5, 67}, {115, 187}},
         237},
        {"centred",
         GridLayoutGroup::Constraint::Flexible,
         GridLayoutGroup::Corner::UpperLeft,
         TextAnchor::MiddleCenter,
         {{42.5f, 68.5f}, {152.5f, 68.5f}, {42.5f, 128.5f}, {42.5f, 188.5f}},
         177},
    };
    const std::vector<RectTransform*> cells = AddChildren(7);
    auto& grid = content.AddComponent<GridLayoutGroup>();
    grid.SetCellSize({100, 50});
    grid.SetSpacing({10, 10});
    // The order is left, right, top, bottom.
    grid.SetPadding({5, 0, 7, 0});
    // The count matters just for the fixed column case; the flexible cases still get three
    // columns.
    grid.SetConstraintCount(2);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        grid.SetConstraint(c.constraint);
        grid.SetStartCorner(c.corner);
        grid.SetChildAlignment(c.alignment);
        grid.Arrange();
        const std::vector<std::size_t> checked{0, 1, 3, 6};
        for (std::size_t i = 0; i < checked.size(); ++i)
        {
            SCOPED_TRACE(checked[i]);
            const Rect placed = FromUpperLeft(*cells[checked[i]]);
            EXPECT_EQ(Vector2(placed.x, placed.y), c.positions[i]);
            EXPECT_EQ(placed.Size(), Vector2(100, 50));
        }
        EXPECT_FLOAT_EQ(grid.PreferredHeight(), c.preferredHeight);
    }

    // Inactive children take no cell, and the layout also runs on its own in the frame.
    cells[0]->GetGameObject().SetActive(false);
    grid.SetConstraint(GridLayoutGroup::Constraint::Flexible);
    grid.SetChildAlignment(TextAnchor::UpperLeft);
    engine.StepFrames(1);
    // Cell 1 has moved into the first slot, where cell 0 was before it became inactive.
    EXPECT_EQ(FromUpperLeft(*cells[1]).Position(), Vector2(5, 7));
}

TEST_F(LayoutTest, VerticalGroupStacksChildrenWithSpacingAndPreferredHeights)
{
    const std::vector<RectTransform*> rows = AddChildren(3);
    auto& label = rows[1]->GetGameObject().AddComponent<Text>();
    label.SetFontSize(20);
    label.SetText("two\nlines");
    auto& group = content.AddComponent<VerticalLayoutGroup>();
    group.SetSpacing(4);
    group.SetPadding({2, 2, 3, 0});
    group.SetChildControlWidth(true);
    group.SetChildControlHeight(true);
    // With expansion on, the height left over in the 300 high content would be shared among the
    // rows, and they would not keep their preferred heights.
    group.SetChildForceExpandHeight(false);
    group.Arrange();

    // Rows without text prefer a height of 0, so the group shrinks them from the 10 they were
    // created with. The width is 400 - 2 - 2 = 396.
    EXPECT_EQ(FromUpperLeft(*rows[0]), Rect(2, 3, 396, 0));
    EXPECT_EQ(FromUpperLeft(*rows[1]), Rect(2, 7, 396, 48));
    // An empty row still gets its spacing: row 1 starts at 3 + 0 + 4 = 7, and row 2 at 7 + 48 + 4
    // = 59.
    EXPECT_EQ(FromUpperLeft(*rows[2]), Rect(2, 59, 396, 0));
    EXPECT_FLOAT_EQ(group.PreferredHeight(), 3 + 48 + 2 * 4);
}

}  // namespace
}  // namespace vexa::platform
