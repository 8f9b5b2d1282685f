/*
 * Logs what happens in a headless run, partly by listening and partly by comparing state once per
 * frame. The constructor registers a frame hook, scene listeners and a click listener, and the
 * hook runs Observe. Scene events only fill records in _scenes, which ObserveScenes turns into log
 * lines later, while signal listeners and clicks write their line at once. A started Home or Race
 * context is remembered as a view handle, and its signals are hooked in a later pass of Observe,
 * when that context is active and ready. The Main context has to be hooked first, because the
 * starts of the others are heard through its dispatcher.
 */
#include "runner/ClientNarrator.h"

#include "data/socket/ISocketService.h"
#include "data/socket/SocketFrame.h"
#include "data/MainValueObjects.h"
#include "data/rows/RaceRows.h"
#include "race/logic/track/IRaceSetupModel.h"
#include "race/logic/RaceSignals.h"
#include "race/view/RaceViewScenes.h"
#include "runner/ClientScenes.h"

#include "app/modals/DialogView.h"
#include "data/MainSignals.h"
#include "home/shell/HomeEnums.h"
#include "home/shell/HomeSignals.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/ioc/Context.h"
#include "platform/ioc/ContextView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiInput.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace vexa::runner
{

using namespace vexa::game;
namespace
{
using vexa::platform::Log;

std::string_view NameOf(game::ContextType context)
{
    switch (context)
    {
        case ContextType::Main: return "Main";
        case ContextType::Maintenance: return "Maintenance";
        case ContextType::Login: return "Login";
        case ContextType::Home: return "Home";
        case ContextType::Race: return "Race";
    }
    // Reached only by a value that matches none of the cases. Leaving out a default label lets a
    // compiler warn when an enumerator is added without a name here.
    return "?";
}

std::string_view NameOf(game::LoginState state)
{
    switch (state)
    {
        case LoginState::LoggingIn: return "logging in";
        case LoginState::LoginFailed: return "login failed";
        case LoginState::LoggedIn: return "logged in";
    }
    return "?";
}

// "Root/Child/Grandchild" from the object's root.
std::string PathOf(const vexa::platform::GameObject& object)
{
    // Built from the object upwards, each parent put in front: "Play", then "Panel/Play", then
    // "Home/Panel/Play".
    std::string path = object.Name();
    for (const vexa::platform::GameObject* node = object.Parent(); node != nullptr; node = node->Parent())
        path = node->Name() + "/" + path;
    return path;
}

std::string_view NameOf(game::home::shell::HomeScreens screen)
{
    using game::home::shell::HomeScreens;
    switch (screen)
    {
        case HomeScreens::Shop: return "Shop";
        case HomeScreens::Collection: return "Collection";
        case HomeScreens::Main: return "Main";
        case HomeScreens::Garage: return "Garage";
        case HomeScreens::Team: return "Team";
    }
    return "?";
}

// An object already marked for destruction counts as gone, although the handle may still resolve
// to it.
bool Exists(const vexa::platform::Handle<vexa::platform::GameObject>& handle)
{
    const vexa::platform::GameObject* object = handle.Get();
    return object != nullptr && !object->IsDestroying();
}
}  // namespace

// The context and login state start from their current values, so only later changes are logged.
// The active scene and the pause flag start from their defaults instead, so a scene already
// active, or a pause already in force, is told in the first frame.
ClientNarrator::ClientNarrator(vexa::platform::Engine& engine)
    : _engine(engine)
    , _context(ApplicationState::ActiveContext)
    , _loginState(ApplicationState::CurrentLoginState)
{
    // Also while paused, so that the pause and the resume are told as they happen.
    _hook = engine.AddFrameHook(
        vexa::platform::FramePhase::DestroyDeferred, [this] { Observe(); },
        vexa::platform::HookRuns::AlsoWhilePaused);
    _sceneListener = engine.Scenes().AddSceneLoadedListener(
        [this](vexa::platform::Scene& scene) { OnSceneLoaded(scene); });
    _sceneUnloadedListener = engine.Scenes().AddSceneUnloadedListener(
        [this](vexa::platform::Scene& scene) { OnSceneUnloaded(scene); });
    // OnClicked is static and uses no member, so this callback, unlike the other three, does not
    // hold a pointer to the narrator.
    _clickListener = vexa::platform::UiInput::For(engine).AddClickListener(&ClientNarrator::OnClicked);
    // Scenes loaded before the narrator are told in its first frame, like those loaded later.
    for (vexa::platform::Scene* scene : engine.Scenes().LoadedScenes()) OnSceneLoaded(*scene);
    if (!_mainView)
        if (vexa::platform::GameObject* main = vexa::platform::GameObject::Find(ClientScenes::MainObjectName))
            _mainView = main->GetComponent<vexa::platform::ContextView>();
}

ClientNarrator::~ClientNarrator()
{
    // The frame hook and both scene listeners captured this, so they must be removed before the
    // members go. The engine is held by reference and has to outlive the narrator.
    _engine.RemoveFrameHook(_hook);
    _engine.Scenes().RemoveSceneLoadedListener(_sceneListener);
    _engine.Scenes().RemoveSceneUnloadedListener(_sceneUnloadedListener);
    // Find may return null, in which case there is no listener left to remove.
    if (auto* input = vexa::platform::UiInput::Find(_engine)) input->RemoveClickListener(_clickListener);
}

void ClientNarrator::OnSceneLoaded(vexa::platform::Scene& scene)
{
    // Taken now: a modal scene's roots leave it before the frame ends.
    SceneRecord record;
    record.BuildIndex = scene.BuildIndex();
    record.Name = scene.Name();
    for (vexa::platform::GameObject* root : scene.GetRootGameObjects())
    {
        record.Roots.emplace_back(root);
        // One root with a dialog view is enough to mark the whole scene, which earns it a second
        // log line when it is announced.
        if (root->GetComponentInChildren<game::modals::DialogView>(true) != nullptr) record.IsDialog = true;
        // The Main context's view, whose context starts with the next frame.
        if (!_hookedMain && !_mainView && root->Name() == ClientScenes::MainObjectName)
            _mainView = root->GetComponent<vexa::platform::ContextView>();
    }
    // Assignment replaces a record still kept under the same id, and the fresh one starts out
    // loaded and not yet announced.
    _scenes[scene.InstanceId()] = std::move(record);
    _scenesChanged = true;
}

// Only marks the record. It stays in the map because its roots may outlive the scene, and
// ObserveScenes erases it once they are gone. A scene without a record is ignored.
void ClientNarrator::OnSceneUnloaded(const vexa::platform::Scene& scene)
{
    const auto found = _scenes.find(scene.InstanceId());
    if (found == _scenes.end()) return;
    found->second.Loaded = false;
    _scenesChanged = true;
}

void ClientNarrator::OnContextStarted(vexa::platform::Context& context)
{
    NoteContextView(context.GetContextView());
}

// Sorts views by the name of their object and ignores other names. A newer view of the same name
// replaces one still waiting to be hooked.
void ClientNarrator::NoteContextView(vexa::platform::ContextView* view)
{
    if (view == nullptr) return;
    const std::string& name = view->GetGameObject().Name();
    if (name == ClientScenes::HomeObjectName) _startedHome = view;
    if (name == game::race::view::RaceViewScenes::RaceObjectName) _startedRace = view;
}

void ClientNarrator::OnClicked(vexa::platform::GameObject& clicked)
{
    // Only the clicked object itself is asked for the two components, so clicks on other objects
    // leave no line.
    if (clicked.GetComponent<vexa::platform::Button>() == nullptr &&
        clicked.GetComponent<vexa::platform::Toggle>() == nullptr)
        return;
    Log::Info("button   tapped {}", PathOf(clicked));
}

// Runs every frame but takes effect once. Until the Main view has a context that is ready it
// returns without changing anything, so the next frame tries again.
void ClientNarrator::HookMainSignals()
{
    if (_hookedMain) return;
    vexa::platform::ContextView* view = _mainView.Get();
    vexa::platform::Context* context = view != nullptr ? view->GetContext() : nullptr;
    if (context == nullptr || !context->IsReady()) return;
    _hookedMain = true;
    _mainView.Reset();
    // Every later context raises its start here; one already up is looked for this once.
    _onContextStarted = context->CrossContextDispatcher().AddListener(
        [this](const vexa::platform::ContextEvent& event, vexa::platform::Context& started) {
            if (event == vexa::platform::ContextEvent::Start) OnContextStarted(started);
        });
    for (const char* name : {ClientScenes::HomeObjectName, game::race::view::RaceViewScenes::RaceObjectName})
        if (vexa::platform::GameObject* object = vexa::platform::GameObject::Find(name))
            NoteContextView(object->GetComponent<vexa::platform::ContextView>());
    // Each signal is looked up separately, and one that is not bound only leaves its own lines out
    // of the log.
    auto& injector = context->GetInjector();
    if (auto progress = injector.TryGet<SceneLoadingProgressSignal>())
        _onLoadingProgress = progress->AddListener([](const float& value) {
            // Rounded to the nearest whole percent: a value of 0.426 gives 42.6 and is logged as
            // 43%.
            Log::Info("loading  {}%", static_cast<int>(std::lround(value * 100.0f)));
        });
    if (auto overlay = injector.TryGet<ShowLoadingOverlaySignal>())
        _onLoadingOverlay = overlay->AddListener(
            [](const bool& show) { Log::Info("loading  overlay {}", show ? "shown" : "hidden"); });
    if (auto delivered = injector.TryGet<DeliverRaceRewardSignal>())
        _onRewardDelivered = delivered->AddListener([](const std::shared_ptr<RaceRewardEntity>& reward) {
            if (reward == nullptr) return;
            Log::Info("reward   {} \"{}\" race, {} soft, {} trophies{}", reward->winner ? "won" : "lost",
                      reward->race_type, reward->soft, reward->trophies,
                      reward->collected ? ", already collected" : "");
        });
    if (auto collected = injector.TryGet<RaceRewardCollectedSignal>())
        _onRewardCollected = collected->AddListener([] { Log::Info("reward   collected"); });
    if (auto socket = injector.TryGet<ISocketService>())
    {
        _onSocketOpen = socket->OnOpen().AddListener([] { Log::Info("socket   connected"); });
        _onSocketClosed = socket->OnClosed().AddListener([] { Log::Info("socket   closed"); });
        _onSocketError = socket->OnError().AddListener([] { Log::Info("socket   failed"); });
        _onSocketUpdate = socket->OnUpdate().AddListener([](const SocketFrame& frame) {
            // Frames of other types are passed over, so the log holds socket-state messages only.
            if (frame.Type() != SocketMessageType::SocketState) return;
            // The answer rule of the socket state: only a running race is answered as ready.
            std::int32_t state = 0;
            // The state is the second element. The count is tested first because a frame with
            // fewer than two elements has no Elements()[1] to read.
            if (frame.ElementCount() < 2 || !socket_reading::ReadElement(frame.Elements()[1], state))
            {
                Log::Info("socket   state unreadable");
                return;
            }
            Log::Info(
                "socket   state {}{}", state,
                state == static_cast<std::int32_t>(SocketState::Race) ? ", answered ready" : ", leaving");
        });
    }
}

// Needs a noted view and Race as the active context, and keeps waiting while either is missing.
// Each new race context gets its own listeners, stored over those of the race before.
void ClientNarrator::HookRaceSignals()
{
    if (!_startedRace || ApplicationState::ActiveContext != ContextType::Race) return;
    vexa::platform::ContextView* view = _startedRace.Get();
    // A view that is gone, or whose signals are already hooked, is dropped here. Without the
    // second test a view noted twice would be hooked twice.
    if (view == nullptr || _hookedRace.Get() == view)
    {
        _startedRace.Reset();
        return;
    }
    vexa::platform::Context* context = view->GetContext();
    // Returns with _startedRace still set, so the same view is tried again next frame.
    if (context == nullptr || !context->IsReady()) return;
    _hookedRace = view;
    _startedRace.Reset();
    using namespace game::race::logic;
    auto& injector = context->GetInjector();
    if (auto start = injector.TryGet<RaceStartSignal>())
        _onRaceStart = start->AddListener([] { Log::Info("race     started"); });
    // The race passes on the player's own lap times only.
    if (auto laps = injector.TryGet<LapTimeChangedSignal>())
        _onLapTime = laps->AddListener(
            [](const LapTimeStatsVo& lap) { Log::Info("race     lap {} in {:.1f} s", lap.lap, lap.time); });
    // Held weakly so that the listener, which lives as long as the connection stored here, does
    // not keep the setup model alive after its context.
    std::weak_ptr<IRaceSetupModel> setup = injector.TryGet<IRaceSetupModel>();
    if (auto end = injector.TryGet<EndRaceSignal>())
        _onRaceEnd = end->AddListener([setup](const RaceEndStateVo& vo) {
            const auto model = setup.lock();
            // A win needs both a live model and a matching id: with player car 3 and winner car 3
            // the line ends in "won".
            const bool won = model != nullptr && model->PlayerCarId() == vo.winner_car_id;
            Log::Info("race     finished, car {} first: {}", vo.winner_car_id, won ? "won" : "lost");
        });
}

// Follows the same steps as HookRaceSignals: wait for the view and the active context, drop a dead
// or already hooked view, and retry while the context is not ready.
void ClientNarrator::HookHomeSignals()
{
    if (!_startedHome || ApplicationState::ActiveContext != ContextType::Home) return;
    vexa::platform::ContextView* view = _startedHome.Get();
    if (view == nullptr || _hookedHome.Get() == view)
    {
        _startedHome.Reset();
        return;
    }
    vexa::platform::Context* context = view->GetContext();
    if (context == nullptr || !context->IsReady()) return;
    _hookedHome = view;
    _startedHome.Reset();
    if (auto screens = context->GetInjector().TryGet<game::home::shell::ScreenChangedSignal>())
        _onScreenChanged = screens->AddListener([](const game::home::shell::HomeScreens& screen) {
            Log::Info("screen   {} shown", NameOf(screen));
        });
}

// The order matters. HookMainSignals may note a Home or Race view that was already up, which the
// next two calls can then hook in the same frame. Scenes come before the active scene, so a
// scene's loaded line precedes the line that it became active.
void ClientNarrator::Observe()
{
    HookMainSignals();
    HookHomeSignals();
    HookRaceSignals();
    ObserveScenes();

    static const std::string NoScene;
    const vexa::platform::Scene* active = _engine.Scenes().GetActiveScene();
    const std::string& activeName = active != nullptr ? active->Name() : NoScene;
    if (activeName != _activeScene)
    {
        _activeScene = activeName;
        Log::Info("scene    active {}", activeName);
    }
    if (_engine.IsPaused() != _paused)
    {
        _paused = _engine.IsPaused();
        Log::Info("app      {}", _paused ? "paused" : "resumed");
    }
    if (ApplicationState::ActiveContext != _context)
    {
        // Only the value found at the end of a frame is compared. If the context went from Login
        // to Home to Race between two calls, the log shows Race alone, and a change that was
        // undone in between leaves no line.
        _context = ApplicationState::ActiveContext;
        Log::Info("context  {} entered", NameOf(_context));
    }
    if (ApplicationState::CurrentLoginState != _loginState)
    {
        _loginState = ApplicationState::CurrentLoginState;
        Log::Info("login    {}", NameOf(_loginState));
    }
}

void ClientNarrator::ObserveScenes()
{
    if (!_scenesChanged) return;
    // Stays set while an unloaded scene's content lingers, so that its end is seen.
    _scenesChanged = false;
    // The loop header does not advance the iterator, since erase already returns the next entry;
    // the branches that keep a record advance it themselves.
    for (auto entry = _scenes.begin(); entry != _scenes.end();)
    {
        SceneRecord& record = entry->second;
        if (!record.Announced)
        {
            // Done before the unload check, so a scene that came and went between two frames still
            // gets its loaded line, followed by its unloaded line.
            record.Announced = true;
            Log::Info("scene    loaded {} ({})", record.Name, record.BuildIndex);
            if (record.IsDialog) Log::Info("dialog   opened {}", record.Name);
        }
        if (record.Loaded)
        {
            ++entry;
            continue;
        }
        // A single surviving root keeps the record, and setting the flag again brings the next
        // frame back here. A scene that had no roots passes straight on to its unloaded line.
        if (std::any_of(record.Roots.begin(), record.Roots.end(), Exists))
        {
            _scenesChanged = true;
            ++entry;
            continue;
        }
        Log::Info("scene    unloaded {} ({})", record.Name, record.BuildIndex);
        entry = _scenes.erase(entry);
    }
}

}  // namespace vexa::runner
