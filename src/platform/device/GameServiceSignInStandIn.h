#pragma once

#include <vector>

#include "platform/device/IGameServiceSignIn.h"
#include "platform/device/StandInDelivery.h"

namespace vexa::platform
{

// The game service played by a test. `SignIn` reports `Authenticating` and then stays open until
// `ResolvePendingSignIn`, unless an automatic outcome is set; on a device without the service it reports
// `NotAvailable` at once.
class GameServiceSignInStandIn final : public IGameServiceSignIn
{
public:
    explicit GameServiceSignInStandIn(IMainThreadDispatcher* dispatcher = nullptr)
        : _delivery(dispatcher)
    {
    }

    bool IsAvailable() const override { return _available; }
    bool IsSignedIn() const override { return _signedIn; }
    std::optional<GameServicePlayer> LocalPlayer() const override;

    ListenerId AddStatusListener(std::function<void(const GameServiceStatusEvent&)> listener) override;
    void RemoveStatusListener(ListenerId id) override;

    void SignIn() override;
    void SignOut() override;

    void SetAvailable(bool available) { _available = available; }
    // The player a successful sign-in yields.
    void SetPlayer(GameServicePlayer player) { _player = std::move(player); }
    // Signed in already, as after an earlier run.
    void SetSignedIn(bool signedIn) { _signedIn = signedIn; }

    void SetAutomaticOutcome(std::optional<GameServiceStatus> status) { _automaticOutcome = status; }
    bool HasPendingSignIn() const { return _pendingSignIn; }
    // Ends the open sign-in; an error text makes it a failed one whatever the status.
    bool ResolvePendingSignIn(GameServiceStatus status, std::string error = {});

    std::size_t ListenerCount() const;
    const std::vector<std::string>& Calls() const { return _calls; }

private:
    struct Listener
    {
        ListenerId Id;
        std::function<void(const GameServiceStatusEvent&)> Callback;
    };

    void Report(GameServiceStatusEvent event);
    void Publish(const GameServiceStatusEvent& event);

    StandInDelivery _delivery;
    std::vector<Listener> _listeners;
    ListenerId _nextListenerId = 1;
    int _publishDepth = 0;
    std::vector<std::string> _calls;
    GameServicePlayer _player{"g-0000000001", "Player"};
    bool _available = true;
    bool _signedIn = false;
    bool _pendingSignIn = false;
    std::optional<GameServiceStatus> _automaticOutcome;
};

}  // namespace vexa::platform
