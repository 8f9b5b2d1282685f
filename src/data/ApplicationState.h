#pragma once

#include <cstdint>

namespace vexa::game
{

// The active context.
enum class ContextType : std::int32_t
{
    Main = 0,
    Maintenance = 1,
    Login = 2,
    Home = 3,
    Race = 4,
};

enum class LoginState : std::int32_t
{
    LoggingIn = 0,
    LoginFailed = 1,
    LoggedIn = 2,
};

// Process-wide flags of the running client, read and written on the main thread only.
struct ApplicationState
{
    static inline ContextType ActiveContext = ContextType::Main;
    static inline LoginState CurrentLoginState = LoginState::LoggingIn;
    static inline bool IsPurchasing = false;
    static inline bool IsWatchingAd = false;
    // Set by a dialog's button just before it asks for the restart, taken by the restart: a login that
    // failed is tried again only once the player has asked for it.
    static inline bool RestartAskedByPlayer = false;
    // Set by the restart command on every restart, before the waiting server commands hear it: true when it
    // ignored the restart because a login is under way.
    static inline bool RestartIgnored = false;

    static void ResetForTests()
    {
        ActiveContext = ContextType::Main;
        CurrentLoginState = LoginState::LoggingIn;
        IsPurchasing = false;
        IsWatchingAd = false;
        RestartAskedByPlayer = false;
        RestartIgnored = false;
    }
};

}  // namespace vexa::game
