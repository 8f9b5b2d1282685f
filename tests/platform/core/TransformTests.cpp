/*
 * Checks the arithmetic that places objects: positions, turns and scales carried through a chain
 * of parents, and rectangles laid out from anchors, offsets, size and pivot. The first fixture
 * builds a three-level chain with uneven scale and rotation, so that a step left out or done in
 * the wrong order changes the result. The second builds a full-screen root rectangle of 1920 by
 * 1080 with its origin in the middle, under which the tests hang their own rectangles. Results are
 * mostly compared with a tolerance, since rotations bring rounding errors.
 */
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Transform.h"
#include "platform/math/MathAssertions.h"

#include <gtest/gtest.h>

#include <vector>

namespace vexa::platform
{
namespace
{

class TransformTest : public ::testing::Test
{
protected:
    // A parent turned and scaled unevenly under a turned, scaled grandparent.
    void SetUp() override
    {
        grandparent = GameObject::Create("grandparent");
        grandparent->GetTransform().SetLocalPosition({10, 0, 0});
        // A quarter turn about the vertical axis takes local forward (0, 0, 1) to world right (1,
        // 0, 0), which keeps the expected values easy to work out by hand.
        grandparent->GetTransform().SetLocalRotation(Quaternion::Euler(0, 90, 0));
        grandparent->GetTransform().SetLocalScale({2, 2, 2});
        parent = GameObject::Create("parent", grandparent);
        parent->GetTransform().SetLocalPosition({1, -2, 3});
        parent->GetTransform().SetLocalRotation(Quaternion::Euler(30, -20, 45));
        parent->GetTransform().SetLocalScale({1, 3, 0.5f});
        // The child keeps its default scale, but inherits the uneven one from its parent.
        child = GameObject::Create("child", parent);
        child->GetTransform().SetLocalPosition({0.5f, 1, -2});
        child->GetTransform().SetLocalRotation(Quaternion::Euler(10, 20, 30));
    }

