#include "platform/device/GameServiceSignInStandIn.h"

#include <fmt/format.h>

#include <algorithm>

namespace vexa::platform
{

std::optional<GameServicePlayer> GameServiceSignInStandIn::LocalPlayer() const
{
    if (!_signedIn) return std::nullopt;
    return _player;
}

IGameServiceSignIn::ListenerId GameServiceSignInStandIn::AddStatusListener(
    std::function<void(const GameServiceStatusEvent&)> listener)
{
    const ListenerId id = _nextListenerId++;
    _listeners.push_back({id, std::move(listener)});
    return id;
}

void GameServiceSignInStandIn::RemoveStatusListener(ListenerId id)
{
    // While a report is being published only the callback is cleared; the walk compacts the list at its end.
    for (auto& listener : _listeners)
        if (listener.Id == id) listener.Callback = nullptr;
    if (_publishDepth == 0)
        std::erase_if(_listeners, [](const Listener& listener) { return !listener.Callback; });
}

std::size_t GameServiceSignInStandIn::ListenerCount() const
{
    return static_cast<std::size_t>(std::count_if(_listeners.begin(), _listeners.end(),
                                                  [](const Listener& l) { return bool(l.Callback); }));
}

void GameServiceSignInStandIn::SignIn()
{
    _calls.emplace_back("SignIn()");
    if (!_available)
    {
        Report({GameServiceStatus::NotAvailable, std::nullopt, "The game service is not available"});
        return;
    }
    if (_pendingSignIn) return;
    _pendingSignIn = true;
    Report({GameServiceStatus::Authenticating, std::nullopt, {}});
    if (_automaticOutcome) ResolvePendingSignIn(*_automaticOutcome);
}

void GameServiceSignInStandIn::SignOut()
{
    _calls.emplace_back("SignOut()");
    _signedIn = false;
}

bool GameServiceSignInStandIn::ResolvePendingSignIn(GameServiceStatus status, std::string error)
{
    if (!_pendingSignIn) return false;
    _pendingSignIn = false;
    GameServiceStatusEvent event;
    event.Error = std::move(error);
    event.Status = event.Error.empty() ? status : GameServiceStatus::NotAvailable;
    _signedIn = event.Status == GameServiceStatus::Authenticated;
    if (_signedIn) event.Player = _player;
    Report(std::move(event));
    return true;
}

void GameServiceSignInStandIn::Report(GameServiceStatusEvent event)
{
    _delivery.Deliver([this, event = std::move(event)] { Publish(event); });
}

void GameServiceSignInStandIn::Publish(const GameServiceStatusEvent& event)
{
    // Listeners added during the walk hear the next report, not this one. A listener may sign in again,
    // which publishes inside this walk when there is no dispatcher; the list is compacted only by the
    // outermost walk so that indices stay valid.
    ++_publishDepth;
    const std::size_t count = _listeners.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        auto callback = _listeners[i].Callback;
        if (callback) callback(event);
    }
    if (--_publishDepth == 0)
        std::erase_if(_listeners, [](const Listener& listener) { return !listener.Callback; });
}

}  // namespace vexa::platform
