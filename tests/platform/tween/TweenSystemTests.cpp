/*
 * Drives the tween system through the Tweens functions and a hand-stepped Engine, covering values,
 * loops, delays, time scale, cancelling, pausing and ownership. Callbacks write to local variables
 * or event lists, which are compared after a known number of steps. Several tests change the set
 * of tweens from inside a callback or destroy an owner midway, since the system has to survive
 * both. Ids and the link between system and engine are checked towards the end.
 */
#include "platform/tween/TweenSystem.h"

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineTime.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vexa::platform
{
namespace
{

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Each test gets a new fixture and with it a new engine, so no tween is left over from another
// test.
class TweenSystemTests : public ::testing::Test
{
protected:
    void Tick(double seconds, int times = 1)
    {
        for (int i = 0; i < times; ++i) _engine.Tick(seconds);
    }

    Engine _engine;
};

TEST_F(TweenSystemTests, ValueTweenStepsToItsTargetAndCompletesOnce)
{
    std::vector<float> values;
    int completions = 0;
    const Tween tween = Tweens::Value(nullptr, 0.0f, 10.0f, 1.0f, [&](float v) {
                            values.push_back(v);
                        }).SetOnComplete([&] { ++completions; });
    // Creating a tween sets no value; the first one arrives with the first step.
    EXPECT_TRUE(values.empty());
    EXPECT_TRUE(Tweens::IsTweening(tween.Id()));

    // Four steps finish the tween. The two extra ones would expose a further value or a second
    // completion.
    Tick(0.25, 6);
    EXPECT_THAT(values, ElementsAre(2.5f, 5.0f, 7.5f, 10.0f));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Tweens::IsTweening(tween.Id()));
    EXPECT_FALSE(tween.IsTweening());
    EXPECT_EQ(Tweens::Count(), 0u);
}

TEST_F(TweenSystemTests, LoopsRunTheirCountThenComplete)
{
    struct Case
    {
        std::string name;
        LoopType type;
        int loops;
        std::vector<float> values;  // one per 0.25 s step of a 0.5 s tween from 0 to 1
    };
    // One ping-pong loop is the way there and back, so it takes 1 s and four steps. With restart,
    // the step that falls on the border of two loops shows the new loop's start, 0, and the end
    // value 1 appears after the last loop alone.
    const std::vector<Case> cases{
        {"ping-pong once", LoopType::PingPong, 1, {0.5f, 1.0f, 0.5f, 0.0f}},
        {"ping-pong twice", LoopType::PingPong, 2, {0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f, 0.5f, 0.0f}},
        {"restart twice", LoopType::Restart, 2, {0.5f, 0.0f, 0.5f, 1.0f}},
        {"once", LoopType::None, 1, {0.5f, 1.0f}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::vector<float> values;
        int completions = 0;
        Tween tween = Tweens::Value(nullptr, 0.0f, 1.0f, 0.5f, [&](float v) {
                          values.push_back(v);
                      }).SetOnComplete([&] { ++completions; });
        if (c.type == LoopType::PingPong) tween.SetLoopPingPong(c.loops);
        if (c.type == LoopType::Restart) tween.SetLoopRestart(c.loops);
        // One value per 0.25 s, so the number of expected values gives the total time: four values
        // make 1 s.
        EXPECT_DOUBLE_EQ(tween.TotalDuration(), 0.25 * static_cast<double>(c.values.size()));

        // Stops one step short of the end, where the completion must not have run yet.
        Tick(0.25, static_cast<int>(c.values.size()) - 1);
        EXPECT_EQ(completions, 0);
        // The first of these steps finishes the tween; the other two must add nothing.
        Tick(0.25, 3);
        EXPECT_THAT(values, ElementsAreArray(c.values));
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenSystemTests, EndlessLoopRunsUntilCancelled)
{
    float value = 0.0f;
    bool completed = false;
    const Tween tween = Tweens::Value(nullptr, 0.0f, 1.0f, 0.5f, [&](float v) { value = v; })
                            .SetLoopPingPong()
                            .SetOnComplete([&] { completed = true; });
    // 41 steps are 10.25 s. A round trip takes 1 s, so the tween is 0.25 s into its way up, at
    // 0.5.
    Tick(0.25, 41);
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_TRUE(Tweens::IsTweening(tween.Id()));
    // Cancel reports true because the tween was still alive. The value stays where it was and the
    // completion does not run.
    EXPECT_TRUE(Tweens::Cancel(tween.Id()));
    Tick(0.25, 2);
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_FALSE(completed);
}

TEST_F(TweenSystemTests, ZeroDurationAppliesTheEndAndCompletesAtTheNextStep)
{
    std::vector<std::string> events;
    Tweens::Value(nullptr, 1.0f, 4.0f, 0.0f, [&](float v) {
        events.push_back("value " + std::to_string(int(v)));
    }).SetOnComplete([&] { events.push_back("complete"); });
    Tweens::DelayedCall(0.0f, [&] { events.push_back("call"); });
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Tweens::Count(), 2u);
    // A step of zero length is enough. The start value 1 is not passed to the setter, and the
    // events follow the order of creation.
    Tick(0.0);
    EXPECT_THAT(events, ElementsAre("value 4", "complete", "call"));
}

TEST_F(TweenSystemTests, StartDelayWaitsAndTheStartValueIsReadWhenItEnds)
{
    float value = 1.0f;
    Tweens::Value(
        nullptr, [&] { return value; }, [&](float v) { value = v; }, 10.0f, 1.0f)
        .SetDelay(0.5f);
    bool called = false;
    Tweens::DelayedCall(0.5f, [&] { called = true; });

    Tick(0.25);
    value = 2.0f;  // changed during the delay: the tween starts from here
    EXPECT_FALSE(called);
    Tick(0.25);
    EXPECT_TRUE(called);
    // The delay ends exactly with this step, so the tween has no progress yet and the value is
    // unchanged.
    EXPECT_FLOAT_EQ(value, 2.0f);
    Tick(0.5);
    // Half of the way from 2 to 10 is 6. Had the start been read at creation, as 1, the value
    // would be 5.5.
    EXPECT_FLOAT_EQ(value, 6.0f);
}

TEST_F(TweenSystemTests, TimeScaleSlowsScaledTweensOnly)
{
    float scaled = 0.0f;
    float unscaled = 0.0f;
    Tweens::Value(nullptr, 0.0f, 1.0f, 1.0f, [&](float v) { scaled = v; });
    Tweens::Value(nullptr, 0.0f, 1.0f, 1.0f, [&](float v) { unscaled = v; }).SetIgnoreTimeScale();
    bool scaledCall = false;
    bool unscaledCall = false;
    Tweens::DelayedCall(0.5f, [&] { scaledCall = true; });
    Tweens::DelayedCall(0.5f, [&] { unscaledCall = true; }).SetIgnoreTimeScale();

    EngineTime::SetTimeScale(0.25f);
    Tick(0.5);
    // At a scale of 0.25 the step of 0.5 s counts as 0.125 s, so the scaled call at 0.5 is not due
    // yet.
    EXPECT_FLOAT_EQ(scaled, 0.125f);
    EXPECT_FLOAT_EQ(unscaled, 0.5f);
    EXPECT_FALSE(scaledCall);
    EXPECT_TRUE(unscaledCall);

    EngineTime::SetTimeScale(0.0f);
    Tick(0.25);
    // At a scale of zero the scaled tween stands still while the other one goes on.
    EXPECT_FLOAT_EQ(scaled, 0.125f);
    EXPECT_FLOAT_EQ(unscaled, 0.75f);
}

TEST_F(TweenSystemTests, CancelByOwnerStopsOnlyItsTweensWithOrWithoutCompletions)
{
    GameObject* first = GameObject::Create("first");
    GameObject* second = GameObject::Create("second");
    std::vector<std::string> events;
    float firstValue = 0.0f;
    float secondValue = 0.0f;
    // Started twice, once for each way of cancelling. The second object's tween is the control
    // that must run to its end both times.
    const auto startAll = [&] {
        Tweens::Value(first, 0.0f, 1.0f, 1.0f, [&](float v) { firstValue = v; }).SetOnComplete([&] {
            events.push_back("first tween");
        });
        Tweens::DelayedCall(first, 0.5f, [&] { events.push_back("first call"); });
        Tweens::Value(second, 0.0f, 1.0f, 1.0f, [&](float v) { secondValue = v; }).SetOnComplete([&] {
            events.push_back("second tween");
        });
    };

    startAll();
    Tick(0.25);
    EXPECT_TRUE(Tweens::IsTweening(*first));
    Tweens::Cancel(*first);
    EXPECT_FALSE(Tweens::IsTweening(*first));
    EXPECT_TRUE(Tweens::IsTweening(*second));
    Tick(0.25, 4);
    // The value stays at what the single step before the cancel gave it, while the second object's
    // tween reaches 1.
    EXPECT_FLOAT_EQ(firstValue, 0.25f);
    EXPECT_FLOAT_EQ(secondValue, 1.0f);
    EXPECT_THAT(events, ElementsAre("second tween"));

    events.clear();
    startAll();
    Tick(0.25);
    Tweens::Cancel(*first, true);
    // Completing runs the completions once, in start order, and leaves the values where they were.
    EXPECT_THAT(events, ElementsAre("first tween", "first call"));
    Tick(0.25, 4);
    EXPECT_FLOAT_EQ(firstValue, 0.25f);
    // The completions already run by the cancel do not run again when their time comes.
    EXPECT_THAT(events, ElementsAre("first tween", "first call", "second tween"));
}

TEST_F(TweenSystemTests, CompletionMayCancelAndStartTweensDuringTheStep)
{
    std::vector<std::string> events;
    // Both handles are declared first because the callback captures them by reference; the later
    // one gets its value before the step that runs the callback.
    Tween later;
    Tween started;
    Tweens::DelayedCall(0.5f, [&] {
        events.push_back("first");
        Tweens::Cancel(later.Id(), false);
        started = Tweens::Value(nullptr, 0.0f, 1.0f, 0.0f, [&](float) {
                      events.push_back("new value");
                  }).SetOnComplete([&] { events.push_back("new complete"); });
    });
    // Due in the same step as the first call but after it: cancelled before its turn.
    later = Tweens::DelayedCall(0.5f, [&] { events.push_back("later"); });
    Tweens::DelayedCall(0.5f, [&] { events.push_back("last"); });

    Tick(0.5);
    EXPECT_THAT(events, ElementsAre("first", "last"));
    // A tween started during a step waits for the next one, even with zero duration. Otherwise its
    // events would stand before or after "last" in the same step.
    EXPECT_TRUE(started.IsTweening());
    Tick(0.0);
    EXPECT_THAT(events, ElementsAre("first", "last", "new value", "new complete"));
    EXPECT_FALSE(Tweens::IsTweening(later.Id()));
}

TEST_F(TweenSystemTests, CallbacksMayCancelTheirOwnTweenOrEverything)
{
    int updates = 0;
    bool completed = false;
    Tween self;
    // The handle is assigned after the lambda has been created, so it is captured by reference and
    // read when the update runs.
    self = Tweens::Value(nullptr, 0.0f, 1.0f, 0.25f, [&](float) {})
               .SetOnUpdate([&] {
                   ++updates;
                   Tweens::Cancel(self.Id());
               })
               .SetOnComplete([&] { completed = true; });
    Tick(0.25, 3);
    // The first step is also the last one of this tween. Cancelling in the update must therefore
    // still hold back the completion that would follow in the same step.
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(completed);

    std::vector<std::string> events;
    Tweens::DelayedCall(0.25f, [&] {
        events.push_back("a");
        // The call that is running is not completed a second time: "a" appears once. The call due
        // at 5 s runs here, long before its time.
        Tweens::CancelAll(true);
        Tweens::DelayedCall(0.0f, [&] { events.push_back("after"); });
    });
    Tweens::DelayedCall(0.25f, [&] { events.push_back("b"); });
    Tweens::DelayedCall(5.0f, [&] { events.push_back("c"); });
    Tick(0.25, 3);
    // CancelAll(true) completes the others at once; the call started after it survives.
    EXPECT_THAT(events, ElementsAre("a", "b", "c", "after"));
}

// Holds a float that lives inside the owner, so the tween's accessors refer to memory that is
// freed with the object.
class Counter : public Component
{
public:
    float value = 0.0f;
};

TEST_F(TweenSystemTests, DestroyedOwnerStopsItsTweensSilently)
{
    GameObject* object = GameObject::Create("target");
    Counter* counter = &object->AddComponent<Counter>();
    bool completed = false;
    const Tween tween = Tweens::Value(
                            object, [counter] { return counter->value; },
                            [counter](float v) { counter->value = v; }, 1.0f, 1.0f)
                            .SetOnComplete([&] { completed = true; });
    const Tween call = Tweens::DelayedCall(object, 0.5f, [&] { completed = true; });
    Tick(0.25);
    EXPECT_FLOAT_EQ(counter->value, 0.25f);

    // The accessors now point at freed memory: the sanitizers catch any touch.
    GameObject::DestroyImmediate(object);
    Tick(0.25, 4);
    EXPECT_FALSE(completed);
    // Handles kept after the destruction remain usable and report that their tweens have ended.
    EXPECT_FALSE(tween.IsTweening());
    EXPECT_FALSE(call.IsTweening());
    EXPECT_EQ(Tweens::Count(), 0u);
}

TEST_F(TweenSystemTests, StaleIdsNeverReachNewerTweens)
{
    const Tween first = Tweens::DelayedCall(0.0f, [] {});
    // Finishes the first call, so its id is stale from here on.
    Tick(0.0);
    const Tween second = Tweens::DelayedCall(1.0f, [] {});
    EXPECT_GT(first.Id(), 0);
    EXPECT_GT(second.Id(), first.Id());
    EXPECT_FALSE(Tweens::Cancel(first.Id()));
    // Real ids are positive, so 0 and -1 match no tween and Cancel returns false.
    EXPECT_FALSE(Tweens::Cancel(0));
    EXPECT_FALSE(Tweens::Cancel(-1));
    EXPECT_TRUE(Tweens::IsTweening(second.Id()));

    // Ids stay unique across engines too.
    TweenId inOtherEngine = 0;
    {
        // While this engine exists, new tweens go to it; its tween ends with the block. The id is
        // copied out to show that it matches nothing in the engine that remains.
        Engine other;
        inOtherEngine = Tweens::DelayedCall(1.0f, [] {}).Id();
    }
    EXPECT_GT(inOtherEngine, second.Id());
    EXPECT_FALSE(Tweens::Cancel(inOtherEngine));
    EXPECT_TRUE(Tweens::IsTweening(second.Id()));
}

TEST_F(TweenSystemTests, PauseAllHoldsRunningTweensUntilResumed)
{
    float paused = 0.0f;
    float later = 0.0f;
    const Tween single = Tweens::Value(nullptr, 0.0f, 1.0f, 1.0f, [&](float v) { paused = v; });
    Tick(0.25);
    Tweens::PauseAll();
    // PauseAll holds the tweens that exist when it is called. One created afterwards runs normally
    // and reaches 0.5 in two steps.
    Tweens::Value(nullptr, 0.0f, 1.0f, 1.0f, [&](float v) { later = v; });
    Tick(0.25, 2);
    EXPECT_FLOAT_EQ(paused, 0.25f);
    EXPECT_FLOAT_EQ(later, 0.5f);
    EXPECT_TRUE(TweenSystem::Current().IsPaused(single.Id()));

    Tweens::ResumeAll();
    Tick(0.25);
    // The pause does not count as elapsed time: the tween goes on from 0.25 rather than jumping
    // ahead.
    EXPECT_FLOAT_EQ(paused, 0.5f);
    Tweens::Pause(single.Id());
    Tick(0.25);
    EXPECT_FLOAT_EQ(paused, 0.5f);
    Tweens::Resume(single.Id());
    Tick(0.25);
    EXPECT_FLOAT_EQ(paused, 0.75f);
}

TEST_F(TweenSystemTests, GrowsPastItsInitialCapacity)
{
    Tweens::Init(256);
    int completions = 0;
    // More than twice the initial 256, so the storage has to grow while it already holds running
    // tweens. All 600 must still complete exactly once.
    for (int i = 0; i < 600; ++i)
        Tweens::Value(nullptr, 0.0f, 1.0f, 0.5f, [](float) {}).SetOnComplete([&] { ++completions; });
    EXPECT_EQ(Tweens::Count(), 600u);
    Tick(0.25, 2);
    EXPECT_EQ(completions, 600);
    EXPECT_EQ(Tweens::Count(), 0u);
}

TEST_F(TweenSystemTests, RunsInTheEnginesTweensPhaseAndDiesWithIt)
{
    std::vector<long long> frames;
    Tweens::Value(nullptr, 0.0f, 1.0f, 3.0f / 60.0f,
                  [&](float) { frames.push_back(EngineTime::FrameCount()); });
    // Here the engine's own frame loop runs the tweens instead of Tick. The tween lasts three
    // frames of 1/60 s, so frames 4 and 5 must bring no more values.
    _engine.StepFrames(5);
    EXPECT_THAT(frames, ElementsAre(1, 2, 3));

    {
        Engine other;
        // The inner engine is current now and has no tween system yet. TryCurrent does not create
        // one, whereas starting the first tween does.
        EXPECT_EQ(TweenSystem::TryCurrent(), nullptr);
        Tweens::DelayedCall(1.0f, [] {});
        EXPECT_NE(TweenSystem::TryCurrent(), nullptr);
    }
    // After the inner engine is gone, the outer one is current again with its own system.
    EXPECT_EQ(TweenSystem::TryCurrent(), TweenSystem::Find(_engine));
}

}  // namespace
}  // namespace vexa::platform