    Engine engine;
    GameObject* grandparent = nullptr;
    GameObject* parent = nullptr;
    GameObject* child = nullptr;
};

TEST_F(TransformTest, WorldValuesComposeThroughTheParents)
{
    const Transform& top = grandparent->GetTransform();
    // A point takes scale, turn and offset: (0, 0, 1) becomes (0, 0, 2), then (2, 0, 0), then (12,
    // 0, 0). A direction takes only the turn and stays one unit long; a vector takes scale and
    // turn but no offset, giving (2, 0, 0).
    EXPECT_TRUE(IsNear(top.TransformPoint(Vector3::Forward()), {12, 0, 0}));
    EXPECT_TRUE(IsNear(top.TransformDirection(Vector3::Forward()), Vector3::Right()));
    EXPECT_TRUE(IsNear(top.TransformVector(Vector3::Forward()), {2, 0, 0}));
    EXPECT_TRUE(IsNear(top.Forward(), Vector3::Right()));

    const Transform& middle = parent->GetTransform();
    // The parent's local (1, -2, 3) is doubled to (2, -4, 6), turned to (6, -4, -2) and moved by
    // 10 to (16, -4, -2).
    EXPECT_TRUE(IsNear(middle.Position(), top.TransformPoint(middle.LocalPosition())));
    // The outer turn stands on the left of the product; swapping the factors would give another
    // rotation.
    EXPECT_TRUE(
        IsSameRotation(middle.Rotation(), Quaternion::Euler(0, 90, 0) * Quaternion::Euler(30, -20, 45)));
    EXPECT_TRUE(IsNear(grandparent->GetTransform().LossyScale(), {2, 2, 2}));
}

TEST_F(TransformTest, InverseTransformUndoesTransformThroughRotatedScaledParents)
{
    const Transform& transform = child->GetTransform();
    // The origin shows errors in the offset alone, the other two points also those in turn and
    // scale; the last one is far out, where rounding errors are larger.
    for (const Vector3& point : std::vector<Vector3>{{0, 0, 0}, {1, 2, 3}, {-40, 0.25f, 7}})
    {
        SCOPED_TRACE(point.ToString());
        EXPECT_TRUE(IsNear(transform.InverseTransformPoint(transform.TransformPoint(point)), point, 1e-3f));
        // Run in both directions, because a pair of functions could agree one way round and still
        // lose something the other way.
        EXPECT_TRUE(IsNear(transform.TransformPoint(transform.InverseTransformPoint(point)), point, 1e-3f));
        EXPECT_TRUE(
            IsNear(transform.InverseTransformDirection(transform.TransformDirection(point)), point, 1e-3f));
        EXPECT_TRUE(IsNear(transform.InverseTransformVector(transform.TransformVector(point)), point, 1e-3f));
    }

    // Setting world values lands on the same world values, whatever the parents do.
    Transform& moving = child->GetTransform();
    moving.SetPosition({3, 4, 5});
    moving.SetRotation(Quaternion::Euler(0, 0, 90));
    EXPECT_TRUE(IsNear(moving.Position(), {3, 4, 5}, 1e-3f));
    EXPECT_TRUE(IsSameRotation(moving.Rotation(), Quaternion::Euler(0, 0, 90)));
    // Angles are read back as 270 and not as the equal -90, so the value returned here is in the
    // range from 0 up to 360.
    moving.SetEulerAngles({0, 270, 0});
    EXPECT_TRUE(IsNear(moving.EulerAngles(), {0, 270, 0}, 0.01f));
}

TEST_F(TransformTest, ReparentKeepsEitherWorldPlacementOrLocalValues)
{
    GameObject* target = GameObject::Create("target");
    // Position, turn and scale all differ from the old parent's, so keeping the world placement
    // has to change all three local values.
    target->GetTransform().SetLocalPosition({-5, 3, 1});
    target->GetTransform().SetLocalRotation(Quaternion::Euler(0, 0, 45));
    target->GetTransform().SetLocalScale({0.5f, 0.5f, 0.5f});
    // Uniform scales along the way, so that the world scale is exactly representable.
    parent->GetTransform().SetLocalScale({3, 3, 3});

    for (const bool worldPositionStays : {true, false})
    {
        SCOPED_TRACE(worldPositionStays ? "world position stays" : "local values stay");
        // A new object for each pass, so that the second starts from the same local values under
        // `parent` and not from where the first one ended.
        GameObject* mover = GameObject::Create("mover", parent);
        Transform& transform = mover->GetTransform();
        transform.SetLocalPosition({1, 2, 3});
        transform.SetLocalRotation(Quaternion::Euler(10, 20, 30));
        transform.SetLocalScale({1, 2, 1});
        // Taken before the move as the reference. The world scale is (1, 2, 1) times 3 times 2,
        // that is (6, 12, 6); under the target's 0.5 the local scale must become (12, 24, 12) to
        // keep it.
        const Transform::WorldPlacement before = transform.GetWorldPlacement();
        const Vector3 localPosition = transform.LocalPosition();

        mover->SetParent(target, worldPositionStays);
        ASSERT_EQ(mover->Parent(), target);
        if (worldPositionStays)
        {
            EXPECT_TRUE(IsNear(transform.Position(), before.position, 1e-3f));
            EXPECT_TRUE(IsSameRotation(transform.Rotation(), before.rotation));
            EXPECT_TRUE(IsNear(transform.LossyScale(), before.lossyScale, 1e-3f));
        }
        else
        {
            EXPECT_TRUE(IsNear(transform.LocalPosition(), localPosition));
            EXPECT_TRUE(IsSameRotation(transform.LocalRotation(), Quaternion::Euler(10, 20, 30)));
            EXPECT_TRUE(IsNear(transform.LocalScale(), {1, 2, 1}));
            // Makes sure the two modes really differ: with the local values kept, the object has
            // to end up somewhere else in the world.
            EXPECT_FALSE(IsNear(transform.Position(), before.position, 1e-3f));
        }
    }

    // Leaving every parent with the world kept turns the world values into local ones.
    Transform& transform = child->GetTransform();
    const Transform::WorldPlacement before = transform.GetWorldPlacement();
    // A root has nothing above it, so its local values are its world values.
    child->SetParent(nullptr, true);
    EXPECT_TRUE(IsNear(transform.LocalPosition(), before.position, 1e-3f));
    EXPECT_TRUE(IsSameRotation(transform.LocalRotation(), before.rotation));
}

TEST_F(TransformTest, InstantiateCopiesLocalValues)
{
    // The copy goes under the same grandparent as the original. Equal local values then mean equal
    // world values, which lets the copied child be compared with the original child by world
    // position.
    GameObject* copy = GameObject::Instantiate(*parent, grandparent);
    EXPECT_TRUE(IsNear(copy->GetTransform().LocalPosition(), parent->GetTransform().LocalPosition()));
    EXPECT_TRUE(IsNear(copy->GetTransform().LocalScale(), {1, 3, 0.5f}));
    EXPECT_TRUE(
        IsNear(copy->FindChild("child")->GetTransform().Position(), child->GetTransform().Position()));
}

TEST_F(TransformTest, RotateAroundOrbitsAndTurnsInWorldSpace)
{
    GameObject* pivot = GameObject::Create("pivot");
    pivot->GetTransform().SetLocalPosition({5, 0, 0});
    pivot->GetTransform().SetLocalRotation(Quaternion::Euler(0, 45, 0));  // a turned parent must not matter
    GameObject* satellite = GameObject::Create("satellite", pivot);
    Transform& transform = satellite->GetTransform();
    // Sets world values under a pivot that is moved and turned, so the local values behind them
    // are quite different; an orbit computed in local space would miss the expected points.
    transform.SetPosition({6, 1, 0});
    transform.SetRotation(Quaternion::Identity());

    // The offset from the centre is (1, 1, 0). A quarter turn about up makes it (0, 1, -1), so the
    // object lands on (5, 1, -1); the height along the axis does not change. The object turns as
    // well, so it now faces right.
    transform.RotateAround({5, 0, 0}, Vector3::Up(), 90);
    EXPECT_TRUE(IsNear(transform.Position(), {5, 1, -1}));
    EXPECT_TRUE(IsNear(transform.Forward(), Vector3::Right()));
    // 90 + 270 = 360 degrees, so both position and rotation must return to where they started.
    transform.RotateAround({5, 0, 0}, Vector3::Up(), 270);
    EXPECT_TRUE(IsNear(transform.Position(), {6, 1, 0}));
    EXPECT_TRUE(IsSameRotation(transform.Rotation(), Quaternion::Identity()));
}

TEST_F(TransformTest, TranslateRotateAndLookAtHonourTheirSpace)
{
    GameObject* turned = GameObject::Create("turned");
    turned->GetTransform().SetLocalRotation(Quaternion::Euler(0, 90, 0));
    Transform& transform = GameObject::Create("mover", turned)->GetTransform();

    // Without a space argument Translate moves along the object's own axes. The next call names
    // world space and adds 1 to z whatever way the object is turned.
    transform.Translate(Vector3::Forward());  // own forward is world right
    EXPECT_TRUE(IsNear(transform.Position(), Vector3::Right()));
    transform.Translate(Vector3::Forward(), Space::World);
    EXPECT_TRUE(IsNear(transform.Position(), {1, 0, 1}));

    transform.Rotate({90, 0, 0}, Space::Self);  // pitch about its own right axis, world back
    EXPECT_TRUE(IsNear(transform.Forward(), Vector3::Down()));
    // Setting the world rotation cancels the parent's turn too, so the roll about world z that
    // follows takes the right axis exactly to up.
    transform.SetRotation(Quaternion::Identity());
    transform.Rotate({0, 0, 90}, Space::World);
    EXPECT_TRUE(IsNear(transform.Right(), Vector3::Up()));

    // The object stands at (1, 0, 1), so the target lies straight behind it at a distance of 5,
    // and up stays up.
    transform.LookAt({1, 0, -4});
    EXPECT_TRUE(IsNear(transform.Forward(), Vector3::Back()));
    EXPECT_TRUE(IsNear(transform.Up(), Vector3::Up()));
    transform.LookAt(transform.Position());  // no direction: unchanged
    EXPECT_TRUE(IsNear(transform.Forward(), Vector3::Back()));
    transform.SetForward(Vector3::Left());
    EXPECT_TRUE(IsNear(transform.Forward(), Vector3::Left()));
}

// A full-screen root rectangle with its pivot, and so its origin, in the middle of the screen.
class RectTransformTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Anchors on opposite corners with a zero size delta make the rectangle exactly as large
        // as the root size.
        canvas = &GameObject::Create("canvas")->AddComponent<RectTransform>();
        canvas->SetAnchorMin({0, 0});
        canvas->SetAnchorMax({1, 1});
        canvas->SetSizeDelta({0, 0});
        canvas->SetAnchoredPosition({0, 0});
    }

