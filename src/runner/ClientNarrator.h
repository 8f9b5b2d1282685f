#pragma once

#include "data/ApplicationState.h"
#include "platform/ioc/SignalBase.h"

#include "platform/core/Object.h"
#include "platform/core/Scene.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vexa::platform
{
class Context;
class ContextView;
class Engine;
class GameObject;
}  // namespace vexa::platform

namespace vexa::runner
{

// Writes the readable run log of the headless client: scenes loaded and unloaded, the dialogs opened, the
// buttons tapped, the active scene, the context entered, the login state and the application's pause, as
// they change from frame to frame, the game socket's connection and its socket-state messages, and a race's
// milestones (its start, the player's laps, its end, the reward delivered and collected). A modal scene's
// objects move under a context view and outlive the scene that brought them: the scene counts as unloaded
// once those objects are gone too.
class ClientNarrator
{
public:
    explicit ClientNarrator(vexa::platform::Engine& engine);
    ~ClientNarrator();
    ClientNarrator(const ClientNarrator&) = delete;
    ClientNarrator& operator=(const ClientNarrator&) = delete;

private:
    struct SceneRecord
    {
        int BuildIndex = 0;
        std::string Name;
        // The scene's roots as it came up, wherever they have moved since.
        std::vector<vexa::platform::Handle<vexa::platform::GameObject>> Roots;
        bool IsDialog = false;
        bool Announced = false;
        bool Loaded = true;
    };

    void Observe();
    void ObserveScenes();
    void OnSceneLoaded(vexa::platform::Scene& scene);
    void OnSceneUnloaded(const vexa::platform::Scene& scene);
    static void OnClicked(vexa::platform::GameObject& clicked);
    // Remembers the context view of a Home or Race context that has started, to hook at the end of the
    // frame once its context is the active one.
    void OnContextStarted(vexa::platform::Context& context);
    void NoteContextView(vexa::platform::ContextView* view);
    // Listens to the loading overlay's signals once the Main context is up, and to the start of every
    // later context.
    void HookMainSignals();
    // Listens to the screen changes of each Home context as it comes up.
    void HookHomeSignals();
    // Listens to the milestones of each Race context as it comes up.
    void HookRaceSignals();

    vexa::platform::Engine& _engine;
    std::uint64_t _hook = 0;
    std::uint64_t _sceneListener = 0;
    std::uint64_t _sceneUnloadedListener = 0;
    std::uint64_t _clickListener = 0;
    std::map<vexa::platform::SceneInstanceId, SceneRecord> _scenes;
    // Whether a record waits to be announced or to be let go: set by the scene events, and kept while an
    // unloaded scene's content is still there.
    bool _scenesChanged = false;
    std::string _activeScene;
    game::ContextType _context = game::ContextType::Main;
    game::LoginState _loginState = game::LoginState::LoggingIn;
    bool _hookedMain = false;
    bool _paused = false;
    vexa::platform::Handle<vexa::platform::ContextView> _mainView;
    vexa::platform::Handle<vexa::platform::ContextView> _startedHome;
    vexa::platform::Handle<vexa::platform::ContextView> _startedRace;
    vexa::platform::SignalConnection _onContextStarted;
    vexa::platform::SignalConnection _onLoadingProgress;
    vexa::platform::SignalConnection _onLoadingOverlay;
    vexa::platform::Handle<vexa::platform::ContextView> _hookedHome;
    vexa::platform::SignalConnection _onScreenChanged;
    vexa::platform::SignalConnection _onSocketOpen;
    vexa::platform::SignalConnection _onSocketClosed;
    vexa::platform::SignalConnection _onSocketError;
    vexa::platform::SignalConnection _onSocketUpdate;
    vexa::platform::SignalConnection _onRewardDelivered;
    vexa::platform::SignalConnection _onRewardCollected;
    vexa::platform::Handle<vexa::platform::ContextView> _hookedRace;
    vexa::platform::SignalConnection _onRaceStart;
    vexa::platform::SignalConnection _onLapTime;
    vexa::platform::SignalConnection _onRaceEnd;
};

}  // namespace vexa::runner
