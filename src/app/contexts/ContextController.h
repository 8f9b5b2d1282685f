#pragma once

#include "app/contexts/ISceneLoader.h"
#include "data/MainSignals.h"
#include "framework/behaviours/RoutineRunner.h"
#include "platform/audio/ISoundManager.h"
#include "platform/core/Routine.h"
#include "platform/ioc/BindingName.h"
#include "platform/ioc/ContextEventDispatcher.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injectable.h"

#include <cstdint>
#include <memory>
#include <string>

namespace vexa::platform
{
class Scene;
}

namespace vexa::game::contexts
{

// Carries out context switches, one at a time: the running context exits, the new context scene is loaded
// additively and made active, and when the new context starts its enter command runs. A request that
// arrives during a switch waits; a newer one replaces it.
class ContextController : public vexa::platform::Injectable
{
public:
    enum class LoadState : std::int32_t
    {
        Pending = 0,
        Complete = 1,
    };

    // A switch whose context has not started by then is given up (seconds of unscaled time).
    static constexpr double SwitchTimeoutSeconds = 20.0;

    vexa::platform::Inject<vexa::platform::ContextEventDispatcher> CrossContextDispatcher{
        this, vexa::platform::ContextKeys::CrossContextDispatcher};
    vexa::platform::Inject<::vexa::game::EnterContextSignal> EnterContextSignal{this};
    vexa::platform::Inject<::vexa::game::ExitContextSignal> ExitContextSignal{this};
    vexa::platform::Inject<::vexa::game::FinishedExitContextSignal> FinishedExitContextSignal{this};
    vexa::platform::Inject<::vexa::game::SceneLoadingProgressSignal> SceneLoadingProgressSignal{this};
    vexa::platform::Inject<::vexa::game::RestartAppSignal> RestartAppSignal{this};
    vexa::platform::Inject<ISceneLoader> SceneLoader{this};
    vexa::platform::Inject<IRoutineRunner> RoutineRunner{this};
    vexa::platform::Inject<vexa::platform::ISoundManager> SoundManager{this};

    void PostConstruct() override;

    // Starts a switch to the context of `sceneId`, or queues it while a switch is pending.
    void LoadContext(std::int32_t sceneId);

    LoadState GetLoadState() const { return _loadState; }
    std::int32_t ContextSceneId() const { return _contextSceneId; }
    std::int32_t QueuedSceneId() const { return _queuedSceneId; }

private:
    // Gives the switch up when its context has not started in time. A routine, not a tween: every exit of a
    // context cancels all tweens.
    static vexa::platform::Routine WatchSwitch(std::weak_ptr<ContextController> controller,
                                               std::int32_t switchNumber);
    void OnContextEvent(const vexa::platform::ContextEvent& contextEvent, vexa::platform::Context& context);
    void OnExitFinished();
    void LoadScene();
    void ActivateScene(vexa::platform::Scene& scene);
    // Ends a switch that cannot complete: back to Complete, an error line, then the queued request or a
    // restart.
    void GiveUp(std::int32_t switchNumber, const std::string& reason);

    std::int32_t _contextSceneId = -1;
    std::int32_t _queuedSceneId = -1;
    LoadState _loadState = LoadState::Complete;
    // Counts switches, so that a late answer of an abandoned one is recognised.
    std::int32_t _switchNumber = 0;
    // The switch whose scene has been made active.
    std::int32_t _activatedSwitch = 0;
    bool _awaitingExit = false;
    vexa::platform::SignalConnection _onContextEvent;
    vexa::platform::SignalConnection _onExitFinished;
};

}  // namespace vexa::game::contexts
