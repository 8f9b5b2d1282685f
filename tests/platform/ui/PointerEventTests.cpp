/*
 * Sends pointer presses, moves and releases through the input system and checks which objects
 * receive them. Small recorder components write "object.event" entries into one log owned by the
 * fixture, so a test can compare the order of events across several objects. Queued input takes
 * effect when the engine is stepped, whereas RaycastTop answers at once. The tests cover button
 * clicks, the search for a handler among ancestors, canvas groups and the drawing order of
 * canvases.
 */
#include "UiTestScene.h"

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/PointerEventData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vexa::platform
{
namespace
{
using ::testing::ElementsAre;

// The recorders are created by AddComponent and have no link to the fixture, so they find its log
// through this pointer. It is null outside a PointerEventTest, and Note then drops the entry.
std::vector<std::string>* g_log = nullptr;

void Note(const Component& component, const char* kind)
{
    if (g_log != nullptr) g_log->push_back(component.GetGameObject().Name() + "." + kind);
}

class PressRecorder : public Component,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IPointerClickHandler
{
public:
    void OnPointerDown(PointerEventData&) override { Note(*this, "down"); }
    void OnPointerUp(PointerEventData&) override { Note(*this, "up"); }
    void OnPointerClick(PointerEventData&) override { Note(*this, "click"); }
};

// Handles presses but neither releases nor clicks. On an ancestor it shows whether a press travels
// on after a closer object has handled it.
class DownRecorder : public Component, public IPointerDownHandler
{
public:
    void OnPointerDown(PointerEventData&) override { Note(*this, "down"); }
};

class DragRecorder : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler
{
public:
    // The press position reported with each drag event, kept in order so a test can check that it
    // stays the same while the pointer moves.
    std::vector<Vector2> pressPositions;
    void OnBeginDrag(PointerEventData& data) override { Record(data, "begin"); }
    void OnDrag(PointerEventData& data) override { Record(data, "drag"); }
    void OnEndDrag(PointerEventData& data) override { Record(data, "end"); }

private:
    void Record(const PointerEventData& data, const char* kind)
    {
        pressPositions.push_back(data.PressPosition);
        Note(*this, kind);
    }
};

class PointerEventTest : public UiTestScene
{
public:
    // The log is destroyed before the base fixture is, so the pointer is cleared first and nothing
    // noted during the rest of the teardown reaches a dead vector.
    ~PointerEventTest() override { g_log = nullptr; }

protected:
    PointerEventTest() { g_log = &log; }

    std::vector<std::string> log;
};

TEST_F(PointerEventTest, ButtonClicksOnlyWhenReleasedOverItWhileInteractable)
{
    struct Case
    {
        const char* name;
        Vector2 release;
        bool interactable;
        bool groupInteractable;
        bool disableWhilePressed;
        int clicks;
    };
    // The button covers 100 to 200 on both axes, so (150, 150) lies inside it, while x = 400 is
    // outside the button and its panel.
    const Vector2 over{150, 150};
    const Vector2 outside{400, 150};
    const std::vector<Case> cases{
        {"released over it", over, true, true, false, 1},
        {"released elsewhere", outside, true, true, false, 0},
        {"not interactable", over, false, true, false, 0},
        {"group not interactable", over, true, false, false, 0},
        {"made not interactable while pressed", over, true, true, true, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        GameObject& panel = AddBox("Panel", {0, 0, 300, 300}, false);
        auto& group = panel.AddComponent<CanvasGroup>();
        auto& button = AddBox(panel, "Button", {100, 100, 100, 100}).AddComponent<Button>();
        int clicks = 0;
        button.OnClick.AddListener([&] { ++clicks; });
        button.SetInteractable(c.interactable);
        group.SetInteractable(c.groupInteractable);

        input.QueuePointerDown(over);
        // The press gets a frame of its own, so a case can change the button between press and
        // release.
        engine.StepFrames(1);
        // The press was accepted while the button was interactable, and the release must still
        // check again.
        if (c.disableWhilePressed) button.SetInteractable(false);
        input.QueuePointerUp(c.release);
        engine.StepFrames(1);
        EXPECT_EQ(clicks, c.clicks);
        // Removed at once so that the next case's pointer cannot hit this button, and before the
        // local counter that its listener refers to goes out of scope.
        GameObject::DestroyImmediate(&panel);
    }
}

TEST_F(PointerEventTest, EventsGoToTheFirstAncestorHandlingTheirKind)
{
    GameObject& root = AddBox("Root", {0, 0, 600, 600}, false);
    root.AddComponent<DownRecorder>();
    GameObject& panel = AddBox(root, "Panel", {0, 0, 600, 600}, false);
    auto& drags = panel.AddComponent<DragRecorder>();
    GameObject& row = AddBox(panel, "Row", {0, 0, 600, 100}, false);
    row.AddComponent<PressRecorder>();
    // The icon is what the pointer hits, but it has no handlers, so the search goes up from it to
    // the row.
    AddBox(row, "Icon", {10, 10, 80, 80});

    Tap({50, 50});
    // Root handles presses too, yet "Root.down" is absent: the event stops at the closest handler.
    EXPECT_THAT(log, ElementsAre("Row.down", "Row.up", "Row.click"));

    // A drag goes to the panel; the row's press is released when the drag begins, so it never clicks.
    log.clear();
    // All four events are queued for one frame and are handled in order. The move of 5 adds no
    // entry of its own; the log has one begin and one drag for the whole gesture.
    input.QueuePointerDown({50, 50});
    input.QueuePointerMove({50, 55});
    input.QueuePointerMove({50, 90});
    input.QueuePointerUp({50, 90});
    engine.StepFrames(1);
    // The row and the panel each get their own part of the gesture, and the drag begins before the
    // row's press is released.
    EXPECT_THAT(log, ElementsAre("Row.down", "Panel.begin", "Row.up", "Panel.drag", "Panel.end"));
    for (Vector2 press : drags.pressPositions) EXPECT_EQ(press, Vector2(50, 50));
}

TEST_F(PointerEventTest, CanvasGroupsDecideWhatThePointerHitsAndWhatIsInteractable)
{
    struct Case
    {
        const char* name;
        bool coverBlocks;
        bool parentInteractable;
        bool ignoreParent;
        const char* hit;
        int clicks;
    };
    // The hit and the clicks are separate answers. A button under a group that is not interactable
    // is still hit and so takes the tap, but does not click. Ignoring the parent groups makes the
    // same button click again.
    const std::vector<Case> cases{
        {"a cover that blocks takes the tap", true, true, false, "Cover", 0},
        {"a cover that lets raycasts through", false, true, false, "Button", 1},
        {"a group above that is not interactable", false, false, false, "Button", 0},
        {"a group that ignores its parents", false, false, true, "Button", 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        GameObject& panel = AddBox("Panel", {0, 0, 300, 300}, false);
        panel.AddComponent<CanvasGroup>().SetInteractable(c.parentInteractable);
        GameObject& buttonObject = AddBox(panel, "Button", {100, 100, 100, 100});
        auto& ownGroup = buttonObject.AddComponent<CanvasGroup>();
        ownGroup.SetIgnoreParentGroups(c.ignoreParent);
        auto& button = buttonObject.AddComponent<Button>();
        int clicks = 0;
        button.OnClick.AddListener([&] { ++clicks; });
        // Added after the panel, so it lies on top of the button and decides by its own group
        // whether the pointer gets through.
        GameObject& cover = AddBox("Cover", {0, 0, 300, 300});
        cover.AddComponent<CanvasGroup>().SetBlocksRaycasts(c.coverBlocks);

        GameObject* hit = input.RaycastTop({150, 150});
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(hit->Name(), c.hit);
        Tap({150, 150});
        EXPECT_EQ(clicks, c.clicks);
        // The displayed state must follow the effective answer, which includes the groups above,
        // and not just the button's own setting.
        EXPECT_EQ(button.CurrentSelectionState() == SelectionState::Disabled, !button.IsInteractable());
        // Both objects are direct children of the canvas, so each has to go; a cover left behind
        // would lie over the next case's point.
        GameObject::DestroyImmediate(&panel);
        GameObject::DestroyImmediate(&cover);
    }
}

TEST_F(PointerEventTest, TopmostHitIsByOverlayThenSortingOrderThenHierarchy)
{
    AddBox("Early", {0, 0, 100, 100});
    AddBox("Late", {0, 0, 100, 100});
    // Both boxes fill the same area of one canvas, so the later sibling wins.
    EXPECT_EQ(input.RaycastTop({50, 50})->Name(), "Late");

    // A camera canvas draws below every overlay canvas, whatever its order.
    GameObject* second = GameObject::Create("Second");
    auto& secondCanvas = second->AddComponent<Canvas>();
    secondCanvas.SetRenderMode(RenderMode::ScreenSpaceCamera);
    secondCanvas.SetSortingOrder(10);
    AddBox(*second, "OnCamera", {0, 0, 100, 100});
    EXPECT_EQ(input.RaycastTop({50, 50})->Name(), "Late");

    // With both canvases in camera mode the sorting order decides: the second one's 10 wins until
    // this one is raised to 11.
    canvas.SetRenderMode(RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(input.RaycastTop({50, 50})->Name(), "OnCamera");
    canvas.SetSortingOrder(11);
    EXPECT_EQ(input.RaycastTop({50, 50})->Name(), "Late");

    // Images that are no raycast targets, and points outside every rectangle, hit nothing.
    EXPECT_EQ(input.RaycastTop({150, 50}), nullptr);
    for (Image* image : canvasObject->GetComponentsInChildren<Image>()) image->SetRaycastTarget(false);
    // The sweep covers just the images below the first canvas, so the ray passes them and finds
    // the box on the second canvas, despite its lower order.
    EXPECT_EQ(input.RaycastTop({50, 50})->Name(), "OnCamera");
}

}  // namespace
}  // namespace vexa::platform
