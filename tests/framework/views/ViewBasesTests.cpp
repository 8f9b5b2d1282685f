/*
 * Tests the base classes that views are built on: showing and hiding through a canvas group,
 * language updates, cached handles, and drags passed up to an ancestor. Most tests add a component
 * below a root whose context already runs, act on it, and read the scene or counters raised by
 * listeners. The language tests are typed and run over two bases, so both must keep the same
 * rules. The last test sends pointer input through a UI scene frame by frame, a path that the
 * direct handler calls of the other drag tests leave out.
 */
#include "framework/views/ActorView.h"
#include "framework/views/CachedBehaviour.h"
#include "framework/views/GameView.h"
#include "framework/views/LocalizedGameView.h"
#include "framework/views/LocalizedUiBehaviour.h"
#include "framework/behaviours/PropagateEventsUpwards.h"
#include "framework/localisation/Translator.h"
#include "framework/views/UiBehaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/ioc/Ioc.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiInput.h"
#include "platform/ui/UiTestScene.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vexa::game
{
namespace
{
using namespace vexa::platform;

struct ViewJournal
{
    // Static because the context makes the mediator, so a test has no instance to read from.
    static inline std::vector<std::string> Lines;
};

class PlainView : public GameView
{
};

class PlainMediator : public Mediator<PlainView>
{
public:
    void OnRemove() override { ViewJournal::Lines.push_back("mediator removed"); }
};

VEXA_IOC_DECLARE("VEXA.Test.ViewBases") { declare.Mediates<PlainMediator, PlainView>(); }

class ViewBasesContext : public Context
{
public:
    using Context::Context;

protected:
    void MapBindings() override { Scan("VEXA.Test.ViewBases"); }
};

// A started context on a root object; views are made below it.
class ViewBasesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ViewJournal::Lines.clear();
        // No language bundle: only the change event matters here, and sources left by other tests may
        // point at objects that are gone.
        Translator::Configure({});
        Translator::ResetForTests();
        root = GameObject::Create("Main");
        // Started before any view exists, so a view from Make is mediated without a further step.
        root->AddComponent<ContextView>().StartContext<ViewBasesContext>();
    }
    void TearDown() override { Translator::ResetForTests(); }

    template <typename T>
    T& Make(const std::string& name, GameObject* parent = nullptr)
    {
        return GameObject::Create(name, parent != nullptr ? parent : root)->AddComponent<T>();
    }

    // Selecting the current language again is enough to raise the change event; the update counts
    // below depend on that.
    static void ChangeLanguage()
    {
        Translator::Instance().SetLanguage(Translator::Instance().CurrentIndex());
    }

    Engine engine;
    GameObject* root = nullptr;
};

struct VisibilityCase
{
    std::string name;
    std::function<void(GameView&)> act;
    bool visible;
    int shown;
    int hidden;
};

TEST_F(ViewBasesTest, EveryOperationActsAtOnceThroughTheCanvasGroupAndAnnouncesItself)
{
    // The fades take a duration, yet no frame is stepped between the act and the checks: the end
    // state has to be in place on return.
    const std::vector<VisibilityCase> cases = {
        {"Show", [](GameView& view) { view.Show(); }, true, 1, 0},
        {"Hide", [](GameView& view) { view.Hide(); }, false, 0, 1},
        {"FadeIn(0.2)", [](GameView& view) { view.FadeIn(0.2f); }, true, 1, 0},
        {"FadeOut(2)", [](GameView& view) { view.FadeOut(2.0f); }, false, 0, 1},
    };
    for (const VisibilityCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto& view = Make<PlainView>(c.name);
        // The flag is the view's own, not the group's: a transparent group does not make it false.
        view.CanvasGroup().SetAlpha(c.visible ? 0.0f : 1.0f);
        // The group starts opposite to the goal: alpha 0 and not interactive before Show, alpha 1
        // and interactive before Hide. A call that left the group alone would fail below.
        view.CanvasGroup().SetInteractable(!c.visible);
        EXPECT_TRUE(view.IsVisible());
        int shown = 0;
        int hidden = 0;
        view.OnShown.AddListener([&] { ++shown; });
        view.OnHidden.AddListener([&] { ++hidden; });

        c.act(view);

        EXPECT_EQ(view.IsVisible(), c.visible);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(hidden, c.hidden);
        const CanvasGroup& group = view.CanvasGroup();
        EXPECT_FLOAT_EQ(group.Alpha(), c.visible ? 1.0f : 0.0f);
        EXPECT_EQ(group.Interactable(), c.visible);
        EXPECT_EQ(group.BlocksRaycasts(), c.visible);
        // CanvasGroup() is called several times in this loop, and none of the calls may stack a
        // second group on the object.
        EXPECT_EQ(view.GetGameObject().GetComponents<CanvasGroup>().size(), 1u);
    }
}

