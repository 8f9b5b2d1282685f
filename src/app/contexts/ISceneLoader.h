#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ioc/Promise.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace vexa::game::contexts
{

// Which roots of a loaded scene are moved under a context view: every root (its transform), or only the
// roots that carry a rectangle transform (UI scenes).
enum class SceneRootKind
{
    Transform,
    RectTransform,
};

// The roots moved under the context view, one entry per root of the loaded scene; an entry is empty where
// the root was not of the asked kind (and stayed in the scene, which is unloaded).
using SceneRoots = std::vector<vexa::platform::Handle<vexa::platform::GameObject>>;

// Additive scene loads and unloads as promises, for the context switch and the modal managers.
class ISceneLoader
{
public:
    virtual ~ISceneLoader() = default;

    // Loads the scene additively and reports its progress every frame (1 once it is loaded). With a context
    // view the scene's roots of `kind` move under it and the emptied scene is unloaded; without one the
    // scene stays as it is and the promise resolves with no roots. Rejected when the scene is not in the
    // build.
    virtual std::shared_ptr<vexa::platform::Promise<SceneRoots>> LoadSceneAsync(
        std::int32_t sceneId, vexa::platform::GameObject* contextView,
        SceneRootKind kind = SceneRootKind::Transform) = 0;
    // Resolves once the scene is unloaded; rejected when it is not loaded.
    virtual std::shared_ptr<vexa::platform::Promise<void>> UnloadSceneAsync(std::int32_t sceneId) = 0;
};

}  // namespace vexa::game::contexts
