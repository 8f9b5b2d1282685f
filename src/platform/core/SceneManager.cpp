/*
 * Loads and unloads scenes and tells listeners about both. LoadScene acts at once through
 * Activate, while the asynchronous calls queue a request that a later Step carries out: unloads
 * first, then releases, then loads. Activate and UnloadNow do the actual work and keep _loaded,
 * which owns the scenes in load order, in line with _active, which points into it. Both run
 * callbacks that may call back into this class, so queues and listeners are moved or copied before
 * use.
 */
#include "platform/core/SceneManager.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include <algorithm>

namespace vexa::platform
{

SceneManager::SceneManager() = default;
SceneManager::~SceneManager() = default;

void SceneManager::RegisterScene(int buildIndex, std::string name, Builder builder)
{
    _registry[buildIndex] = Registration{std::move(name), std::move(builder)};
}

bool SceneManager::IsRegistered(int buildIndex) const { return _registry.contains(buildIndex); }

// An unregistered index still gets a name: 3 gives "Scene3", and a negative one gives "Untitled".
std::string SceneManager::NameOf(int buildIndex) const
{
    auto found = _registry.find(buildIndex);
    if (found != _registry.end()) return found->second.name;
    return buildIndex < 0 ? "Untitled" : "Scene" + std::to_string(buildIndex);
}

Scene& SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) { return Activate(buildIndex, mode); }

