/*
 * Runs coroutines on a host component and checks in which frame each of their steps happens. Mark
 * notes a step together with the frame number, so "b@1" means that b ran in frame 1. Starting a
 * routine runs it up to its first wait at once; after that, frames resume it when its wait is
 * over. The tests cover frame, time and condition waits, nested routines, and the ways a routine
 * ends: by finishing, by being stopped, by losing its host or by throwing.
 */
#include "platform/core/Engine.h"
#include "platform/core/EngineTime.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vexa::platform
{
namespace
{
using ::testing::ElementsAre;

// Adds nothing to Component; it only gives the routines an owner whose destruction or deactivation
// ends them.
class Host : public Component
{
};

class RoutineTest : public ::testing::Test
{
protected:
    // Marks each step with the frame it ran in.
    void Mark(const std::string& what)
    {
        steps.push_back(what + "@" + std::to_string(EngineTime::FrameCount()));
    }

    Engine engine;
    // Must stay below `engine`: members are initialised in declaration order, and the engine has
    // to exist before an object is created.
    Host& host = GameObject::Create("host")->AddComponent<Host>();
    std::vector<std::string> steps;
};

TEST_F(RoutineTest, FirstStepRunsAtOnceThenOncePerFrame)
{
    // A coroutine lambda's captures live in the lambda object, not in the coroutine's frame. The
    // lambda is therefore kept in a named local that outlasts the frames stepped below; calling a
    // temporary would leave `this` dangling after the first wait.
    auto routine = [this]() -> Routine {
        Mark("a");
        co_await NextFrame{};
        Mark("b");
        co_await NextFrame{};
        Mark("c");
    };
    RoutineHandle handle = host.StartRoutine(routine());
    EXPECT_THAT(steps, ElementsAre("a@0"));
    engine.StepFrames(3);
    EXPECT_THAT(steps, ElementsAre("a@0", "b@1", "c@2"));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, ScaledWaitFollowsTimeScaleAndRealtimeWaitDoesNot)
{
    auto scaled = [this]() -> Routine {
        // Awaiting the same object again must start a full new wait; if it kept its old end time,
        // "scaled2" would come far too early.
        WaitForSeconds wait{0.5};  // one wait object, awaited twice
        co_await wait;
        Mark("scaled1");
        co_await wait;
        Mark("scaled2");
    };
    auto unscaled = [this]() -> Routine {
        co_await WaitForSecondsRealtime{0.5};
        Mark("unscaled");
    };
    // Ten frames a second make 0.1 s unscaled and, at scale 0.5, 0.05 s scaled per frame. The
    // realtime wait of 0.5 s ends in frame 5 and the scaled one in frame 10. At scale 1 the second
    // scaled wait takes five more frames, to frame 15.
    EngineTime::SetTargetFrameRate(10);
    EngineTime::SetTimeScale(0.5f);
    host.StartRoutine(scaled());
    host.StartRoutine(unscaled());
    engine.StepFrames(5);  // 0.5 s unscaled, 0.25 s scaled
    EXPECT_THAT(steps, ElementsAre("unscaled@5"));
    engine.StepFrames(5);
    EXPECT_THAT(steps, ElementsAre("unscaled@5", "scaled1@10"));
    EngineTime::SetTimeScale(1.0f);
    engine.StepFrames(5);
    EXPECT_THAT(steps, ElementsAre("unscaled@5", "scaled1@10", "scaled2@15"));
}

TEST_F(RoutineTest, ZeroWaitAndConditionNeverResumeInTheSameFrame)
{
    bool flag = true;
    auto routine = [&]() -> Routine {
        // A wait of zero seconds still gives up the current frame, and so does a condition that
        // already holds, which puts the two marks in frames 1 and 2.
        co_await WaitForSeconds{0.0};
        Mark("zero");
        co_await WaitUntil{[&] { return flag; }};
        Mark("until");
    };
    host.StartRoutine(routine());
    engine.StepFrames(2);
    EXPECT_THAT(steps, ElementsAre("zero@1", "until@2"));
}

TEST_F(RoutineTest, WaitsOnPredicatesThatOwnStateAreSafe)
{
    // Predicates that own heap state, written as named locals (see WaitUntil): the waits themselves own
    // nothing, so the compiler's double destruction of the awaitable temporaries does no harm.
    auto shared = std::make_shared<int>(0);
    // The pointer comes in as a parameter, so the coroutine frame holds its own copy and frees it
    // at the end; a capture would stay in the lambda and keep the final use count above 1.
    auto routine = [this](std::shared_ptr<int> value) -> Routine {
        auto isOne = [value] { return *value == 1; };
        co_await WaitUntil{isOne};
        Mark("until");
        co_await WaitWhile{isOne};
        Mark("while");
    };
    host.StartRoutine(routine(shared));
    // The value is still 0, so the first wait goes on. Setting 1 ends it in frame 2 and starts the
    // second wait, which 2 then ends in frame 3.
    engine.StepFrames(1);
    *shared = 1;
    engine.StepFrames(1);
    *shared = 2;
    engine.StepFrames(1);
    EXPECT_THAT(steps, ElementsAre("until@2", "while@3"));
    EXPECT_EQ(shared.use_count(), 1) << "the routine's copies are released when it ends";
}

TEST_F(RoutineTest, AwaitingAnotherRoutineRunsItsFirstStepAtOnce)
{
    auto child = [this]() -> Routine {
        Mark("child-start");
        co_await NextFrame{};
        Mark("child-end");
    };
    auto parent = [&]() -> Routine {
        Mark("parent-start");
        co_await child();
        Mark("parent-end");
    };
    host.StartRoutine(parent());
    EXPECT_THAT(steps, ElementsAre("parent-start@0", "child-start@0"));
    engine.StepFrames(2);
    // The child ends in frame 1, but the parent resumes only in frame 2: awaiting a routine costs
    // one frame after its end.
    EXPECT_THAT(steps, ElementsAre("parent-start@0", "child-start@0", "child-end@1", "parent-end@2"));
}

TEST_F(RoutineTest, StopsOnHostDestroyDeactivationAndByHandle)
{
    // Takes the name by value, so that the coroutine keeps its own string for as long as it loops.
    auto forever = [this](std::string name) -> Routine {
        for (;;)
        {
            Mark(name);
            co_await NextFrame{};
        }
    };
    auto& other = GameObject::Create("other")->AddComponent<Host>();
    auto& third = GameObject::Create("third")->AddComponent<Host>();
    RoutineHandle byHandle = host.StartRoutine(forever("h"));
    other.StartRoutine(forever("o"));
    third.StartRoutine(forever("t"));
    // Starting the three routines already marked "h@0", "o@0" and "t@0"; these are dropped so that
    // only steps after the stops are listed.
    steps.clear();

    host.StopRoutine(byHandle);
    GameObject::Destroy(&other.GetGameObject());
    third.GetGameObject().SetActive(false);
    engine.StepFrames(3);
    // The destroy is deferred to the end of the frame, so that routine still had its step in frame 1.
    EXPECT_THAT(steps, ElementsAre("o@1"));
    EXPECT_EQ(engine.Routines().RunningCount(), 0u);
    host.StopRoutine(byHandle);  // a stale handle is a no-op
}

TEST_F(RoutineTest, ExceptionEndsOnlyThatRoutine)
{
    auto failing = []() -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("boom");
    };
    auto healthy = [this]() -> Routine {
        co_await NextFrame{};
        co_await NextFrame{};
        Mark("healthy");
    };
    host.StartRoutine(failing());
    host.StartRoutine(healthy());
    // The exception thrown in frame 1 does not leave StepFrames, and the routine started after the
    // failing one still gets its steps in frames 1 and 2.
    engine.StepFrames(2);
    EXPECT_THAT(steps, ElementsAre("healthy@2"));
}

}  // namespace
}  // namespace vexa::platform