TEST_F(ViewBasesTest, ShowingTwiceAnnouncesTwiceAndKeepsTheViewInFront)
{
    auto& view = Make<PlainView>("screen");
    Make<PlainView>("sibling");
    int shown = 0;
    view.OnShown.AddListener([&] { ++shown; });

    view.Show();
    // A new child goes to the end, in front of the view, so only an effective second Show can
    // bring the view back to the last place.
    Make<PlainView>("late sibling");
    view.Show();

    EXPECT_EQ(shown, 2);
    // With three children below root the expected index is 2.
    EXPECT_EQ(view.GetGameObject().GetSiblingIndex(), static_cast<int>(root->ChildCount()) - 1);
}

TEST_F(ViewBasesTest, ADestroyedCanvasGroupIsReplacedOnTheNextShow)
{
    auto& view = Make<PlainView>("screen");
    // Leaves a first group with alpha 0, so the alpha of 1 checked later has to come from the Show
    // that follows the removal.
    view.Hide();
    CanvasGroup* first = &view.CanvasGroup();

    // Gone from the request on, although the component itself lingers to the end of the frame.
    GameObject::Destroy(first);
    view.Show();
    CanvasGroup* second = &view.CanvasGroup();
    // The first group keeps its memory until the frame ends, so a new one cannot get the same
    // address and the comparison is reliable.
    EXPECT_NE(second, first);
    EXPECT_FLOAT_EQ(second->Alpha(), 1.0f);
    EXPECT_TRUE(second->BlocksRaycasts());

    // The first group is now gone for good. Destroying the second at once covers the other way of
    // removal, and the single group counted below is a third one, made for Hide.
    engine.StepFrames(1);
    GameObject::DestroyImmediate(second);
    view.Hide();
    EXPECT_EQ(view.GetGameObject().GetComponents<CanvasGroup>().size(), 1u);
    EXPECT_FLOAT_EQ(view.CanvasGroup().Alpha(), 0.0f);
}

// Counts once at the start and once for each frame after it. The loop has no end of its own, so
// only the owner's destruction stops it, and the counter must outlive the routine.
Routine CountViewFrames(int* frames)
{
    for (;;)
    {
        ++*frames;
        co_await NextFrame{};
    }
}

TEST_F(ViewBasesTest, DestroyingAViewStopsItsRoutinesAndRemovesItsMediator)
{
    auto& view = Make<PlainView>("screen");
    int frames = 0;
    view.StartRoutine(CountViewFrames(&frames));
    engine.StepFrames(2);
    // One count from the start and one from each of the two frames.
    ASSERT_EQ(frames, 3);

    GameObject::DestroyImmediate(&view.GetGameObject());
    // Three more frames would bring the count to 6 if the routine still ran.
    engine.StepFrames(3);

    EXPECT_EQ(frames, 3);
    EXPECT_EQ(ViewJournal::Lines, std::vector<std::string>{"mediator removed"});
}

