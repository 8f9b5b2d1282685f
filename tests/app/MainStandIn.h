#pragma once

// A Main context stand-in for the tests of an area's context (Home, Race): scene 0 holds a root context that
// binds, across contexts, what every area takes from Main (the routine runner, the scene loader, the context
// switch signals, the loading overlay's signal) and whatever the test adds; the area's scene is then loaded
// on top of it the way the context switch loads it.

#include "app/contexts/SceneLoader.h"
#include "data/ApplicationState.h"
#include "data/MainSignals.h"
#include "framework/behaviours/RoutineRunner.h"
#include "framework/Scenes.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/ioc/Context.h"
#include "platform/ioc/ContextView.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace vexa::game::testing
{

class MainStandInContext final : public vexa::platform::Context
{
public:
    // The area's own root bindings, set by the test before scene 0 starts.
    static inline std::function<void(vexa::platform::Injector&)> Extend;

    using Context::Context;

protected:
    void MapBindings() override
    {
        auto& injector = GetInjector();
        injector.Bind<IRoutineRunner>().To<RoutineRunner>().ToSingleton().CrossContext();
        injector.Bind<contexts::ISceneLoader>().To<contexts::SceneLoader>().ToSingleton().CrossContext();
        injector.Bind<EnterContextSignal>().ToSingleton().CrossContext();
        injector.Bind<ExitContextSignal>().ToSingleton().CrossContext();
        injector.Bind<FinishedExitContextSignal>().ToSingleton().CrossContext();
        injector.Bind<ShowLoadingOverlaySignal>().ToSingleton().CrossContext();
        if (Extend) Extend(injector);
    }
};

class MainStandInBootstrap final : public vexa::platform::ContextView
{
protected:
    void Start() override { StartContext<MainStandInContext>(); }
};

// Registers scene 0 with the stand-in and `scene` with `build`, loads scene 0 and steps until its context
// runs; `root` is that context. Call with ASSERT_NO_FATAL_FAILURE.
inline void StartMainStandIn(vexa::platform::Engine& engine,
                             std::function<void(vexa::platform::Injector&)> extend, std::int32_t scene,
                             std::string name, vexa::platform::SceneManager::Builder build,
                             std::shared_ptr<vexa::platform::Context>& root)
{
    MainStandInContext::Extend = std::move(extend);
    engine.Scenes().RegisterScene(Scenes::Main, "Main", [](vexa::platform::Scene& main) {
        vexa::platform::GameObject::CreateInScene("Main", main)->AddComponent<MainStandInBootstrap>();
    });
    engine.Scenes().RegisterScene(scene, std::move(name), std::move(build));
    engine.Scenes().LoadScene(Scenes::Main);
    engine.StepFrames(1);
    root = vexa::platform::Context::Root();
    ASSERT_NE(root, nullptr);
}

// Loads the area's scene on top of the root and steps until its context has launched as `active`; `area` is
// that context. Call with ASSERT_NO_FATAL_FAILURE.
inline void StartAreaScene(vexa::platform::Engine& engine, std::int32_t scene, ContextType active,
                           const std::shared_ptr<vexa::platform::Context>& root,
                           std::shared_ptr<vexa::platform::Context>& area)
{
    ApplicationState::ActiveContext = ContextType::Main;
    engine.Scenes().LoadSceneAsync(scene, vexa::platform::LoadSceneMode::Additive);
    for (int frame = 0; frame < 10 && ApplicationState::ActiveContext != active; ++frame)
        engine.StepFrames(1);
    ASSERT_EQ(ApplicationState::ActiveContext, active);
    area = vexa::platform::Context::Newest();
    ASSERT_NE(area, nullptr);
    ASSERT_NE(area, root);
}

// Ends the stand-in's part of a test: the contexts, the scenes and the root bindings it kept.
inline void StopMainStandIn(vexa::platform::Engine& engine, std::shared_ptr<vexa::platform::Context>& root,
                            std::shared_ptr<vexa::platform::Context>& area)
{
    area.reset();
    root.reset();
    engine.Scenes().UnloadAllNow();
    MainStandInContext::Extend = {};
}

}  // namespace vexa::game::testing
