#include "app/contexts/ContextController.h"

#include "data/ApplicationState.h"
#include "framework/NLog.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ioc/Context.h"

#include <memory>
#include <string>

namespace vexa::game::contexts
{
namespace
{
using vexa::platform::Engine;
}  // namespace

vexa::platform::Routine ContextController::WatchSwitch(std::weak_ptr<ContextController> controller,
                                                       std::int32_t switchNumber)
{
    co_await vexa::platform::WaitForSecondsRealtime{SwitchTimeoutSeconds};
    if (std::shared_ptr<ContextController> live = controller.lock())
        live->GiveUp(switchNumber, "its context did not start in time");
}

void ContextController::PostConstruct()
{
    if (CrossContextDispatcher)
        _onContextEvent = CrossContextDispatcher->AddListener(this, &ContextController::OnContextEvent);
}

void ContextController::LoadContext(std::int32_t sceneId)
{
    if (_loadState == LoadState::Pending)
    {
        _queuedSceneId = sceneId;
        return;
    }
    _contextSceneId = sceneId;
    _loadState = LoadState::Pending;
    const std::int32_t switchNumber = ++_switchNumber;

    if (RoutineRunner)
        RoutineRunner->StartRoutine(WatchSwitch(SharedFromThis<ContextController>(), switchNumber));

    vexa::platform::Scene* active = Engine::Current().Scenes().GetActiveScene();
    if (active != nullptr && active->BuildIndex() != 0)
    {
        _awaitingExit = true;
        _onExitFinished = FinishedExitContextSignal->AddOnce(this, &ContextController::OnExitFinished);
        ExitContextSignal->Dispatch(sceneId);
        return;
    }
    LoadScene();
}

void ContextController::OnExitFinished()
{
    if (!_awaitingExit || _loadState != LoadState::Pending) return;
    _awaitingExit = false;
    LoadScene();
}

void ContextController::LoadScene()
{
    const std::int32_t sceneId = _contextSceneId;
    const std::int32_t switchNumber = _switchNumber;
    std::weak_ptr<ContextController> weak = SharedFromThis<ContextController>();
    SceneLoader->LoadSceneAsync(sceneId, nullptr)
        ->Then([weak, sceneId, switchNumber](const SceneRoots&) {
            std::shared_ptr<ContextController> self = weak.lock();
            // Already activated by the context's start, or a newer switch has begun.
            if (self == nullptr || self->_switchNumber != switchNumber ||
                self->_activatedSwitch == switchNumber)
                return;
            // The newest scene of that index: a scene loaded again may still have its old copy.
            vexa::platform::Scene* loaded = nullptr;
            for (vexa::platform::Scene* scene : Engine::Current().Scenes().LoadedScenes())
                if (scene->BuildIndex() == sceneId) loaded = scene;
            if (loaded == nullptr)
            {
                self->GiveUp(switchNumber, "its scene was gone once loaded");
                return;
            }
            self->ActivateScene(*loaded);
        })
        .Fail([weak, switchNumber](const std::string& error) {
            if (std::shared_ptr<ContextController> self = weak.lock()) self->GiveUp(switchNumber, error);
        });
}

void ContextController::ActivateScene(vexa::platform::Scene& scene)
{
    _activatedSwitch = _switchNumber;
    Engine::Current().Scenes().SetActiveScene(scene);
    if (SoundManager) SoundManager->PlayMusicForScene(scene.Name());
}

void ContextController::OnContextEvent(const vexa::platform::ContextEvent& contextEvent,
                                       vexa::platform::Context& context)
{
    if (contextEvent != vexa::platform::ContextEvent::Start) return;
    // The engine starts the new scene's components before the load's routine resumes, so the scene is made
    // active here at the latest: a queued switch started below must see it to run the exit.
    if (_loadState == LoadState::Pending && _activatedSwitch != _switchNumber)
        if (vexa::platform::GameObject* view = context.ContextViewObject())
            if (vexa::platform::Scene* scene = view->GetScene();
                scene != nullptr && scene->BuildIndex() == _contextSceneId)
                ActivateScene(*scene);
    EnterContextSignal->Dispatch();
    _loadState = LoadState::Complete;
    _contextSceneId = -1;
    _awaitingExit = false;
    if (_queuedSceneId > 0)
    {
        const std::int32_t queued = _queuedSceneId;
        _queuedSceneId = -1;
        LoadContext(queued);
    }
    Engine::Current().Scenes().ReleaseUnusedAssets();
}

void ContextController::GiveUp(std::int32_t switchNumber, const std::string& reason)
{
    if (switchNumber != _switchNumber || _loadState != LoadState::Pending) return;
    NLog::LogErrorFormat("switch to scene {0} abandoned: {1}", _contextSceneId, reason);
    // A scene that loaded without a working context has nobody to unload it: it goes now, and the Main scene
    // becomes active again, so that the next switch does not wait for an exit that never comes.
    if (_activatedSwitch == switchNumber)
    {
        auto& scenes = Engine::Current().Scenes();
        if (scenes.SceneCount() > 0) scenes.SetActiveScene(scenes.GetSceneAt(0));
        if (scenes.GetSceneByBuildIndex(_contextSceneId) != nullptr)
            SceneLoader->UnloadSceneAsync(_contextSceneId);
    }
    _loadState = LoadState::Complete;
    _contextSceneId = -1;
    _awaitingExit = false;
    _onExitFinished.Disconnect();
    // A later answer of the abandoned switch must not touch the next one.
    ++_switchNumber;
    if (_queuedSceneId > 0)
    {
        const std::int32_t queued = _queuedSceneId;
        _queuedSceneId = -1;
        LoadContext(queued);
        return;
    }
    // A login that cannot reach its context has failed; otherwise the restart would take it for a login
    // still under way, and nothing would leave the loading screen.
    if (ApplicationState::CurrentLoginState == LoginState::LoggingIn)
        ApplicationState::CurrentLoginState = LoginState::LoginFailed;
    RestartAppSignal->Dispatch();
}

}  // namespace vexa::game::contexts
