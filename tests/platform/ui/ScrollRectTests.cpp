#include "UiTestScene.h"

#include "platform/ui/Button.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiDriver.h"

#include <gtest/gtest.h>

namespace vexa::platform
{
namespace
{

// A 200 x 200 masked viewport over a 200 x 600 list whose top starts at the viewport's top, with a
// button in the list's top row.
class ScrollRectTest : public UiTestScene
{
protected:
    ScrollRectTest()
    {
        GameObject& viewport = AddBox("List", {100, 100, 200, 200});
        viewport.AddComponent<Mask>();
        scroll = &viewport.AddComponent<ScrollRect>();
        content = AddBox(viewport, "Content", {100, -300, 200, 600}, false).GetComponent<RectTransform>();
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        auto& row = AddBox(content->GetGameObject(), "Row", {100, 250, 200, 50}).AddComponent<Button>();
        row.OnClick.AddListener([this] { ++clicks; });
        scroll->OnValueChanged.AddListener([this](Vector2) { ++changes; });
    }

    void Finish()
    {
        while (driver.IsBusy()) engine.StepFrames(1);
    }

    UiDriver driver{engine};
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    int clicks = 0;
    int changes = 0;
};

TEST_F(ScrollRectTest, NormalizedPositionMovesTheContentWithinItsBounds)
{
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 0.0f);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.0f);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, -200.0f);
    EXPECT_EQ(changes, 2);
}

TEST_F(ScrollRectTest, DragScrollsWithoutClickingAndStopsAtTheEnd)
{
    scroll->SetInertia(false);
    ASSERT_TRUE(driver.Drag("Canvas/List/Content/Row", {0, 120}));
    Finish();
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, -280.0f);
    EXPECT_EQ(clicks, 0);

    // With inertia the list coasts after the release, but not past its end.
    scroll->SetInertia(true);
    ASSERT_TRUE(driver.Drag("Canvas/List", {0, 1000}));
    engine.StepFrames(120);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 0.0f);
    EXPECT_EQ(scroll->Velocity(), Vector2::Zero());

    // The row is now outside the mask: a tap at it hits nothing until the list is back at the top.
    ASSERT_TRUE(driver.Tap("Canvas/List/Content/Row"));
    Finish();
    EXPECT_EQ(clicks, 0);
    scroll->SetVerticalNormalizedPosition(1.0f);
    ASSERT_TRUE(driver.Tap("Canvas/List/Content/Row"));
    Finish();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace vexa::platform
