#pragma once

#include <filesystem>

#include "platform/device/MemoryPreferences.h"

namespace vexa::platform
{

// The preference store kept as "preferences.json" in a folder (the persistent-data folder). The file is read
// once at creation; `Save` replaces it atomically. A file that cannot be read as preferences is logged and
// treated as empty, so a damaged file costs the stored values, never the start of the game.
class Preferences final : public MemoryPreferences
{
public:
    static constexpr const char* FileName = "preferences.json";

    explicit Preferences(std::filesystem::path folder);

    bool Save() override;

    const std::filesystem::path& FilePath() const { return _filePath; }

private:
    void Load();

    std::filesystem::path _folder;
    std::filesystem::path _filePath;
};

}  // namespace vexa::platform
