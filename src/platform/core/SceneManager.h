#pragma once

#include "platform/core/AsyncOperation.h"
#include "platform/core/Scene.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vexa::platform
{

enum class LoadSceneMode
{
    Single,
    Additive,
};

// Scenes are registered in code: a builder makes the scene's objects when it loads. Loads are queued and
// activated one at a time in request order, never in the frame they were requested. A scene may be loaded
// more than once; each load makes an instance of its own, named by its instance id.
class SceneManager
{
public:
    using Builder = std::function<void(Scene&)>;

    SceneManager();
    ~SceneManager();

    void RegisterScene(int buildIndex, std::string name, Builder builder);
    bool IsRegistered(int buildIndex) const;
    std::string NameOf(int buildIndex) const;

    // Loads now, without waiting for a frame; for the first scene of the run.
    Scene& LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex,
                                                   LoadSceneMode mode = LoadSceneMode::Additive);
    // Unloads, in the next frame, the first instance of the build index that is loaded then.
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(int buildIndex);
    // Unloads that instance alone; none when it is not loaded.
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(const Scene& scene);
    std::shared_ptr<AsyncOperation> ReleaseUnusedAssets();
    int ReleaseUnusedAssetsCount() const { return _releaseCount; }

    bool SetActiveScene(Scene& scene);
    Scene* GetActiveScene() const { return _active; }
    std::size_t SceneCount() const { return _loaded.size(); }
    Scene& GetSceneAt(std::size_t index) const { return *_loaded.at(index); }
    // The first loaded instance of the build index.
    Scene* GetSceneByBuildIndex(int buildIndex) const;
    Scene* GetSceneByInstanceId(SceneInstanceId instanceId) const;
    Scene* GetSceneByName(std::string_view name) const;
    std::vector<Scene*> LoadedScenes() const;

    // Runs after a scene has loaded and its objects have run Awake and OnEnable, in the order added. A
    // listener may remove itself (or others) while it runs.
    using ListenerId = std::uint64_t;
    ListenerId AddSceneLoadedListener(std::function<void(Scene&)> listener);
    void RemoveSceneLoadedListener(ListenerId id);
    // Runs after a scene has unloaded: its objects are gone and it is no longer among the loaded scenes;
    // the scene itself lasts until the listeners return. Same rules as the loaded listeners.
    ListenerId AddSceneUnloadedListener(std::function<void(Scene&)> listener);
    void RemoveSceneUnloadedListener(ListenerId id);

    // Called by the engine once per frame.
    void Step();
    // Destroys every scene now; used when the engine shuts down.
    void UnloadAllNow();

private:
    struct Registration
    {
        std::string name;
        Builder builder;
    };
    struct PendingLoad
    {
        int buildIndex;
        LoadSceneMode mode;
        std::shared_ptr<AsyncOperation> operation;
        bool reachedHold = false;
    };
    struct PendingUnload
    {
        int buildIndex;
        // When set, this instance and no other.
        SceneInstanceId instanceId;
        std::shared_ptr<AsyncOperation> operation;
    };

    using Listeners = std::vector<std::pair<ListenerId, std::function<void(Scene&)>>>;

    Scene& Activate(int buildIndex, LoadSceneMode mode);
    void UnloadNow(Scene& scene);
    static void Notify(const Listeners& listeners, Scene& scene);

    std::map<int, Registration> _registry;
    std::vector<std::unique_ptr<Scene>> _loaded;
    std::deque<PendingLoad> _loads;
    std::vector<PendingUnload> _unloads;
    std::vector<std::shared_ptr<AsyncOperation>> _releases;
    Scene* _active = nullptr;
    int _releaseCount = 0;
    Listeners _loadedListeners;
    Listeners _unloadedListeners;
    ListenerId _nextListenerId = 1;
    SceneInstanceId _nextInstanceId = 1;
};

}  // namespace vexa::platform
