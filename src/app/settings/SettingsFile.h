#pragma once

#include "data/MainValueObjects.h"

#include <filesystem>

namespace vexa::game::settings
{

// The player's settings in "user_settings.json" of the persistent-data folder: one JSON object with the six
// switches as booleans.
class SettingsFile
{
public:
    static std::filesystem::path PathIn(const std::filesystem::path& persistentDataFolder);

    // A missing file gives the defaults (all on) and writes nothing. Keys that are missing or not booleans
    // keep their default; a file that cannot be read as a JSON object is logged and gives the defaults, so a
    // damaged file costs the settings, never the start.
    static SettingsVo Read(const std::filesystem::path& file);
    // Replaces the file atomically with the compact JSON of the settings; false after logging on failure.
    static bool Write(const std::filesystem::path& file, const SettingsVo& settings);
};

}  // namespace vexa::game::settings
