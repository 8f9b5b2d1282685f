/*
 * Turns the engine's additive scene loads and unloads into promises. Both public calls start the
 * engine operation at once and reject the promise before returning it when the engine gives no
 * operation. Otherwise a routine takes over the operation and the promise, waits for the end and
 * settles the promise. With a context view the load routine also moves the scene's roots under it
 * and starts the unload of the emptied scene before it resolves.
 */
#include "app/contexts/SceneLoader.h"

#include "framework/NLog.h"
#include "platform/core/AsyncOperation.h"
#include "platform/core/Engine.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"

#include <string>

namespace vexa::game::contexts
{
namespace
{
using vexa::platform::AsyncOperation;
using vexa::platform::Engine;
using vexa::platform::GameObject;
using vexa::platform::Handle;
using vexa::platform::NextFrame;
using vexa::platform::Promise;
using vexa::platform::Routine;
using vexa::platform::WaitUntil;

// The load holds at 0.9 until activation is allowed.
constexpr float ActivationHoldProgress = 0.9f;

// The flag withContextView is kept beside the handle because an empty handle cannot tell a load
// that asked for no view from one whose view was destroyed during the wait: the first resolves
// with no roots, the second is rejected. Parameters are taken by value since the routine outlives
// the call that starts it.
Routine LoadRoutine(std::shared_ptr<AsyncOperation> operation, std::shared_ptr<Promise<SceneRoots>> promise,
                    std::int32_t sceneId, Handle<GameObject> contextView, bool withContextView,
                    SceneRootKind kind)
{
    operation->SetAllowSceneActivation(false);
    while (operation->Progress() < ActivationHoldProgress)
    {
        promise->ReportProgress(operation->Progress());
        co_await NextFrame{};
    }
    // Without this the operation would stay at 0.9 and the wait below would not end. A progress of
    // 0.9 leaves the loop unreported, so listeners go from a value below 0.9 straight to 1.
    operation->SetAllowSceneActivation(true);
    // A named predicate: see WaitUntil on owning temporaries in a co_await.
    auto loaded = [operation] { return operation->IsDone(); };
    if (!operation->IsDone()) co_await WaitUntil{loaded};
    promise->ReportProgress(1.0f);

    SceneRoots roots;
    if (withContextView)
    {
        auto& scenes = Engine::Current().Scenes();
        GameObject* parent = contextView.Get();
        // This load's own instance: another load of the same scene may have come up in the same frame.
        vexa::platform::Scene* scene = scenes.GetSceneByInstanceId(operation->LoadedScene());
        if (parent == nullptr || scene == nullptr)
        {
            promise->Reject("the context view or the loaded scene " + std::to_string(sceneId) + " is gone");
            co_return;
        }
        for (GameObject* root : scene->GetRootGameObjects())
        {
            const bool moves = kind == SceneRootKind::Transform ||
                               root->GetComponent<vexa::platform::RectTransform>() != nullptr;
            if (!moves)
            {
                // The empty entry keeps positions in step with the scene's root order: with kind
                // RectTransform, a plain root followed by a UI root gives an empty entry at 0 and
                // the UI root at 1.
                roots.emplace_back();
                continue;
            }
            // The root has to leave the scene before the unload after the loop, which takes
            // whatever is still in it.
            root->SetParent(parent, false);
            roots.emplace_back(root);
        }
        // The scene is only a carrier of its roots; nobody waits for it to go.
        scenes.UnloadSceneAsync(*scene);
    }
    promise->Resolve(std::move(roots));
}

Routine UnloadRoutine(std::shared_ptr<AsyncOperation> operation, std::shared_ptr<Promise<void>> promise)
{
    // A named predicate: see WaitUntil on owning temporaries in a co_await.
    auto loaded = [operation] { return operation->IsDone(); };
    if (!operation->IsDone()) co_await WaitUntil{loaded};
    promise->Resolve();
    co_await NextFrame{};
}
}  // namespace

std::shared_ptr<Promise<SceneRoots>> SceneLoader::LoadSceneAsync(std::int32_t sceneId,
                                                                 GameObject* contextView, SceneRootKind kind)
{
    auto promise = std::make_shared<Promise<SceneRoots>>();
    std::shared_ptr<AsyncOperation> operation =
        Engine::Current().Scenes().LoadSceneAsync(sceneId, vexa::platform::LoadSceneMode::Additive);
    if (operation == nullptr)
    {
        NLog::LogErrorFormat("scene {0} cannot be loaded: it is not in the build", sceneId);
        promise->Reject("scene " + std::to_string(sceneId) + " is not in the build");
        return promise;
    }
    RoutineRunner->StartRoutine(LoadRoutine(operation, promise, sceneId, Handle<GameObject>(contextView),
                                            contextView != nullptr, kind));
    return promise;
}

std::shared_ptr<Promise<void>> SceneLoader::UnloadSceneAsync(std::int32_t sceneId)
{
    auto promise = std::make_shared<Promise<void>>();
    std::shared_ptr<AsyncOperation> operation = Engine::Current().Scenes().UnloadSceneAsync(sceneId);
    // Unlike a failed load this is not logged here; the reason reaches the caller only through the
    // rejected promise.
    if (operation == nullptr)
    {
        promise->Reject("scene " + std::to_string(sceneId) + " is not loaded");
        return promise;
    }
    RoutineRunner->StartRoutine(UnloadRoutine(operation, promise));
    return promise;
}

}  // namespace vexa::game::contexts
