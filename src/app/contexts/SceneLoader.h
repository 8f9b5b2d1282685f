#pragma once

#include "app/contexts/ISceneLoader.h"
#include "framework/behaviours/RoutineRunner.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injectable.h"

namespace vexa::game::contexts
{

// Runs scene loads and unloads as routines on the routine runner, so they outlive the context that asked.
class SceneLoader final : public ISceneLoader, public vexa::platform::Injectable
{
public:
    vexa::platform::Inject<IRoutineRunner> RoutineRunner{this};

    std::shared_ptr<vexa::platform::Promise<SceneRoots>> LoadSceneAsync(
        std::int32_t sceneId, vexa::platform::GameObject* contextView, SceneRootKind kind) override;
    std::shared_ptr<vexa::platform::Promise<void>> UnloadSceneAsync(std::int32_t sceneId) override;
};

}  // namespace vexa::game::contexts
