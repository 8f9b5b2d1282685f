/*
 * Checks when the engine calls component callbacks, and how objects are activated, copied,
 * ordered, found and destroyed. A Recorder writes each callback into a vector that the fixture
 * publishes through a global pointer, and the tests compare that list with the expected order
 * after stepping frames. Awake and OnEnable happen at once when a component is added to an active
 * object, while Start waits for a frame and destruction for the end of one. The last tests cover
 * pausing, the main-thread queue and the hooks that keep running during a pause.
 */
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vexa::platform
{
namespace
{
using ::testing::ElementsAre;

// Set only between SetUp and TearDown of LifecycleTest; while it is null, Recorder drops its
// notes.
std::vector<std::string>* g_events = nullptr;

// Records every lifecycle callback as "<name>.<callback>".
class Recorder : public Component
{
public:
    // The default matches the object name "a" used in many tests, but the label is independent of
    // the object: a Recorder added without an argument to "child" still reports as "a".
    explicit Recorder(std::string name = "a")
        : label(std::move(name))
    {
    }
    std::string label;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* what) const
    {
        if (g_events != nullptr) g_events->push_back(label + "." + what);
    }
};

Recorder& AddRecorder(GameObject& object, std::string label)
{
    return object.AddComponent<Recorder>(std::move(label));
}

class LifecycleTest : public ::testing::Test
{
protected:
    void SetUp() override { g_events = &events; }
    // Must be cleared here: `events` is declared after `engine` and so is destroyed before it, and
    // a callback fired while the engine goes down would otherwise write into a dead vector.
    void TearDown() override { g_events = nullptr; }

    Engine engine;
    std::vector<std::string> events;
};

TEST_F(LifecycleTest, RunsCallbacksInEngineOrderAcrossFrames)
{
    GameObject* object = GameObject::Create("a");
    object->AddComponent<Recorder>();
    engine.StepFrames(2);
    // Only marks the object. It still gets Update and LateUpdate in the third frame, and OnDisable
    // and OnDestroy follow at that frame's end.
    GameObject::Destroy(object);
    engine.StepFrames(1);

    EXPECT_THAT(events,
                ElementsAre("a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate", "a.Update",
                            "a.LateUpdate", "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"));
}

TEST_F(LifecycleTest, InactiveObjectAwakesOnlyWhenFirstActivated)
{
    GameObject* parent = GameObject::Create("parent");
    // The parent is switched off before the child exists, so the child is inactive through its
    // parent although its own flag was never touched.
    parent->SetActive(false);
    GameObject* child = GameObject::Create("child", parent);
    child->AddComponent<Recorder>();
    engine.StepFrames(1);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(child->ActiveInHierarchy());

    parent->SetActive(true);
    EXPECT_THAT(events, ElementsAre("a.Awake", "a.OnEnable"));  // synchronously, during SetActive
    // Switching off and on again before any frame repeats OnDisable and OnEnable but not Awake,
    // and Start is still owed; it comes once, in the next frame, before Update.
    parent->SetActive(false);
    parent->SetActive(true);
    engine.StepFrames(1);
    EXPECT_THAT(events, ElementsAre("a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable", "a.Start",
                                    "a.Update", "a.LateUpdate"));
}

TEST_F(LifecycleTest, DisabledComponentIsAwokenButNotUpdated)
{
    GameObject* object = GameObject::Create("a");
    auto& recorder = object->AddComponent<Recorder>();
    // AddComponent has already run Awake and OnEnable on the active object, so disabling records
    // OnDisable. The frame then adds nothing, not even Start.
    recorder.SetEnabled(false);
    engine.StepFrames(1);
    EXPECT_THAT(events, ElementsAre("a.Awake", "a.OnEnable", "a.OnDisable"));
}

TEST_F(LifecycleTest, DeferredDestroyKeepsObjectUntilFrameEndThenHandlesReadMissing)
{
    GameObject* object = GameObject::Create("a");
    Handle<GameObject> handle(object);
    Handle<Recorder> component(&AddRecorder(*object, "a"));
    // Until the frame ends the object can still be used: the handle reads as present and
    // IsDestroying tells that it is on its way out. Afterwards the handles to the object and to
    // its component both read as missing, so the raw pointer must not be used any more.
    GameObject::Destroy(object);
    EXPECT_TRUE(handle);
    EXPECT_TRUE(object->IsDestroying());
    engine.StepFrames(1);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(component);
    EXPECT_EQ(GameObject::Find("a"), nullptr);
}

TEST_F(LifecycleTest, InstantiateCopiesTreeAndAwakesCopiesDuringTheCall)
{
    // The test owns the template through the unique_ptr. A child created under it belongs to the
    // template as well, so its Recorder stays silent through the frame.
    std::unique_ptr<GameObject> prefab = GameObject::CreateTemplate("prefab");
    AddRecorder(*prefab, "root");
    GameObject* child = GameObject::Create("child", prefab.get());
    child->SetTag("Item");
    AddRecorder(*child, "child");
    engine.StepFrames(1);
    EXPECT_TRUE(events.empty()) << "templates are never awoken or updated";

    GameObject* copy = GameObject::Instantiate(*prefab);
    // The whole copy is awake before Instantiate returns, parent before child, with Awake and
    // OnEnable paired for each component.
    EXPECT_THAT(events, ElementsAre("root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"));
    ASSERT_NE(copy->FindChild("child"), nullptr);
    EXPECT_EQ(copy->FindChild("child")->Tag(), "Item");
    // The copy has a component of its own, yet its label is "child" and not the default "a", so
    // component data is copied too.
    EXPECT_NE(copy->FindChild("child")->GetComponent<Recorder>(), child->GetComponent<Recorder>());
    EXPECT_EQ(copy->FindChild("child")->GetComponent<Recorder>()->label, "child");
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame)
{
    class Spawner : public Component
    {
    protected:
        void Update() override
        {
            // Without this guard each frame would create another "late" object, and the second
            // frame's list would contain more than one set of callbacks.
            if (_spawned) return;
            _spawned = true;
            AddRecorder(*GameObject::Create("late"), "late");
        }
        bool _spawned = false;
    };
    GameObject::Create("spawner")->AddComponent<Spawner>();
    engine.StepFrames(1);
    // The new component is awake within the frame that created it but gets no Start, Update or
    // LateUpdate there, even though LateUpdate comes after the Update that spawned it.
    EXPECT_THAT(events, ElementsAre("late.Awake", "late.OnEnable"));
    engine.StepFrames(1);
    EXPECT_THAT(events,
                ElementsAre("late.Awake", "late.OnEnable", "late.Start", "late.Update", "late.LateUpdate"));
}

TEST_F(LifecycleTest, HierarchyOrderingAndFinding)
{
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("a", root);
    GameObject* b = GameObject::Create("b", root);
    GameObject* c = GameObject::Create("c", root);
    c->SetAsFirstSibling();
    EXPECT_THAT(root->Children(), ElementsAre(c, a, b));
    a->SetAsLastSibling();
    EXPECT_THAT(root->Children(), ElementsAre(c, b, a));
    // An index past the end is clamped: with the order c, b, a, moving b to 99 puts it last, at
    // index 2.
    b->SetSiblingIndex(99);
    EXPECT_EQ(b->GetSiblingIndex(), 2);

    GameObject* leaf = GameObject::Create("leaf", a);
    leaf->SetTag("Leaf");
    EXPECT_EQ(root->FindChild("a/leaf"), leaf);
    EXPECT_EQ(GameObject::Find("root/a/leaf"), leaf);
    EXPECT_EQ(GameObject::FindWithTag("Leaf"), leaf);
    EXPECT_EQ(leaf->Path(), "root/a/leaf");

    // Each move prepares the next one: leaf goes to root/c/leaf, then a goes to root/c/leaf/a.
    // Putting c under a would then close a loop, so that call changes nothing and c stays under
    // root.
    leaf->SetParent(c);
    EXPECT_EQ(leaf->Parent(), c);
    a->SetParent(leaf);  // fine: a is not an ancestor of leaf any more
    EXPECT_EQ(a->Parent(), leaf);
    c->SetParent(a);  // refused: a is below c
    EXPECT_EQ(c->Parent(), root);

    a->SetActive(false);
    EXPECT_EQ(GameObject::Find("a"), nullptr) << "find sees active objects only";
}

TEST_F(LifecycleTest, ComponentQueriesInChildrenSkipInactiveUnlessAsked)
{
    GameObject* root = GameObject::Create("root");
    GameObject* hidden = GameObject::Create("hidden", root);
    AddRecorder(*hidden, "hidden");
    hidden->SetActive(false);
    GameObject* shown = GameObject::Create("shown", root);
    AddRecorder(*shown, "shown");

    // `hidden` is the earlier sibling, so the default search has to pass over it to reach "shown",
    // while the search that includes inactive objects stops at it.
    EXPECT_EQ(root->GetComponentInChildren<Recorder>()->label, "shown");
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(true)->label, "hidden");
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>().size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true).size(), 2u);
    // The upward search starts at the object itself: root has no Recorder, so the one found is the
    // component on `shown`.
    EXPECT_EQ(shown->GetComponentInParent<Recorder>()->label, "shown");
}