TEST_F(ViewBasesTest, UiBehaviourHidesByAlphaAndRaycastsOnlyLeavingInteractivity)
{
    auto& badge = Make<UiBehaviour>("badge");
    // Chosen against what GameView does: there Hide turns interactivity off and Show turns it on,
    // so each half of this test would fail if this class did the same.
    badge.CanvasGroup().SetInteractable(true);
    badge.Hide();
    EXPECT_FLOAT_EQ(badge.CanvasGroup().Alpha(), 0.0f);
    EXPECT_FALSE(badge.CanvasGroup().BlocksRaycasts());
    EXPECT_TRUE(badge.CanvasGroup().Interactable());

    badge.CanvasGroup().SetInteractable(false);
    badge.Show();
    EXPECT_FLOAT_EQ(badge.CanvasGroup().Alpha(), 1.0f);
    EXPECT_TRUE(badge.CanvasGroup().BlocksRaycasts());
    EXPECT_FALSE(badge.CanvasGroup().Interactable());
}

TEST_F(ViewBasesTest, CachedHandlesAreTheComponentsOwn)
{
    auto& behaviour = Make<CachedBehaviour>("drone");
    auto& actor = Make<ActorView>("projectile");
    auto& view = Make<PlainView>("row");
    EXPECT_EQ(&behaviour.SceneObject(), &behaviour.GetGameObject());
    EXPECT_EQ(&behaviour.Transform(), &behaviour.GetGameObject().GetTransform());
    EXPECT_EQ(&actor.SceneObject(), &actor.GetGameObject());
    EXPECT_EQ(&actor.Transform(), &actor.GetGameObject().GetTransform());
    // Asking does not create a rectangle, unlike CanvasGroup(), which makes its group when there
    // is none.
    EXPECT_EQ(view.RectTransform(), nullptr);
    auto& rect = view.GetGameObject().AddComponent<RectTransform>();
    EXPECT_EQ(view.RectTransform(), &rect) << "a missing rectangle is looked up again";
}

// Language-following views of both kinds count their updates.
class CountingLocalizedView : public LocalizedGameView
{
public:
    int Updates = 0;
    void UpdateLocalization() override { ++Updates; }
};

class CountingLocalizedBehaviour : public LocalizedUiBehaviour
{
public:
    int Updates = 0;
    void UpdateLocalization() override { ++Updates; }
};

// Empty, because typed tests need a class template as fixture; the type under test reaches the
// test bodies as TypeParam.
template <typename T>
class LocalizedBaseTest : public ViewBasesTest
{
};
using LocalizedBases = ::testing::Types<CountingLocalizedView, CountingLocalizedBehaviour>;
TYPED_TEST_SUITE(LocalizedBaseTest, LocalizedBases);

TYPED_TEST(LocalizedBaseTest, FollowsTheLanguageExactlyWhileEnabled)
{
    // The base class depends on the type parameter, so its members are found only through this,
    // and the template keyword is needed for Make to be parsed as a template.
    auto& view = this->template Make<TypeParam>("screen");
    EXPECT_EQ(view.Updates, 0) << "enabling does not update by itself";

    this->ChangeLanguage();
    EXPECT_EQ(view.Updates, 1);

    view.SetEnabled(false);
    this->ChangeLanguage();
    EXPECT_EQ(view.Updates, 1) << "a disabled view misses changes";

    // The object goes inactive before the component is enabled again, so being enabled is not
    // enough by itself to start following.
    view.GetGameObject().SetActive(false);
    view.SetEnabled(true);
    this->ChangeLanguage();
    EXPECT_EQ(view.Updates, 1) << "so does one on an inactive object";

    // Waking the object supplies the missing half. The count then goes from 1 to 2 by the next
    // change alone: the two missed changes are not made up for.
    view.GetGameObject().SetActive(true);
    this->ChangeLanguage();
    EXPECT_EQ(view.Updates, 2);

    GameObject::Destroy(&view.GetGameObject());
    // Destroy takes effect at the end of the frame, so the view is really gone only after this
    // step.
    this->engine.StepFrames(1);
    // The listener would call into the destroyed view.
    this->ChangeLanguage();
}

