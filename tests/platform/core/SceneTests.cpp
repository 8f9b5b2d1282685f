/*
 * Loads and unloads scenes through the engine's scene manager and checks when their objects
 * appear, wake and vanish. Scenes are registered as builder functions under a build index; SetUp
 * loads scene 0 at once, and the tests request the others asynchronously and step frames to let
 * them finish. A Marker in scene 1 counts awakenings, which tells a scene that is merely requested
 * from one that is active. Since a scene can be loaded twice, a build index may match several
 * instances, while an instance id names just one.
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

class Marker : public Component
{
public:
    // Shared by the Markers of all tests, so SetUp has to reset it before any scene is loaded.
    static inline int awakened = 0;

protected:
    // A failed ASSERT_NE returns from this function, so an Awake that comes too early also leaves
    // `awakened` uncounted.
    void Awake() override
    {
        // Every object of the scene already exists when the first Awake runs.
        ASSERT_NE(GameObject::Find("second"), nullptr);
        ++awakened;
    }
};

class SceneTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Marker::awakened = 0;
        engine.Scenes().RegisterScene(0, "Main",
                                      [](Scene& scene) { GameObject::CreateInScene("root", scene); });
        engine.Scenes().RegisterScene(1, "Home", [](Scene& scene) {
            // The Marker sits on the object created first. If it woke during the build, "second"
            // would not exist yet and the check in Awake would fail.
            GameObject::CreateInScene("first", scene)->AddComponent<Marker>();
            GameObject::CreateInScene("second", scene);
        });
        engine.Scenes().LoadScene(0);
    }

    // Lists build indices in the manager's order and keeps duplicates, so two instances of scene 1
    // show up as 1, 1.
    std::vector<int> LoadedIndices()
    {
        std::vector<int> indices;
        for (Scene* scene : engine.Scenes().LoadedScenes()) indices.push_back(scene->BuildIndex());
        return indices;
    }

    Engine engine;
};

TEST_F(SceneTest, AdditiveLoadTakesAFrameAndHoldsAtNinetyPercentUntilAllowed)
{
    auto load = engine.Scenes().LoadSceneAsync(1, LoadSceneMode::Additive);
    ASSERT_NE(load, nullptr);
    // Set before the first frame, since a load that may activate can finish within a single step.
    load->SetAllowSceneActivation(false);
    EXPECT_FLOAT_EQ(load->Progress(), 0.0f);
    // Three frames are more than the load needs, so 0.9 is where it waits and not a value in
    // passing. Nothing in the scene has woken at that point.
    engine.StepFrames(3);
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
    EXPECT_FALSE(load->IsDone());
    EXPECT_EQ(Marker::awakened, 0);

    bool completed = false;
    load->OnCompleted([&] { completed = true; });
    // Allowing activation does not activate at once; the next frame does, and in it the callback
    // runs, progress reaches 1 and the Marker wakes.
    load->SetAllowSceneActivation(true);
    engine.StepFrames(1);
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(load->Progress(), 1.0f);
    EXPECT_EQ(Marker::awakened, 1);
    EXPECT_THAT(LoadedIndices(), ElementsAre(0, 1));
    EXPECT_EQ(engine.Scenes().GetActiveScene()->BuildIndex(), 0)
        << "an additive load leaves the active scene";
    EXPECT_EQ(engine.Scenes().GetSceneByName("Home")->RootCount(), 2u);
}

TEST_F(SceneTest, LoadsActivateInRequestOrderAndUnloadDestroysObjects)
{
    engine.Scenes().RegisterScene(2, "Login",
                                  [](Scene& scene) { GameObject::CreateInScene("login", scene); });
    // No mode is given here, and the default is additive: scene 0 is still listed after both
    // loads.
    auto home = engine.Scenes().LoadSceneAsync(1);
    auto login = engine.Scenes().LoadSceneAsync(2);
    home->SetAllowSceneActivation(false);
    engine.StepFrames(2);
    EXPECT_FALSE(login->IsDone()) << "a later load waits for the one before it";
    home->SetAllowSceneActivation(true);
    // Releasing the first load frees the whole queue, so both scenes come up in this one frame and
    // in the order of the requests.
    engine.StepFrames(1);
    EXPECT_THAT(LoadedIndices(), ElementsAre(0, 1, 2));

    Handle<GameObject> first(GameObject::Find("first"));
    auto unload = engine.Scenes().UnloadSceneAsync(1);
    engine.StepFrames(1);
    EXPECT_TRUE(unload->IsDone());
    EXPECT_FALSE(first);
    EXPECT_THAT(LoadedIndices(), ElementsAre(0, 2));
    // Null means that there is nothing to wait for: scene 1 is no longer loaded, and index 42 was
    // never registered.
    EXPECT_EQ(engine.Scenes().UnloadSceneAsync(1), nullptr);
    EXPECT_EQ(engine.Scenes().LoadSceneAsync(42), nullptr);
}

TEST_F(SceneTest, TwoLoadsOfOneSceneMakeTwoInstancesAndEachUnloadsAlone)
{
    auto first = engine.Scenes().LoadSceneAsync(1);
    auto second = engine.Scenes().LoadSceneAsync(1);
    engine.StepFrames(1);
    ASSERT_TRUE(first->IsDone() && second->IsDone());
    EXPECT_THAT(LoadedIndices(), ElementsAre(0, 1, 1));
    // The finished operation gives the instance id of the scene it made, the only way here to tell
    // two scenes with the same build index apart.
    Scene* firstScene = engine.Scenes().GetSceneByInstanceId(first->LoadedScene());
    Scene* secondScene = engine.Scenes().GetSceneByInstanceId(second->LoadedScene());
    ASSERT_NE(firstScene, nullptr);
    ASSERT_NE(secondScene, nullptr);
    EXPECT_NE(firstScene, secondScene);
    ASSERT_EQ(firstScene->RootCount(), 2u);
    // Watches an object of the instance that must survive, to show that unloading its twin leaves
    // its objects alone.
    Handle<GameObject> kept(firstScene->GetRootGameObjects().front());

    // The later instance goes; the earlier one, which a look-up by build index finds first, stays.
    engine.Scenes().UnloadSceneAsync(*secondScene);
    engine.StepFrames(1);
    EXPECT_THAT(LoadedIndices(), ElementsAre(0, 1));
    EXPECT_EQ(engine.Scenes().GetSceneByInstanceId(second->LoadedScene()), nullptr);
    EXPECT_EQ(engine.Scenes().GetSceneByBuildIndex(1), firstScene);
    EXPECT_TRUE(kept);
    // No scene gets instance id 0.
    EXPECT_EQ(engine.Scenes().GetSceneByInstanceId(0), nullptr);
}

TEST_F(SceneTest, LoadedListenersRunAfterTheSceneIsUpAndMayRemoveThemselves)
{
    std::vector<std::string> heard;
    SceneManager::ListenerId once = 0;
    // `once` is captured by reference because the id is known only after this call returns; by the
    // time the listener runs it holds the real value.
    once = engine.Scenes().AddSceneLoadedListener([&](Scene& scene) {
        // The count written here is 1, which shows that the Marker had already woken when the
        // listener was called.
        heard.push_back("once " + scene.Name() + " " + std::to_string(Marker::awakened));
        engine.Scenes().RemoveSceneLoadedListener(once);
    });
    // Registered after the listener that removes itself during the call, so it also shows that
    // such a removal does not make the manager skip the next listener.
    engine.Scenes().AddSceneLoadedListener([&](Scene& scene) { heard.push_back("always " + scene.Name()); });
    engine.Scenes().LoadSceneAsync(1);
    engine.StepFrames(1);
    // Unload and reload are requested together and both finish in the next frame. Only the lasting
    // listener hears the second load.
    engine.Scenes().UnloadSceneAsync(1);
    engine.Scenes().LoadSceneAsync(1);
    engine.StepFrames(1);
    EXPECT_THAT(heard, ElementsAre("once Home 1", "always Home", "always Home"));
}

TEST_F(SceneTest, UnloadedListenersHearEachInstanceOnceItsObjectsAndItsPlaceAreGone)
{
    std::vector<std::string> heard;
    const SceneManager::ListenerId always = engine.Scenes().AddSceneUnloadedListener([&](Scene& scene) {
        // Everything is read during the call: the scene's name and id are still available although
        // it has no roots left and a look-up by its id fails.
        heard.push_back(scene.Name() + " #" + std::to_string(scene.InstanceId()) + " roots " +
                        std::to_string(scene.RootCount()) + ", found " +
                        (engine.Scenes().GetSceneByInstanceId(scene.InstanceId()) != nullptr ? "yes" : "no") +
                        ", first gone " + (GameObject::Find("first") == nullptr ? "yes" : "no"));
    });
    SceneManager::ListenerId once = 0;
    once = engine.Scenes().AddSceneUnloadedListener([&](Scene&) {
        heard.push_back("once");
        engine.Scenes().RemoveSceneUnloadedListener(once);
    });
    auto first = engine.Scenes().LoadSceneAsync(1);
    auto second = engine.Scenes().LoadSceneAsync(1);
    engine.StepFrames(1);
    EXPECT_TRUE(heard.empty()) << "loads are not unloads";
    // The second instance goes first. The other instance still has its own "first", so this entry
    // says "first gone no"; the entry for the last instance says yes.
    engine.Scenes().UnloadSceneAsync(*engine.Scenes().GetSceneByInstanceId(second->LoadedScene()));
    engine.StepFrames(1);
    // By now only one instance of scene 1 is left, so the build index is enough to name it.
    engine.Scenes().UnloadSceneAsync(1);
    engine.StepFrames(1);
    const std::string firstId = std::to_string(first->LoadedScene());
    const std::string secondId = std::to_string(second->LoadedScene());
    EXPECT_THAT(heard, ElementsAre("Home #" + secondId + " roots 0, found no, first gone no", "once",
                                   "Home #" + firstId + " roots 0, found no, first gone yes"));
    // The engine unloads what is left when it goes, after `heard`.
    engine.Scenes().RemoveSceneUnloadedListener(always);
}

}  // namespace
}  // namespace vexa::platform
