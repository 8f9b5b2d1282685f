#include "runner/ClientNarrator.h"

#include "data/socket/ISocketService.h"
#include "data/rows/RaceRows.h"
#include "race/logic/track/IRaceSetupModel.h"
#include "race/logic/messages/RaceFrame.h"
#include "race/logic/RaceSignals.h"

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

bool Exists(const vexa::platform::Handle<vexa::platform::GameObject>& handle)
{
    const vexa::platform::GameObject* object = handle.Get();
    return object != nullptr && !object->IsDestroying();
}
}  // namespace

ClientNarrator::ClientNarrator(vexa::platform::Engine& engine)
    : _engine(engine)
    , _context(ApplicationState::ActiveContext)
    , _loginState(ApplicationState::CurrentLoginState)
{
    _hook = engine.AddFrameHook(vexa::platform::FramePhase::DestroyDeferred, [this] { Observe(); });
    _sceneListener = engine.Scenes().AddSceneLoadedListener(
        [this](vexa::platform::Scene& scene) { OnSceneLoaded(scene); });
    _clickListener = vexa::platform::UiInput::For(engine).AddClickListener(&ClientNarrator::OnClicked);
}

ClientNarrator::~ClientNarrator()
{
    _engine.RemoveFrameHook(_hook);
    _engine.Scenes().RemoveSceneLoadedListener(_sceneListener);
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
        if (root->GetComponentInChildren<game::modals::DialogView>(true) != nullptr) record.IsDialog = true;
    }
    _scenes[scene.InstanceId()] = std::move(record);
}

void ClientNarrator::OnClicked(vexa::platform::GameObject& clicked)
{
    if (clicked.GetComponent<vexa::platform::Button>() == nullptr &&
        clicked.GetComponent<vexa::platform::Toggle>() == nullptr)
        return;
    Log::Info("button   tapped {}", PathOf(clicked));
}

void ClientNarrator::HookMainSignals()
{
    if (_hookedMain) return;
    vexa::platform::GameObject* main = vexa::platform::GameObject::Find("Main");
    auto* view = main != nullptr ? main->GetComponent<vexa::platform::ContextView>() : nullptr;
    vexa::platform::Context* context = view != nullptr ? view->GetContext() : nullptr;
    if (context == nullptr || !context->IsReady()) return;
    _hookedMain = true;
    auto& injector = context->GetInjector();
    if (auto progress = injector.TryGet<SceneLoadingProgressSignal>())
        _onLoadingProgress = progress->AddListener([](const float& value) {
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
        _onSocketUpdate =
            socket->OnUpdate().AddListener([](SocketMessageType type, const ISocketService::Bytes& bytes) {
                if (static_cast<std::int32_t>(type) != SocketStateMessage) return;
                // The answer rule of the socket state: only a running race is answered as ready.
                try
                {
                    const game::race::logic::RaceFrame frame(bytes);
                    const std::int32_t state = frame.Int(1);
                    Log::Info("socket   state {}{}", state,
                              state == RaceSocketState ? ", answered ready" : ", leaving");
                }
                catch (const std::exception&)
                {
                    Log::Info("socket   state unreadable");
                }
            });
    }
}

void ClientNarrator::HookRaceSignals()
{
    if (ApplicationState::ActiveContext != ContextType::Race) return;
    vexa::platform::GameObject* race = vexa::platform::GameObject::Find("Race");
    auto* view = race != nullptr ? race->GetComponent<vexa::platform::ContextView>() : nullptr;
    if (view == nullptr || _hookedRace.Get() == view) return;
    vexa::platform::Context* context = view->GetContext();
    if (context == nullptr || !context->IsReady()) return;
    _hookedRace = view;
    using namespace game::race::logic;
    auto& injector = context->GetInjector();
    if (auto start = injector.TryGet<RaceStartSignal>())
        _onRaceStart = start->AddListener([] { Log::Info("race     started"); });
    // The race passes on the player's own lap times only.
    if (auto laps = injector.TryGet<LapTimeChangedSignal>())
        _onLapTime = laps->AddListener(
            [](const LapTimeStatsVo& lap) { Log::Info("race     lap {} in {:.1f} s", lap.lap, lap.time); });
    std::weak_ptr<IRaceSetupModel> setup = injector.TryGet<IRaceSetupModel>();
    if (auto end = injector.TryGet<EndRaceSignal>())
        _onRaceEnd = end->AddListener([setup](const RaceEndStateVo& vo) {
            const auto model = setup.lock();
            const bool won = model != nullptr && model->PlayerCarId() == vo.winner_car_id;
            Log::Info("race     finished, car {} first: {}", vo.winner_car_id, won ? "won" : "lost");
        });
}

void ClientNarrator::HookHomeSignals()
{
    if (ApplicationState::ActiveContext != ContextType::Home) return;
    vexa::platform::GameObject* home = vexa::platform::GameObject::Find("Home");
    auto* view = home != nullptr ? home->GetComponent<vexa::platform::ContextView>() : nullptr;
    if (view == nullptr || _hookedHome.Get() == view) return;
    vexa::platform::Context* context = view->GetContext();
    if (context == nullptr || !context->IsReady()) return;
    _hookedHome = view;
    if (auto screens = context->GetInjector().TryGet<game::home::shell::ScreenChangedSignal>())
        _onScreenChanged = screens->AddListener([](const game::home::shell::HomeScreens& screen) {
            Log::Info("screen   {} shown", NameOf(screen));
        });
}

void ClientNarrator::Observe()
{
    HookMainSignals();
    HookHomeSignals();
    HookRaceSignals();
    std::map<vexa::platform::SceneInstanceId, vexa::platform::Scene*> loaded;
    for (vexa::platform::Scene* scene : _engine.Scenes().LoadedScenes()) loaded[scene->InstanceId()] = scene;
    for (const auto& [id, scene] : loaded)
        if (!_scenes.contains(id)) OnSceneLoaded(*scene);
    for (auto entry = _scenes.begin(); entry != _scenes.end();)
    {
        SceneRecord& record = entry->second;
        if (!record.Announced)
        {
            record.Announced = true;
            Log::Info("scene    loaded {} ({})", record.Name, record.BuildIndex);
            if (record.IsDialog) Log::Info("dialog   opened {}", record.Name);
        }
        record.Loaded = loaded.contains(entry->first);
        const bool contentLeft = std::any_of(record.Roots.begin(), record.Roots.end(), Exists);
        if (record.Loaded || contentLeft)
        {
            ++entry;
            continue;
        }
        Log::Info("scene    unloaded {} ({})", record.Name, record.BuildIndex);
        entry = _scenes.erase(entry);
    }

    const vexa::platform::Scene* active = _engine.Scenes().GetActiveScene();
    const std::string activeName = active != nullptr ? active->Name() : std::string();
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
        _context = ApplicationState::ActiveContext;
        Log::Info("context  {} entered", NameOf(_context));
    }
    if (ApplicationState::CurrentLoginState != _loginState)
    {
        _loginState = ApplicationState::CurrentLoginState;
        Log::Info("login    {}", NameOf(_loginState));
    }
}

}  // namespace vexa::runner