    // Sets no layout of its own: the new rectangle keeps the default anchors and pivot, which are
    // the parent's centre and the rectangle's own centre. Tests that set only a size rely on this.
    RectTransform& AddRect(const char* name, RectTransform& under)
    {
        return GameObject::Create(name, &under.GetGameObject())->AddComponent<RectTransform>();
    }

    // The rectangle in the parent's space, where the anchors and offsets are measured.
    static Rect RectInParent(const RectTransform& rect)
    {
        // GetRect measures from the pivot, and the pivot sits at the Transform's local position,
        // so adding the two gives parent coordinates. Turn and scale are ignored, so use it only
        // for rectangles that have neither.
        const Rect local = rect.GetRect();
        const Vector3 origin = rect.GetTransform().LocalPosition();
        return {local.x + origin.x, local.y + origin.y, local.width, local.height};
    }

    Engine engine;
    RectTransform* canvas = nullptr;
};

TEST_F(RectTransformTest, RootRectangleFollowsTheRootSize)
{
    EXPECT_EQ(canvas->GetRect(), Rect(-960, -540, 1920, 1080));
    // The root size is static and so shared between tests; it is set back at the end because the
    // other tests count on 1920 by 1080. The checks in between are EXPECTs, which do not leave the
    // test early and skip that.
    RectTransform::SetRootSize({800, 600});
    EXPECT_EQ(canvas->GetRect(), Rect(-400, -300, 800, 600));
    RectTransform::SetRootSize({1920, 1080});
}

