#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vexa::platform
{

// What the game reads about the application and the device, and the few device settings it changes. One
// plain object with public fields: the host fills it at start and tests set exactly the values they need.
class DeviceInfo
{
public:
    // Values of `ScreenSleepTimeout` besides a number of seconds.
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;

    std::string AppVersion = "1.0.0";
    std::string ProductName = "Vexa";
    std::string ApplicationId = "com.vexa.client";
    std::string EngineVersion = "1.0.0";
    std::string PlatformName = "Android";
    std::string DeviceModel = "Headless";
    // Stable per installation; see `LoadOrCreateUniqueIdentifier`.
    std::string DeviceUniqueIdentifier;

    // Two-letter codes such as "en" and "US", and the engine's name of the language ("English").
    std::string LanguageCode = "en";
    std::string RegionCode = "US";
    std::string SystemLanguage = "English";

    int ScreenSleepTimeout = SystemSetting;
    bool OnScreenKeyboardVisible = false;
    int VibrationCount = 0;

    // Defaults with the locale of the environment (LC_ALL, else LANG).
    static DeviceInfo FromEnvironment();

    // Takes language and region from a POSIX locale name ("de_AT.UTF-8", "pt_BR@euro"); returns false and
    // changes nothing when the name holds no usable language ("C", "POSIX", empty).
    bool ApplyLocale(std::string_view localeName);

    // Reads the identifier from `file`, or creates a new random one and stores it there. It lives in a file
    // of its own rather than in the preferences so that clearing the preferences does not change the device.
    const std::string& LoadOrCreateUniqueIdentifier(const std::filesystem::path& file);

    // One default vibration.
    void Vibrate() { ++VibrationCount; }
};

}  // namespace vexa::platform