TYPED_TEST(LocalizedBaseTest, ACopyOfATemplateSubscribesOnItsOwn)
{
    std::unique_ptr<GameObject> prefab = GameObject::CreateTemplate("prefab");
    prefab->AddComponent<TypeParam>();
    GameObject* first = GameObject::Instantiate(*prefab, this->root);
    GameObject* second = GameObject::Instantiate(*prefab, this->root);

    this->ChangeLanguage();
    // The template holds the component too, but must not follow the language; each copy counts the
    // change once, through a listener of its own.
    EXPECT_EQ(prefab->GetComponent<TypeParam>()->Updates, 0);
    EXPECT_EQ(first->GetComponent<TypeParam>()->Updates, 1);
    EXPECT_EQ(second->GetComponent<TypeParam>()->Updates, 1);

    GameObject::DestroyImmediate(first);
    // Removing the first copy may take along only its own listener, so the second goes from 1 to
    // 2.
    this->ChangeLanguage();
    EXPECT_EQ(second->GetComponent<TypeParam>()->Updates, 2);
}

// Records the drags that reach it.
class DragRecorder : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler
{
public:
    struct Received
    {
        std::string kind;
        Vector2 position;
        Vector2 delta;
    };
    std::vector<Received> Events;

    void OnBeginDrag(PointerEventData& eventData) override { Record("begin", eventData); }
    void OnDrag(PointerEventData& eventData) override { Record("drag", eventData); }
    void OnEndDrag(PointerEventData& eventData) override { Record("end", eventData); }

private:
    // Stores the values and not the event, because the test reuses one event object and changes it
    // between the calls.
    void Record(std::string kind, const PointerEventData& eventData)
    {
        Events.push_back({std::move(kind), eventData.Position, eventData.Delta});
    }
};

struct DragCase
{
    std::string name;
    bool lockDragAxis;
    bool propagate;
    // The larger component, compared without its sign, decides which axis the drag is kept to.
    Vector2 beginDelta;
    // What the outer handler sees of the begin event and of a later drag to (40, 70) moving by (6, 8).
    Vector2 beginPosition;
    Vector2 beginSeenDelta;
    Vector2 dragPosition;
    Vector2 dragSeenDelta;
};

// With the lock on, the position across the chosen axis falls back to where the pointer went down,
// and the movement across it becomes 0. A begin delta of (5, 2) is horizontal, so the begin is
// seen at (15, 20) moving by (5, 0). The axis then stays for the whole drag: (6, 8) alone would be
// vertical, but arrives as (6, 0) at (40, 20). Equal amounts, as in (3, -3), count as vertical.
TEST_F(ViewBasesTest, DragsGoUpToTheFirstHandlingAncestorKeptToTheAxisTheyStartedAlong)
{
    // The pointer went down at (10, 20); the begin event arrives at (15, 22) or thereabouts.
    const std::vector<DragCase> cases = {
        {"horizontal", true, true, {5, 2}, {15, 20}, {5, 0}, {40, 20}, {6, 0}},
        {"vertical", true, true, {2, 5}, {10, 22}, {0, 5}, {10, 70}, {0, 8}},
        {"diagonal locks vertical", true, true, {3, -3}, {10, 22}, {0, -3}, {10, 70}, {0, 8}},
        {"unlocked", false, true, {5, 2}, {15, 22}, {5, 2}, {40, 70}, {6, 8}},
    };
    for (const DragCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        GameObject* outer = GameObject::Create("outer " + c.name, root);
        auto& recorder = outer->AddComponent<DragRecorder>();
        // A level without any handler, which the search for an ancestor has to pass over.
        GameObject* between = GameObject::Create("between", outer);
        auto& inner = GameObject::Create("inner", between)->AddComponent<PropagateEventsUpwards>();
        inner.LockDragAxis = c.lockDragAxis;
        inner.PropagateDragEvents = c.propagate;

        PointerEventData event;
        event.PressPosition = {10, 20};
        event.Position = {15, 22};
        event.Delta = c.beginDelta;
        inner.OnBeginDrag(event);
        // Passing the event on marks it as used, in contrast with the test below, where
        // propagation is off.
        EXPECT_TRUE(event.Used());
        EXPECT_EQ(event.Position, (Vector2{15, 22})) << "the input's own record is left alone";
        event.Reset();
        event.Position = {40, 70};
        event.Delta = {6, 8};
        inner.OnDrag(event);
        event.Reset();
        inner.OnEndDrag(event);

        ASSERT_EQ(recorder.Events.size(), 3u);
        EXPECT_EQ(recorder.Events[0].kind, "begin");
        EXPECT_EQ(recorder.Events[0].position, c.beginPosition);
        EXPECT_EQ(recorder.Events[0].delta, c.beginSeenDelta);
        EXPECT_EQ(recorder.Events[1].kind, "drag");
        EXPECT_EQ(recorder.Events[1].position, c.dragPosition);
        EXPECT_EQ(recorder.Events[1].delta, c.dragSeenDelta);
        EXPECT_EQ(recorder.Events[2].kind, "end");
    }
}