TEST_F(RectTransformTest, PointAnchorsPlaceThePivotFromTheAnchor)
{
    RectTransform& rect = AddRect("label", *canvas);
    rect.SetAnchorMin({0, 1});  // top left of the screen
    rect.SetAnchorMax({0, 1});
    rect.SetPivot({0, 1});
    rect.SetSizeDelta({200, 100});
    // The anchor is the canvas's upper-left corner (-960, 540), so the pivot lands on (-960 + 20,
    // 540 - 30) = (-940, 510). The pivot is the label's own upper-left corner, so its rectangle
    // reaches down from y = 0 to -100.
    rect.SetAnchoredPosition({20, -30});

    EXPECT_EQ(rect.GetRect(), Rect(0, -100, 200, 100));
    EXPECT_TRUE(IsNear(rect.GetTransform().LocalPosition(), {-940, 510, 0}));
    // Corner 0 is the lower left: 510 - 100 = 410.
    EXPECT_EQ(rect.GetWorldCorners()[0], Vector3(-940, 410, 0));
    EXPECT_FLOAT_EQ(rect.Width(), 200);
    EXPECT_FLOAT_EQ(rect.Height(), 100);

    // Moving the Transform moves the rectangle.
    rect.GetTransform().SetLocalPosition({-900, 500, 0});
    // The anchored position is derived back from the new place: (-900 + 960, 500 - 540) = (60,
    // -40).
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(60, -40));
}

TEST_F(RectTransformTest, StretchedAnchorsSizeFromTheParentAndOffsets)
{
    RectTransform& rect = AddRect("panel", *canvas);
    rect.SetAnchorMin({0, 0});  // the lower half of the screen
    rect.SetAnchorMax({1, 0.5f});
    // The anchors span (-960, -540) to (960, 0). Adding the offsets to these corners gives (-950,
    // -520) to (930, -40), a rectangle of 1880 by 480.
    rect.SetOffsetMin({10, 20});
    rect.SetOffsetMax({-30, -40});

    EXPECT_EQ(rect.GetRect(), Rect(-940, -240, 1880, 480));
    // Size minus anchor span: 1880 - 1920 = -40 and 480 - 540 = -60. A negative delta means the
    // rectangle is smaller than the area between its anchors.
    EXPECT_EQ(rect.SizeDelta(), Vector2(-40, -60));
    // The rectangle's centre is (-10, -280) and the centre of its anchor area is (0, -270), which
    // leaves (-10, -10).
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(-10, -10));
    EXPECT_EQ(RectInParent(rect), Rect::MinMaxRect(-950, -520, 930, -40));
    EXPECT_EQ(rect.OffsetMin(), Vector2(10, 20));
    EXPECT_EQ(rect.OffsetMax(), Vector2(-30, -40));
}

