#pragma once

#include "data/ApplicationState.h"
#include "platform/ioc/SignalBase.h"

#include <memory>
#include <set>
#include <string>
#include <utility>

namespace vexa::platform
{
class Engine;
}

namespace vexa::runner
{

// Writes the readable run log of the headless client: scenes loaded and unloaded, the active scene, the
// context entered and the login state, as they change from frame to frame.
class ClientNarrator
{
public:
    explicit ClientNarrator(vexa::platform::Engine& engine);
    ~ClientNarrator();
    ClientNarrator(const ClientNarrator&) = delete;
    ClientNarrator& operator=(const ClientNarrator&) = delete;

private:
    void Observe();
    // Listens to the loading overlay's signals once the Main context is up.
    void HookMainSignals();

    vexa::platform::Engine& _engine;
    std::uint64_t _hook = 0;
    std::set<std::pair<int, std::string>> _scenes;
    std::string _activeScene;
    game::ContextType _context = game::ContextType::Main;
    game::LoginState _loginState = game::LoginState::LoggingIn;
    bool _hookedMain = false;
    vexa::platform::SignalConnection _onLoadingProgress;
    vexa::platform::SignalConnection _onLoadingOverlay;
};

}  // namespace vexa::runner