// An index without a registration is refused here, whereas LoadScene makes a scene without built
// content for it.
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode)
{
    auto operation = std::make_shared<AsyncOperation>();
    if (!IsRegistered(buildIndex))
    {
        Log::Error("scene {} is not in the build", buildIndex);
        return nullptr;
    }
    _loads.push_back(PendingLoad{buildIndex, mode, operation});
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(int buildIndex)
{
    if (GetSceneByBuildIndex(buildIndex) == nullptr)
    {
        Log::Warning("scene {} is not loaded and cannot be unloaded", buildIndex);
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>();
    // Id 0 makes Step look the scene up by index. With two instances of index 3 loaded, two
    // requests unload both, the older first.
    _unloads.push_back(PendingUnload{buildIndex, 0, operation});
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const Scene& scene)
{
    // Comparing addresses also rejects a scene that this manager does not hold. Only the id is
    // queued, and Step looks it up again, since the scene may be gone by then.
    if (GetSceneByInstanceId(scene.InstanceId()) != &scene)
    {
        Log::Warning("scene {} '{}' is not loaded and cannot be unloaded", scene.BuildIndex(), scene.Name());
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>();
    _unloads.push_back(PendingUnload{scene.BuildIndex(), scene.InstanceId(), operation});
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::ReleaseUnusedAssets()
{
    ++_releaseCount;
    auto operation = std::make_shared<AsyncOperation>();
    _releases.push_back(operation);
    return operation;
}

bool SceneManager::SetActiveScene(Scene& scene)
{
    // A scene is refused while its builder runs and accepted from its activation callbacks
    // onwards.
    if (!scene.IsLoaded()) return false;
    _active = &scene;
    return true;
}

Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) const
{
    for (const auto& scene : _loaded)
        if (scene->BuildIndex() == buildIndex) return scene.get();
    return nullptr;
}

Scene* SceneManager::GetSceneByInstanceId(SceneInstanceId instanceId) const
{
    // 0 stands for no instance, so it must not match a scene constructed with the default id.
    if (instanceId == 0) return nullptr;
    for (const auto& scene : _loaded)
        if (scene->InstanceId() == instanceId) return scene.get();
    return nullptr;
}

Scene* SceneManager::GetSceneByName(std::string_view name) const
{
    for (const auto& scene : _loaded)
        if (scene->Name() == name) return scene.get();
    return nullptr;
}

std::vector<Scene*> SceneManager::LoadedScenes() const
{
    std::vector<Scene*> scenes;
    for (const auto& scene : _loaded) scenes.push_back(scene.get());
    return scenes;
}

SceneManager::ListenerId SceneManager::AddSceneLoadedListener(std::function<void(Scene&)> listener)
{
    // The counter also serves the unloaded listeners, so an id is not shared between the two
    // lists.
    const ListenerId id = _nextListenerId++;
    _loadedListeners.emplace_back(id, std::move(listener));
    return id;
}

void SceneManager::RemoveSceneLoadedListener(ListenerId id)
{
    std::erase_if(_loadedListeners, [id](const auto& entry) { return entry.first == id; });
}

SceneManager::ListenerId SceneManager::AddSceneUnloadedListener(std::function<void(Scene&)> listener)
{
    const ListenerId id = _nextListenerId++;
    _unloadedListeners.emplace_back(id, std::move(listener));
    return id;
}

void SceneManager::RemoveSceneUnloadedListener(ListenerId id)
{
    std::erase_if(_unloadedListeners, [id](const auto& entry) { return entry.first == id; });
}

// Pass the member list itself, not a copy, because removals are detected by searching it again
// before each call. If listener 1 of 1, 2 and 3 removes 2, then 1 and 3 are called; one added
// meanwhile waits for the next event.
void SceneManager::Notify(const Listeners& listeners, Scene& scene)
{
    // A snapshot: a listener may remove itself or others, and one removed is not called any more.
    const Listeners snapshot = listeners;
    for (const auto& [id, listener] : snapshot)
    {
        const bool stillListening = std::any_of(listeners.begin(), listeners.end(),
                                                [id = id](const auto& entry) { return entry.first == id; });
        if (stillListening) listener(scene);
    }
}

void SceneManager::Step()
{
    // Taken out of the member first, so that an unload requested by a callback below waits for the
    // next Step instead of changing the list being walked.
    auto unloads = std::move(_unloads);
    _unloads.clear();
    for (auto& unload : unloads)
    {
        Scene* scene = unload.instanceId != 0 ? GetSceneByInstanceId(unload.instanceId)
                                              : GetSceneByBuildIndex(unload.buildIndex);
        if (scene != nullptr) UnloadNow(*scene);
        // Completed even if the scene had already gone, so that code waiting on the operation is
        // not left hanging.
        unload.operation->Complete();
    }

    auto releases = std::move(_releases);
    _releases.clear();
    for (auto& release : releases) release->Complete();

    // Loads requested before this frame reach the hold point now; loads requested while scenes activate
    // below wait for a later frame.
    for (auto& load : _loads)
    {
        if (load.reachedHold) continue;
        load.reachedHold = true;
        load.operation->_progress = 0.9f;
    }
    // Only the oldest load may activate, so that scenes come up in the order they were asked for.
    while (!_loads.empty() && _loads.front().reachedHold && _loads.front().operation->AllowSceneActivation())
    {
        // Removed from the queue before activation, whose callbacks may queue further loads or
        // clear the queue. A load that is not yet allowed to activate also holds back those behind
        // it.
        PendingLoad load = std::move(_loads.front());
        _loads.pop_front();
        // The id is stored before Complete, so that it is there once the operation counts as done.
        load.operation->_loadedScene = Activate(load.buildIndex, load.mode).InstanceId();
        load.operation->Complete();
    }
}

// Requests queued before the call are dropped, and the scenes then go newest first; the loop
// advances because UnloadNow takes each scene out of _loaded.
void SceneManager::UnloadAllNow()
{
    _loads.clear();
    _unloads.clear();
    while (!_loaded.empty()) UnloadNow(*_loaded.back());
}

Scene& SceneManager::Activate(int buildIndex, LoadSceneMode mode)
{
    if (mode == LoadSceneMode::Single)
        while (!_loaded.empty()) UnloadNow(*_loaded.back());
    _loaded.push_back(std::make_unique<Scene>(NameOf(buildIndex), buildIndex, _nextInstanceId++));
    Scene& scene = *_loaded.back();
    // Null after a Single load, because unloading everything cleared _active; the new scene then
    // stays active.
    Scene* previousActive = _active;
    // While building, objects made without a parent belong to the new scene.
    _active = &scene;
    auto found = _registry.find(buildIndex);
    // Every object of the scene exists before the first Awake runs.
    if (found != _registry.end() && found->second.builder) found->second.builder(scene);
    // An additive load hands the active role back before the activation callbacks, so these
    // already run with the earlier scene active.
    if (previousActive != nullptr && mode == LoadSceneMode::Additive) _active = previousActive;
    scene._loaded = true;
    const std::vector<GameObject*> roots = scene.GetRootGameObjects();
    // Flags are set on all roots before the first callback, so that no callback meets a root still
    // waiting for its flags.
    for (GameObject* root : roots) root->SetActiveFlags(true);
    // Handles rather than raw pointers, because one root's callbacks may destroy another. A root
    // destroyed or deactivated that way is skipped below.
    std::vector<Handle<GameObject>> live(roots.begin(), roots.end());
    for (auto& root : live)
        if (root && root->ActiveInHierarchy()) root->RunActivationCallbacks();
    Log::Debug("scene {} '{}' loaded", buildIndex, scene.Name());
    Notify(_loadedListeners, scene);
    return scene;
}

// The scene stays in _loaded while its roots are destroyed, so their callbacks can still look it
// up. The guard bounds the loop in case callbacks keep adding roots.
void SceneManager::UnloadNow(Scene& scene)
{
    // Roots destroyed by other roots' callbacks are simply gone; the loop re-reads the list.
    for (int guard = 0; !scene._roots.empty() && guard < 100000; ++guard)
        GameObject::DestroyImmediate(scene._roots.front().get());
    scene._loaded = false;
    auto found = std::find_if(_loaded.begin(), _loaded.end(),
                              [&](const auto& owned) { return owned.get() == &scene; });
    if (_active == &scene) _active = nullptr;
    // Kept until the listeners have heard of it.
    std::unique_ptr<Scene> unloaded;
    if (found != _loaded.end())
    {
        unloaded = std::move(*found);
        _loaded.erase(found);
    }
    // The oldest remaining scene takes over: with A, B and C loaded and A active, unloading A
    // makes B active. The listeners below already see this new state.
    if (_active == nullptr && !_loaded.empty()) _active = _loaded.front().get();
    Log::Debug("scene {} '{}' unloaded", scene.BuildIndex(), scene.Name());
    Notify(_unloadedListeners, scene);
}

}  // namespace vexa::platform