TEST_F(RectTransformTest, OffsetsSizeAndPositionStayConsistent)
{
    struct Case
    {
        Vector2 AnchorMin;
        Vector2 AnchorMax;
        Vector2 Pivot;
    };
    // One case with both anchors on a point, one stretched over the whole parent with a corner
    // pivot, and one with uneven anchors and an uneven pivot, where mixed-up axes or a forgotten
    // pivot would show.
    const std::vector<Case> cases{
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}},
        {{0, 0}, {1, 1}, {0, 1}},
        {{0.2f, 0}, {0.6f, 0.3f}, {0.75f, 0.25f}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.AnchorMin.ToString() + c.AnchorMax.ToString() + " pivot " + c.Pivot.ToString());
        RectTransform& rect = AddRect("item", *canvas);
        rect.SetAnchorMin(c.AnchorMin);
        rect.SetAnchorMax(c.AnchorMax);
        rect.SetPivot(c.Pivot);
        // The offsets follow from size delta, position and pivot: low = position - pivot * delta,
        // high = position + (1 - pivot) * delta. For the third case that is (15 - 0.75 * 50, -25 -
        // 0.25 * 70) = (-22.5, -42.5) and (27.5, 27.5).
        rect.SetSizeDelta({50, 70});
        rect.SetAnchoredPosition({15, -25});
        // Turns the anchor fractions into canvas points; the third case's low anchor is (-960 +
        // 0.2 * 1920, -540) = (-576, -540).
        const Vector2 anchorLow = Rect::NormalizedToPoint(canvas->GetRect(), c.AnchorMin);
        const Vector2 anchorHigh = Rect::NormalizedToPoint(canvas->GetRect(), c.AnchorMax);

        // The corners sit at anchor plus offset, and moving one offset leaves the other corner alone.
        EXPECT_TRUE(IsNear(RectInParent(rect).Min(), anchorLow + rect.OffsetMin()));
        EXPECT_TRUE(IsNear(RectInParent(rect).Max(), anchorHigh + rect.OffsetMax()));
        const Vector2 upperRight = RectInParent(rect).Max();
        // Moves the lower-left corner 8 left and 6 up. The size delta and the anchored position
        // must both change for the upper-right corner to stay where it is.
        rect.SetOffsetMin(rect.OffsetMin() + Vector2(-8, 6));
        EXPECT_TRUE(IsNear(RectInParent(rect).Max(), upperRight));
        EXPECT_TRUE(IsNear(RectInParent(rect).Min(), anchorLow + rect.OffsetMin()));
        const Vector2 lowerLeft = RectInParent(rect).Min();
        rect.SetOffsetMax({4, 9});
        EXPECT_TRUE(IsNear(RectInParent(rect).Min(), lowerLeft));
        EXPECT_TRUE(IsNear(RectInParent(rect).Max(), anchorHigh + Vector2(4, 9)));

        // Resizing about the anchors keeps the anchored position.
        const Vector2 anchored = rect.AnchoredPosition();
        // 333 is the full width, not the delta. With anchors stretched over the canvas, as in the
        // second case, the size delta has to become 333 - 1920 = -1587.
        rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 333);
        rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 44);
        EXPECT_FLOAT_EQ(rect.Width(), 333);
        EXPECT_FLOAT_EQ(rect.Height(), 44);
        EXPECT_TRUE(IsNear(rect.AnchoredPosition(), anchored));
    }
}