TEST_F(ViewBasesTest, DragsStayWhereTheyAreWhenPropagationIsOff)
{
    // The recorder sits on the direct parent, so an event that went up would be seen at once.
    auto& recorder = root->AddComponent<DragRecorder>();
    auto& inner = Make<PropagateEventsUpwards>("inner");
    inner.PropagateDragEvents = false;
    PointerEventData event;
    event.Delta = {5, 0};
    inner.OnBeginDrag(event);
    inner.OnDrag(event);
    inner.OnEndDrag(event);
    // A component that passes nothing on must not claim the event either.
    EXPECT_FALSE(event.Used());
    EXPECT_TRUE(recorder.Events.empty());
}

// A horizontal pager holding a vertical list that passes drags on: a sideways swipe on the list moves the
// pager, and only sideways, although the list itself takes the drag.
class PropagationThroughInputTest : public UiTestScene
{
};

TEST_F(PropagationThroughInputTest, ASwipeOnANestedScrollAreaScrollsTheOuterOne)
{
    GameObject& pagerViewport = AddBox("pager", Rect(0, 0, 400, 400));
    auto& pager = pagerViewport.AddComponent<ScrollRect>();
    // The pages are 1200 wide in a viewport of 400, which leaves 800 to scroll, so a shift of 100
    // stays clear of the edges.
    GameObject& pages = AddBox(pagerViewport, "pages", Rect(0, 0, 1200, 400));
    pager.SetContent(pages.GetComponent<RectTransform>());
    pager.SetVertical(false);
    // Without inertia the pages stop with the pointer; otherwise they could glide on after the
    // release and the end would not be exact.
    pager.SetInertia(false);
    GameObject& listViewport = AddBox(pages, "list", Rect(50, 100, 300, 200));
    auto& list = listViewport.AddComponent<ScrollRect>();
    GameObject& rows = AddBox(listViewport, "rows", Rect(50, -300, 300, 600));
    list.SetContent(rows.GetComponent<RectTransform>());
    list.SetHorizontal(false);
    list.SetInertia(false);
    listViewport.AddComponent<PropagateEventsUpwards>();
    const Vector2 pagesStart = pages.GetComponent<RectTransform>()->AnchoredPosition();

    // Each pointer event gets a frame of its own, so press, moves and release are handled as
    // separate steps.
    input.QueuePointerDown({300, 200});
    engine.StepFrames(1);
    // A move of (-40, 5) is mostly sideways, which settles the horizontal axis before the larger
    // vertical part comes.
    input.QueuePointerMove({260, 205});
    engine.StepFrames(1);
    input.QueuePointerMove({200, 230});
    engine.StepFrames(1);
    input.QueuePointerUp({200, 230});
    engine.StepFrames(1);

    const Vector2 pagesEnd = pages.GetComponent<RectTransform>()->AnchoredPosition();
    // The pointer went from 300 to 200, and the full 100 counts, including the stretch in which
    // the drag was only starting.
    EXPECT_FLOAT_EQ(pagesEnd.x, pagesStart.x - 100.0f);
    // The pointer also moved by 30 along y, and none of it may reach the pages.
    EXPECT_FLOAT_EQ(pagesEnd.y, pagesStart.y);
}

}  // namespace
}  // namespace vexa::game
