/*
 * Runs an endless counting coroutine through the injected routine runner and reads the counter to
 * see when it advances. The routine lives on the Main root object, so it survives the loading and
 * unloading of another scene but ends when that object is destroyed.
 */
#include "framework/behaviours/RoutineRunner.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ioc/Injector.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace vexa::game
{
namespace
{
using namespace vexa::platform;

// Adds one before its first wait, and then one more for each frame. The counter is reached through
// a pointer, so it must outlive the routine.
Routine CountFrames(int* count)
{
    for (;;)
    {
        ++*count;
        co_await NextFrame{};
    }
}

// The runner on the Main context's root object in scene 0, with a second scene that comes and goes.
class RoutineRunnerTest : public ::testing::Test
{
protected:
    // The order matters: scene 0 must be loaded before Find can return its root, and that root
    // must be bound before the runner is requested.
    void SetUp() override
    {
        engine.Scenes().RegisterScene(0, "Main",
                                      [](Scene& scene) { GameObject::CreateInScene("Main", scene); });
        engine.Scenes().RegisterScene(1, "Home",
                                      [](Scene& scene) { GameObject::CreateInScene("Home", scene); });
        engine.Scenes().LoadScene(0);
        injector.Bind<GameObject>().ToValue(*GameObject::Find("Main")).ToName(ContextKeys::ContextView);
        injector.Bind<IRoutineRunner>().To<RoutineRunner>().ToSingleton();
        runner = injector.Get<IRoutineRunner>();
    }

    Engine engine;
    Injector injector;
    std::shared_ptr<IRoutineRunner> runner;
    int count = 0;
};

TEST_F(RoutineRunnerTest, RoutinesRunOnTheMainRootAndOutliveOtherScenes)
{
    const RoutineHandle handle = runner->StartRoutine(CountFrames(&count));
    EXPECT_EQ(count, 1) << "the first step runs at once";
    EXPECT_NE(GameObject::Find("Main")->GetComponent<RoutineRunnerBehaviour>(), nullptr);

    engine.Scenes().LoadSceneAsync(1);
    engine.StepFrames(1);
    ASSERT_NE(engine.Scenes().GetSceneByBuildIndex(1), nullptr);
    engine.Scenes().SetActiveScene(*engine.Scenes().GetSceneByBuildIndex(1));
    engine.Scenes().UnloadSceneAsync(1);
    engine.StepFrames(2);
    EXPECT_EQ(engine.Scenes().GetSceneByBuildIndex(1), nullptr);
    EXPECT_TRUE(handle.IsRunning());
    // One from the start, one from the single frame after loading and two from the frames after
    // unloading make 4.
    EXPECT_EQ(count, 4);

    runner->StopRoutine(handle);
    engine.StepFrames(2);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(count, 4);
}

TEST_F(RoutineRunnerTest, AfterTheHostIsDestroyedStopDoesNothingAndStartReportsAnError)
{
    const RoutineHandle handle = runner->StartRoutine(CountFrames(&count));
    GameObject::Destroy(GameObject::Find("Main"));
    engine.StepFrames(1);
    // Read after the frame that follows Destroy, so the test does not depend on whether the
    // routine gets one last step in it.
    const int countAtDestroy = count;
    engine.StepFrames(2);
    EXPECT_EQ(count, countAtDestroy) << "destroying the host ends its routines";
    EXPECT_FALSE(handle.IsRunning());

    // Stopping a routine that has already ended, or an empty handle, must be harmless.
    runner->StopRoutine(handle);
    runner->StopRoutine(RoutineHandle{});

    std::vector<std::string> errors;
    Log::Sink previous = Log::SetSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
    const RoutineHandle late = runner->StartRoutine(CountFrames(&count));
    // The temporary sink refers to the local errors list, so the earlier sink is put back before
    // the test ends.
    Log::SetSink(previous);
    EXPECT_FALSE(late.IsRunning());
    // An accepted routine would have added one at once, so an unchanged count shows that not even
    // its first step ran.
    EXPECT_EQ(count, countAtDestroy);
    EXPECT_EQ(errors.size(), 1u);
}

}  // namespace
}  // namespace vexa::game