TEST_F(RectTransformTest, ChildrenFollowTheirAnchorsWhenTheParentChanges)
{
    RectTransform& panel = AddRect("panel", *canvas);
    panel.SetSizeDelta({400, 200});
    RectTransform& close = AddRect("close", panel);
    close.SetAnchorMin({1, 1});
    close.SetAnchorMax({1, 1});
    close.SetPivot({1, 1});
    close.SetSizeDelta({40, 40});
    // Hangs the button's upper-right corner 10 in from the panel's. The panel reaches from its
    // centre to (200, 100), so corner 2, the upper right, is at (190, 90).
    close.SetAnchoredPosition({-10, -10});
    EXPECT_TRUE(IsNear(close.GetWorldCorners()[2], {190, 90, 0}));

    // The panel now reaches to (300, 150), and the button follows to (290, 140) without any call
    // on it, its anchored position unchanged.
    panel.SetSizeDelta({600, 300});
    EXPECT_EQ(close.AnchoredPosition(), Vector2(-10, -10));
    EXPECT_TRUE(IsNear(close.GetWorldCorners()[2], {290, 140, 0}));

    // A new pivot moves the panel around its anchored position; the button stays in its corner.
    panel.SetPivot({0, 0});
    EXPECT_EQ(panel.AnchoredPosition(), Vector2(0, 0));
    // The lower-left corner is now the pivot and sits at the canvas centre, so the panel spans (0,
    // 0) to (600, 300) and the button's corner is at (590, 290).
    EXPECT_TRUE(IsNear(panel.GetWorldCorners()[0], {0, 0, 0}));
    EXPECT_TRUE(IsNear(close.GetWorldCorners()[2], {590, 290, 0}));
}

TEST_F(RectTransformTest, InsetFromParentEdges)
{
    RectTransform& bar = AddRect("bar", *canvas);
    bar.SetPivot({0.5f, 0.5f});
    // Each call settles one axis and leaves the other alone, so a pair of calls fixes the
    // rectangle. From the top: 540 - 20 = 520 down to 420. From the left: -960 + 30 = -930 across
    // to -880.
    bar.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 20, 100);
    bar.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 30, 50);
    EXPECT_EQ(RectInParent(bar), Rect::MinMaxRect(-930, 420, -880, 520));
    // Replaces the earlier left and top placement. From the right: 960 back to 660. From the
    // bottom: -540 + 5 = -535 up to -525.
    bar.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Right, 0, 300);
    bar.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Bottom, 5, 10);
    EXPECT_EQ(RectInParent(bar), Rect::MinMaxRect(660, -535, 960, -525));
}

TEST_F(RectTransformTest, PointsConvertBetweenRectanglesThroughWorldSpace)
{
    RectTransform& source = AddRect("source", *canvas);
    source.SetSizeDelta({200, 100});
    source.SetAnchoredPosition({100, 50});
    RectTransform& target = AddRect("target", *canvas);
    target.SetAnchoredPosition({-300, 0});
    target.GetTransform().SetLocalScale({2, 2, 1});
    target.GetTransform().SetLocalRotation(Quaternion::Euler(0, 0, 90));

    // The source's upper-right corner is (200, 100) on the canvas: 500 right and 100 up of the target,
    // which is turned a quarter and doubled.
    EXPECT_TRUE(IsNear(source.TransformPointTo(target, {100, 50}), {50, -250}));
    EXPECT_TRUE(IsNear(target.TransformPointTo(source, {50, -250}), {100, 50}));
    EXPECT_TRUE(IsNear(source.TransformPointTo(source, {3, 4}), {3, 4}));
}

TEST_F(RectTransformTest, ReparentKeepingTheWorldPositionKeepsTheScreenSpot)
{
    RectTransform& left = AddRect("left", *canvas);
    left.SetAnchoredPosition({-500, 0});
    RectTransform& right = AddRect("right", *canvas);
    right.SetAnchoredPosition({500, 200});
    RectTransform& item = AddRect("item", left);
    item.SetAnchoredPosition({10, 10});
    // A copy taken before the move, as the corner on screen is what must not change.
    const Vector3 corner = item.GetWorldCorners()[0];

    item.GetGameObject().SetParent(&right.GetGameObject(), true);
    EXPECT_TRUE(IsNear(item.GetWorldCorners()[0], corner));
    // The item's centre was at (-500 + 10, 0 + 10) = (-490, 10). Measured from the new parent at
    // (500, 200) that is (-990, -190).
    EXPECT_EQ(item.AnchoredPosition(), Vector2(-990, -190));
    // Without keeping the world position the anchored position is carried over as it is, so the
    // item moves on the screen and does not return to its first (10, 10).
    item.GetGameObject().SetParent(&left.GetGameObject(), false);
    EXPECT_EQ(item.AnchoredPosition(), Vector2(-990, -190));
}

}  // namespace
}  // namespace vexa::platform