TEST_F(LifecycleTest, PauseAndMainThreadQueue)
{
    class PauseWatcher : public Component
    {
    public:
        std::vector<bool> seen;

    protected:
        void OnApplicationPause(bool paused) override { seen.push_back(paused); }
    };
    auto& watcher = GameObject::Create("w")->AddComponent<PauseWatcher>();
    engine.SetApplicationPaused(true);
    // Setting the state it already has calls nobody, hence two entries for three calls.
    engine.SetApplicationPaused(true);
    engine.SetApplicationPaused(false);
    EXPECT_THAT(watcher.seen, ElementsAre(true, false));

    int ran = 0;
    // Post only queues the action, even when called from the main thread; it runs during the next
    // frame.
    engine.Dispatcher().Post([&] { ++ran; });
    EXPECT_EQ(ran, 0);
    engine.StepFrames(1);
    EXPECT_EQ(ran, 1);
}

TEST_F(LifecycleTest, APausedApplicationRunsNoFrameOnlyTheHooksThatAlsoRunWhilePaused)
{
    GameObject::Create("r")->AddComponent<Recorder>();
    // Gets Awake, OnEnable and Start out of the way, so that after the clear only per-frame
    // callbacks and hooks can appear in `events`.
    engine.StepApplication(0.5);
    events.clear();
    int posted = 0;
    engine.Dispatcher().Post([&] { ++posted; });
    // Added in reverse phase order: a paused step runs them in phase order all the same.
    engine.AddFrameHook(
        FramePhase::DestroyDeferred, [&] { events.push_back("late hook"); }, HookRuns::AlsoWhilePaused);
    engine.AddFrameHook(FramePhase::Input, [&] { events.push_back("frame hook"); });
    engine.AddFrameHook(
        FramePhase::MainThreadQueue, [&] { events.push_back("early hook"); }, HookRuns::AlsoWhilePaused);

    engine.SetApplicationPaused(true);
    // Has to be a copy, since it is compared with values read after the clock has moved on.
    const TimeState before = engine.GetTimeState();
    // Each step returns false because no frame ran. Sixty steps of 1/60 s still add 1.0 s to the
    // unscaled and realtime clocks, while game time and the frame count stay put.
    for (int step = 0; step < 60; ++step) EXPECT_FALSE(engine.StepApplication(1.0 / 60.0));
    const TimeState& paused = engine.GetTimeState();
    EXPECT_EQ(paused.frameCount, before.frameCount);
    EXPECT_EQ(paused.time, before.time) << "game time stands still";
    EXPECT_NEAR(paused.unscaledTime - before.unscaledTime, 1.0, 1e-9);
    EXPECT_NEAR(paused.realtimeSinceStartup - before.realtimeSinceStartup, 1.0, 1e-9);
    EXPECT_EQ(posted, 0) << "the main-thread queue waits for the next frame";
    // Two hooks run while paused, so 60 steps give 60 * 2 = 120 entries. "frame hook" and the
    // Recorder add none.
    ASSERT_EQ(events.size(), 120u);
    EXPECT_EQ(events[0], "early hook");
    EXPECT_EQ(events[1], "late hook");

    events.clear();
    engine.SetApplicationPaused(false);
    // The first step after the pause is an ordinary frame again: it returns true, raises the frame
    // count by one and runs the action that was posted before the pause.
    EXPECT_TRUE(engine.StepApplication(1.0 / 60.0));
    EXPECT_EQ(engine.GetTimeState().frameCount, before.frameCount + 1);
    EXPECT_EQ(posted, 1);
    EXPECT_THAT(events, ElementsAre("early hook", "frame hook", "a.Update", "a.LateUpdate", "late hook"));
}

}  // namespace
}  // namespace vexa::platform
