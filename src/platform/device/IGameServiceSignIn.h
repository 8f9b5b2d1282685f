#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace vexa::platform
{

// The values the game reads from a sign-in report.
enum class GameServiceStatus
{
    NotAvailable = 0,
    Authenticating = 1,
    Authenticated = 2,
};

struct GameServicePlayer
{
    std::string Id;
    std::string Alias;
};

struct GameServiceStatusEvent
{
    GameServiceStatus Status = GameServiceStatus::NotAvailable;
    std::optional<GameServicePlayer> Player;  // the local player when authenticated
    std::string Error;                        // set when the sign-in failed
};

// The platform's game-service sign-in. A sign-in request reports through every status listener, possibly
// more than once (authenticating, then the final status).
class IGameServiceSignIn
{
public:
    using ListenerId = std::uint64_t;

    virtual ~IGameServiceSignIn() = default;

    virtual bool IsAvailable() const = 0;
    virtual bool IsSignedIn() const = 0;
    // The signed-in local player, or nothing.
    virtual std::optional<GameServicePlayer> LocalPlayer() const = 0;

    virtual ListenerId AddStatusListener(std::function<void(const GameServiceStatusEvent&)> listener) = 0;
    // Safe to call from inside a listener, also for that listener itself.
    virtual void RemoveStatusListener(ListenerId id) = 0;

    virtual void SignIn() = 0;
    virtual void SignOut() = 0;
};

}  // namespace vexa::platform
