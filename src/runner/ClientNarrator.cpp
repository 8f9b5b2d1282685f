#include "runner/ClientNarrator.h"

#include "data/MainSignals.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ioc/Context.h"
#include "platform/ioc/ContextView.h"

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
}  // namespace

ClientNarrator::ClientNarrator(vexa::platform::Engine& engine)
    : _engine(engine)
    , _context(ApplicationState::ActiveContext)
    , _loginState(ApplicationState::CurrentLoginState)
{
    _hook = engine.AddFrameHook(vexa::platform::FramePhase::DestroyDeferred, [this] { Observe(); });
}

ClientNarrator::~ClientNarrator() { _engine.RemoveFrameHook(_hook); }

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
}

void ClientNarrator::Observe()
{
    HookMainSignals();
    std::set<std::pair<int, std::string>> scenes;
    for (vexa::platform::Scene* scene : _engine.Scenes().LoadedScenes())
        scenes.emplace(scene->BuildIndex(), scene->Name());
    for (const auto& scene : scenes)
        if (!_scenes.contains(scene)) Log::Info("scene    loaded {} ({})", scene.second, scene.first);
    for (const auto& scene : _scenes)
        if (!scenes.contains(scene)) Log::Info("scene    unloaded {} ({})", scene.second, scene.first);
    _scenes = std::move(scenes);

    const vexa::platform::Scene* active = _engine.Scenes().GetActiveScene();
    const std::string activeName = active != nullptr ? active->Name() : std::string();
    if (activeName != _activeScene)
    {
        _activeScene = activeName;
        Log::Info("scene    active {}", activeName);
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
