#pragma once

#include <cstdint>
#include <string_view>

namespace vexa::game::main
{

// Values of the running client that the Main context fixes once per run.
class MainConstants
{
public:
    static constexpr std::string_view SettingsFileName = "user_settings.json";
    // The effect the Main context plays as it starts, and its length in seconds.
    static constexpr std::string_view SplashScreenSound = "sfx_ui_splash_screen";
    static constexpr float SplashScreenSoundSeconds = 2.0f;

    // Set by the start-up from the app version.
    static inline std::int32_t MajorVersion = 0;
    static inline std::int32_t MinorVersion = 0;
    static inline std::int32_t HotfixVersion = 0;

    // Splits "major.minor.hotfix[...]" at "."; a missing or non-numeric part counts as 0 and is logged.
    static void SetVersion(std::string_view appVersion);
};

}  // namespace vexa::game::main
